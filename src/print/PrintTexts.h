#pragma once

#include <QCoreApplication>
#include <QString>

#include "base/Confirmations.h"

// The titles of the two options pages that hold the placement offsets.
inline QString advancedPageTitle() {
  return QCoreApplication::translate("PrintTexts", "Paramètres avancés");
}
inline QString advanced2PageTitle() {
  return QCoreApplication::translate("PrintTexts", "Paramètres avancés 2");
}

// The entry that leaves the back of the cheque for its face.
inline QString showFrontCaption() {
  return QCoreApplication::translate("PrintTexts", "Revoir le recto du chèque");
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
      what = QCoreApplication::translate("PrintTexts", "d'axe");
      break;
    case PrintResetSubject::Signature:
      what = QCoreApplication::translate("PrintTexts", "de signature");
      break;
    case PrintResetSubject::Mention:
      what = QCoreApplication::translate("PrintTexts", "du libellé incliné");
      break;
  }
  return backupAdvice(
      QCoreApplication::translate("PrintTexts", "les données de ces réglages de disposition ") + what,
      question);
}
