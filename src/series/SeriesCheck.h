#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "series/SeriesFile.h"

// The check of a whole file before anything of it prints: the structure, then
// every cheque line through every rule (invisible characters, comment
// position, tags, amount), a line with none of the field tags refused;
// optionally the cheque each line makes (its amount in words and their fitting).
struct SeriesProblem {
  int line = -1;  // index from 0; -1 for the file as a whole
  QString reason;
  // "Ligne 5 : ..." (numbered from 1) or "Fichier : ...".
  QString text() const;

  Q_DECLARE_TR_FUNCTIONS(SeriesProblem)
};

// Why the cheque of a line cannot be made; empty when it can.
using ChequeRefusal = std::function<QString(const SeriesLine &)>;

struct SeriesCheck {
  SeriesStructure structure;
  QList<SeriesProblem> problems;
  bool ok() const { return problems.isEmpty(); }
  // One problem a line.
  QStringList texts() const;

  static SeriesCheck of(const QStringList &lines, bool threeDecimals, const ChequeRefusal &refusal = {});
  static SeriesCheck of(int lineCount, const SeriesLineAt &lineAt, bool threeDecimals,
                        const ChequeRefusal &refusal = {});
};
