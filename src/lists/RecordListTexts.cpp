/*
 * Holds the texts of the two record-list windows, recurring payments and collection profiles, as
 * source strings in two constexpr tables of the same layout. QT_TRANSLATE_NOOP only marks the
 * strings under the "RecordListTexts" context; translation happens at run time in translated, with
 * the same context so the lookups match. recordListTexts builds each kind's translated set once,
 * in a function-local static, and returns a reference that lasts until program end. A translation
 * installed after the first call for a kind is therefore not seen by that kind.
 */
#include "lists/RecordListTexts.h"

#include <QCoreApplication>

namespace {

// A list window's texts as written, marked for translation; the window's name is data.
struct SourceTexts {
  // Read with fromLatin1 and never translated, so it must stay plain Latin-1 text.
  const char *windowName;
  const char *caption;
  // The three column headers in display order; translated copies indexes 0 to 2 one to one.
  std::array<const char *, 3> columnNames;
  const char *chooseButton;
  const char *addButton;
  const char *deleteButton;
  // The text of the direct-assignment check box.
  const char *directBox;
  const char *helpTitle;
  // The help texts of the choose, add and delete tabs, in that order.
  std::array<const char *, 3> helps;
};

// String literals have static storage, so these pointers stay valid for the whole run.
constexpr SourceTexts kRecurring = {
    "ListRecur",  // untranslated: section of "Listrec.cfg"
    QT_TRANSLATE_NOOP("RecordListTexts", "Liste de paiements récurrents"),
    {QT_TRANSLATE_NOOP("RecordListTexts", "Titre"), QT_TRANSLATE_NOOP("RecordListTexts", "Bénéficiaire"),
     QT_TRANSLATE_NOOP("RecordListTexts", "Somme")},
    QT_TRANSLATE_NOOP("RecordListTexts", "Choisir cet\nenregistrement"),
    QT_TRANSLATE_NOOP("RecordListTexts", "Ajouter cet\nenregistrement"),
    QT_TRANSLATE_NOOP("RecordListTexts", "Supprimer cet\nenregistrement"),
    QT_TRANSLATE_NOOP("RecordListTexts", "Affectation directe de l'enregistrement choisi"),
    QT_TRANSLATE_NOOP("RecordListTexts", "Ondrevo et la liste de paiements..."),
    {QT_TRANSLATE_NOOP(
         "RecordListTexts",
         "  PRINCIPE FONCTIONNEMENT ONGLET CHOISIR\r\n\r\n  Afin de permettre d'affecter directement les "
         "champs ici visibles,\r\n  après sélection et choix ; d'affecter ces champs vers les champs\r\n  "
         "idoines de l'interface recto du chèque :\r\n\r\n- Cliquer sur le premier champ de saisie coloré "
         "(zone \"Titre\").\r\n\r\n- Choisir en cliquant sur l'enregistrement destiné à être "
         "affecté.\r\n\r\n- Le bouton \"Ajouter cet enregistrement\" deviendra alors visible.\r\n\r\n- Un "
         "clic sur ce dernier affectera directement cet enregistrement,\r\n   vers les champs idoines de "
         "l'interface principale.\r\n\r\n\r\nNOTA :\r\nSi la case à cocher du dessous est cochée : "
         "l'affectation est directe.\r\nVous pouvez également utiliser les flèches de votre clavier."),
     QT_TRANSLATE_NOOP(
         "RecordListTexts",
         "   PRINCIPE FONCTIONNEMENT ONGLET AJOUTER\r\n\r\n-  Remplir correctement les trois champs :\r\n    "
         "1.  Le premier champ doit comporter le titre de cette ligne.\r\n    2.  Le deuxième champ doit "
         "comporter le libellé du bénéficiaire.\r\n    3.  Le troisième champ doit comporter la somme "
         "correspondante.\r\n\r\n-  Le bouton \"Ajouter cet enregistrement\" deviendra alors "
         "visible.\r\n\r\n-  Un clic sur ce dernier ajoutera directement cet enregistrement.\r\n\r\n\r\nNOTA "
         ":\r\nVous pouvez passer de champ en champ via un \"Enter\".\r\nVous pouvez également utiliser les "
         "flèches de votre clavier."),
     QT_TRANSLATE_NOOP(
         "RecordListTexts",
         "  PRINCIPE FONCTIONNEMENT ONGLET SUPPRIMER\r\n\r\n- Cliquer sur le premier champ de "
         "saisie coloré (zone \"Titre\").\r\n\r\n- Choisir en cliquant sur l'enregistrement "
         "destiné à être supprimé.\r\n\r\n- Le bouton \"Supprimer cet enregistrement\" deviendra "
         "alors visible.\r\n\r\n- Un clic sur ce dernier supprimera l'enregistrement affiché.\r\n "
         "  (Il vous en sera demandé confirmation)")}};

// Same layout as kRecurring, with profile name, holder and account number as its columns.
constexpr SourceTexts kProfiles = {
    "ListProfils",  // untranslated: section of "Listrec.cfg"
    QT_TRANSLATE_NOOP("RecordListTexts", "Liste des profils d'encaissement"),
    {QT_TRANSLATE_NOOP("RecordListTexts", "Nom du profil"), QT_TRANSLATE_NOOP("RecordListTexts", "Titulaire"),
     QT_TRANSLATE_NOOP("RecordListTexts", "Numéro de compte")},
    QT_TRANSLATE_NOOP("RecordListTexts", "Choisir ce profil"),
    QT_TRANSLATE_NOOP("RecordListTexts", "Ajouter ce profil"),
    QT_TRANSLATE_NOOP("RecordListTexts", "Supprimer ce profil"),
    QT_TRANSLATE_NOOP("RecordListTexts", "Affectation directe du profil choisi"),
    QT_TRANSLATE_NOOP("RecordListTexts", "Ondrevo et la liste des profils..."),
    {QT_TRANSLATE_NOOP(
         "RecordListTexts",
         "  PRINCIPE FONCTIONNEMENT ONGLET CHOISIR\r\n\r\n  Afin de permettre d'affecter directement le "
         "profil souhaité,\r\n  après sélection et choix ; d'affecter ce profil vers les champs\r\n  idoines "
         "de l'interface du dos de chèque :\r\n\r\n- Cliquer sur le premier champ de saisie coloré (zone "
         "\"Nom du profil\").\r\n\r\n- Choisir en cliquant sur le profil destiné à être affecté.\r\n\r\n- Le "
         "bouton \"Ajouter ce profil\" deviendra alors visible.\r\n\r\n- Un clic sur ce dernier affectera "
         "directement ce profil,\r\n   vers les champs idoines du dos de chèque.\r\n\r\n\r\nNOTA :\r\nSi la "
         "case à cocher du dessous est cochée : l'affectation est directe.\r\nVous pouvez également utiliser "
         "les flèches de votre clavier."),
     QT_TRANSLATE_NOOP(
         "RecordListTexts",
         "   PRINCIPE FONCTIONNEMENT ONGLET AJOUTER\r\n\r\n-  Remplir correctement les trois champs :\r\n    "
         "1.  Le premier champ doit comporter le titre de ce profil.\r\n    2.  Le deuxième champ doit "
         "comporter le nom du titulaire.\r\n    3.  Le troisième champ doit comporter le numéro de "
         "compte.\r\n\r\n-  Le bouton \"Ajouter ce profil\" deviendra alors visible.\r\n\r\n-  Un clic sur "
         "ce dernier enregistrera directement ce profil.\r\n\r\n\r\nNOTA :\r\nVous pouvez passer de champ en "
         "champ via un \"Enter\".\r\nVous pouvez également utiliser les flèches de votre clavier."),
     QT_TRANSLATE_NOOP(
         "RecordListTexts",
         "  PRINCIPE FONCTIONNEMENT ONGLET SUPPRIMER\r\n\r\n- Cliquer sur le premier champ de saisie coloré "
         "(zone \"Nom du profil\").\r\n\r\n- Choisir en cliquant sur le profil destiné à être "
         "supprimé.\r\n\r\n- Le bouton \"Supprimer ce profil\" deviendra alors visible.\r\n\r\n- Un clic sur "
         "ce dernier supprimera le profil affiché.\r\n   (Il vous en sera demandé confirmation)")}};

QString translated(const char *source) {
  // If no translation is installed for a string, translate returns the French source text
  // unchanged.
  return QCoreApplication::translate("RecordListTexts", source);
}

RecordListTexts translated(const SourceTexts &source) {
  // Aggregate initialisation fills fields in declaration order, so this order must follow that of
  // RecordListTexts.
  return {QString::fromLatin1(source.windowName),
          translated(source.caption),
          {translated(source.columnNames[0]), translated(source.columnNames[1]),
           translated(source.columnNames[2])},
          translated(source.chooseButton),
          translated(source.addButton),
          translated(source.deleteButton),
          translated(source.directBox),
          translated(source.helpTitle),
          {translated(source.helps[0]), translated(source.helps[1]), translated(source.helps[2])}};
}

}  // namespace

const RecordListTexts &recordListTexts(RecordListKind kind) {
  if (kind == RecordListKind::RecurringPayments) {
    // A function-local static is initialised once, on the first call, even with several threads.
    static const RecordListTexts recurring = translated(kRecurring);
    return recurring;
  }
  // Any kind other than RecurringPayments gets the profile texts.
  static const RecordListTexts profiles = translated(kProfiles);
  return profiles;
}

namespace RecordListMessages {

QString deleteQuestion(const QString &first) {
  // The chosen line's first field is joined by concatenation between two translated parts, so
  // nothing in it is read as a placeholder.
  return QCoreApplication::translate("RecordListTexts",
                                     " DEMANDE DE CONFIRMATION\r\n\r\n Vous venez de choisir la ligne \"") +
         first +
         QCoreApplication::translate("RecordListTexts", "\" à effacer.\r\n\r\n VALIDEZ-VOUS CE CHOIX ?");
}

}  // namespace RecordListMessages
