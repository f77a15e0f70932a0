#pragma once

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

const RecordListTexts &recordListTexts(RecordListKind kind);

namespace RecordListMessages {
inline const QString MissingFieldsNote = QStringLiteral("Il faut remplir les trois Edit !");
inline const QString MissingFieldsTitle = QStringLiteral("Ondrevo et sa liste de paiements récurrents...");
inline const QString MissingFields =
    QStringLiteral("DONNÉES MANQUANTES\r\n\r\nIl est indispensable que les TROIS champs soient renseignés !");
inline const QString DeleteTitle = QStringLiteral("Supprimer l'enregistrement d'une ligne...");
// The question before a record is deleted, naming its first column.
QString deleteQuestion(const QString &first);
}  // namespace RecordListMessages
