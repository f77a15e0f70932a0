#include "base/Confirmations.h"

QString attentionTitle() {
  return QStringLiteral("Votre attention s'il vous plaît...");
}

QString emptyFieldRefused() {
  return QStringLiteral("Ce champ ne peut rester vide !");
}

QString backupAdvice(const QString &whatIsStored, const QString &question) {
  return QStringLiteral(
             "Il est conseillé, avant toute modification ; d'effectuer une\r\n"
             "sauvegarde de votre fichier personnel d'initialisation, mémorisant\r\n"
             "également ") +
         whatIsStored +
         QStringLiteral(
             ".\r\n"
             "Option en menu : \"Sauvegarde des paramètres de réglage\".\r\n"
             "\r\n") +
         question;
}
