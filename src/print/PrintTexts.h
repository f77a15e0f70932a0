#pragma once

#include <QString>

#include "base/Confirmations.h"

// The titles of the two options pages that hold the placement offsets.
inline QString advancedPageTitle() {
  return QStringLiteral("Paramètres avancés");
}
inline QString advanced2PageTitle() {
  return QStringLiteral("Paramètres avancés 2");
}

// The entry that leaves the back of the cheque for its face.
inline QString showFrontCaption() {
  return QStringLiteral("Revoir le recto du chèque");
}

// What a reset of print settings puts back, as its confirmation names it.
enum class PrintResetSubject {
  Axes,       // placement offsets and stub alignment
  Signature,  // signature position and scale
  Mention,    // slanted mention angle and position
};

// The confirmation asked before a print setting takes its original value
// again: six lines joined with CR LF, advising a backup of the settings file
// that also holds `subject`, then `question`.
inline QString printResetAdvice(PrintResetSubject subject, const QString &question) {
  QString what;
  switch (subject) {
    case PrintResetSubject::Axes:
      what = QStringLiteral("d'axe");
      break;
    case PrintResetSubject::Signature:
      what = QStringLiteral("de signature");
      break;
    case PrintResetSubject::Mention:
      what = QStringLiteral("du libellé incliné");
      break;
  }
  return backupAdvice(QStringLiteral("les données de ces réglages de disposition ") + what, question);
}
