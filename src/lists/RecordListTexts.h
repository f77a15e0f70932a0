#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>

#include "lists/RecordLists.h"

// What the window of a record list shows, by list.
struct RecordListTexts {
  QString windowName;  // the window's name, also its section in "Listrec.cfg"
  QString caption;
  std::array<QString, 3> columnNames;  // labels of the three columns
  QString chooseButton;
  QString addButton;
  QString deleteButton;
  QString directBox;
  QString helpTitle;
  std::array<QString, 3> helps;  // "Choisir", "Ajouter", "Supprimer"
};

// Translated at the first call; the texts then stay for the program's lifetime (windows keep references).
const RecordListTexts &recordListTexts(RecordListKind kind);

namespace RecordListMessages {
// A message marked for translation, translated each time it is read as a QString.
struct Text {
  const char *source;
  operator QString() const { return QCoreApplication::translate("RecordListTexts", source); }
};
inline constexpr Text MissingFieldsNote{
    QT_TRANSLATE_NOOP("RecordListTexts", "Il faut remplir les trois Edit !")};
inline constexpr Text MissingFieldsTitle{
    QT_TRANSLATE_NOOP("RecordListTexts", "Ondrevo et sa liste de paiements récurrents...")};
inline constexpr Text MissingFields{QT_TRANSLATE_NOOP(
    "RecordListTexts",
    "DONNÉES MANQUANTES\r\n\r\nIl est indispensable que les TROIS champs soient renseignés !")};
inline constexpr Text DeleteTitle{
    QT_TRANSLATE_NOOP("RecordListTexts", "Supprimer l'enregistrement d'une ligne...")};
// The question before a record is deleted, naming its first column.
QString deleteQuestion(const QString &first);
}  // namespace RecordListMessages
