/*
 * Builds the translated texts of confirmation boxes, each through QCoreApplication::translate
 * under the "Confirmations" context.
 */
#include "base/Confirmations.h"

#include <QCoreApplication>

QString attentionTitle() {
  return QCoreApplication::translate("Confirmations", "Votre attention s'il vous plaît...");
}

QString emptyFieldRefused() {
  return QCoreApplication::translate("Confirmations", "Ce champ ne peut rester vide !");
}

// The two fixed parts are translated separately so that whatIsStored and question are spliced in
// as given; the first part stops mid-sentence on "également " and the second opens with its full
// stop.
QString backupAdvice(const QString &whatIsStored, const QString &question) {
  return QCoreApplication::translate("Confirmations",
                                     "Il est conseillé, avant toute modification ; d'effectuer une\r\n"
                                     "sauvegarde de votre fichier personnel d'initialisation, mémorisant\r\n"
                                     "également ") +
         whatIsStored +
         QCoreApplication::translate("Confirmations",
                                     ".\r\n"
                                     "Option en menu : \"Sauvegarde des paramètres de réglage\".\r\n"
                                     "\r\n") +
         question;
}
