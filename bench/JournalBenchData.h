#pragma once

// A journal file of many entries for the journal benchmarks, written piece by
// piece so that making it costs little memory: entries alike but for their
// cheque number.
#include <QFile>
#include <QString>

#include "journal/Journal.h"

inline bool writeBenchJournal(const QString &path, int entries) {
  const FormatNames bnp = FormatNames::of(FormatId::BNP);
  JournalEntryData d;
  d.stamp(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3)));
  d.optionalLine = QStringLiteral("Loyer, mars; acompte");
  d.accountNumber = QStringLiteral("12345678901");
  d.line1 = QStringLiteral("*** Mille deux cent trente-quatre euros et ");
  d.line2 = QStringLiteral("cinquante-six centimes\u00A0*****************");
  d.currencyPlural = QStringLiteral("euros");
  d.amountFigures = QStringLiteral("1234,56");
  d.beneficiary = QStringLiteral("Dupont, Jean");
  d.place = QStringLiteral("Paris");
  d.date = QStringLiteral("7 mars 2025");
  d.chequeNumber = QStringLiteral("1000000");
  QByteArray entry = journalEntryBytes(d, bnp);
  const qsizetype number = entry.indexOf("1000000");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QByteArray piece;
  for (int i = 0; i < entries; ++i) {
    const QByteArray digits = QByteArray::number(1000000 + i % 9000000);
    entry.replace(number, digits.size(), digits);
    piece += entry;
    if (piece.size() >= (1 << 20) || i + 1 == entries) {
      if (file.write(piece) != piece.size()) return false;
      piece.clear();
    }
  }
  return file.flush();
}
