#include "lists/RecordListTexts.h"

namespace {

const RecordListTexts kRecurring = {
    QStringLiteral("ListRecur"),
    QStringLiteral("Liste de paiements récurrents"),
    {QStringLiteral("Titre"), QStringLiteral("Bénéficiaire"), QStringLiteral("Somme")},
    QStringLiteral("Choisir cet\nenregistrement"),
    QStringLiteral("Ajouter cet\nenregistrement"),
    QStringLiteral("Supprimer cet\nenregistrement"),
    QStringLiteral("Affectation directe de l'enregistrement choisi"),
    QStringLiteral("Ondrevo et la liste de paiements..."),
    {QStringLiteral(
         "  PRINCIPE FONCTIONNEMENT ONGLET CHOISIR\r\n\r\n  Afin de permettre d'affecter directement les "
         "champs ici visibles,\r\n  après sélection et choix ; d'affecter ces champs vers les champs\r\n  "
         "idoines de l'interface recto du chèque :\r\n\r\n- Cliquer sur le premier champ de saisie coloré "
         "(zone \"Titre\").\r\n\r\n- Choisir en cliquant sur l'enregistrement destiné à être "
         "affecté.\r\n\r\n- Le bouton \"Ajouter cet enregistrement\" deviendra alors visible.\r\n\r\n- Un "
         "clic sur ce dernier affectera directement cet enregistrement,\r\n   vers les champs idoines de "
         "l'interface principale.\r\n\r\n\r\nNOTA :\r\nSi la case à cocher du dessous est cochée : "
         "l'affectation est directe.\r\nVous pouvez également utiliser les flèches de votre clavier."),
     QStringLiteral(
         "   PRINCIPE FONCTIONNEMENT ONGLET AJOUTER\r\n\r\n-  Remplir correctement les trois champs :\r\n    "
         "1.  Le premier champ doit comporter le titre de cette ligne.\r\n    2.  Le deuxième champ doit "
         "comporter le libellé du bénéficiaire.\r\n    3.  Le troisième champ doit comporter la somme "
         "correspondante.\r\n\r\n-  Le bouton \"Ajouter cet enregistrement\" deviendra alors "
         "visible.\r\n\r\n-  Un clic sur ce dernier ajoutera directement cet enregistrement.\r\n\r\n\r\nNOTA "
         ":\r\nVous pouvez passer de champ en champ via un \"Enter\".\r\nVous pouvez également utiliser les "
         "flèches de votre clavier."),
     QStringLiteral("  PRINCIPE FONCTIONNEMENT ONGLET SUPPRIMER\r\n\r\n- Cliquer sur le premier champ de "
                    "saisie coloré (zone \"Titre\").\r\n\r\n- Choisir en cliquant sur l'enregistrement "
                    "destiné à être supprimé.\r\n\r\n- Le bouton \"Supprimer cet enregistrement\" deviendra "
                    "alors visible.\r\n\r\n- Un clic sur ce dernier supprimera l'enregistrement affiché.\r\n "
                    "  (Il vous en sera demandé confirmation)")}};

const RecordListTexts kProfiles = {
    QStringLiteral("ListProfils"),
    QStringLiteral("Liste des profils d'encaissement"),
    {QStringLiteral("Nom du profil"), QStringLiteral("Titulaire"), QStringLiteral("Numéro de compte")},
    QStringLiteral("Choisir ce profil"),
    QStringLiteral("Ajouter ce profil"),
    QStringLiteral("Supprimer ce profil"),
    QStringLiteral("Affectation directe du profil choisi"),
    QStringLiteral("Ondrevo et la liste des profils..."),
    {QStringLiteral(
         "  PRINCIPE FONCTIONNEMENT ONGLET CHOISIR\r\n\r\n  Afin de permettre d'affecter directement le "
         "profil souhaité,\r\n  après sélection et choix ; d'affecter ce profil vers les champs\r\n  idoines "
         "de l'interface du dos de chèque :\r\n\r\n- Cliquer sur le premier champ de saisie coloré (zone "
         "\"Nom du profil\").\r\n\r\n- Choisir en cliquant sur le profil destiné à être affecté.\r\n\r\n- Le "
         "bouton \"Ajouter ce profil\" deviendra alors visible.\r\n\r\n- Un clic sur ce dernier affectera "
         "directement ce profil,\r\n   vers les champs idoines du dos de chèque.\r\n\r\n\r\nNOTA :\r\nSi la "
         "case à cocher du dessous est cochée : l'affectation est directe.\r\nVous pouvez également utiliser "
         "les flèches de votre clavier."),
     QStringLiteral(
         "   PRINCIPE FONCTIONNEMENT ONGLET AJOUTER\r\n\r\n-  Remplir correctement les trois champs :\r\n    "
         "1.  Le premier champ doit comporter le titre de ce profil.\r\n    2.  Le deuxième champ doit "
         "comporter le nom du titulaire.\r\n    3.  Le troisième champ doit comporter le numéro de "
         "compte.\r\n\r\n-  Le bouton \"Ajouter ce profil\" deviendra alors visible.\r\n\r\n-  Un clic sur "
         "ce dernier enregistrera directement ce profil.\r\n\r\n\r\nNOTA :\r\nVous pouvez passer de champ en "
         "champ via un \"Enter\".\r\nVous pouvez également utiliser les flèches de votre clavier."),
     QStringLiteral(
         "  PRINCIPE FONCTIONNEMENT ONGLET SUPPRIMER\r\n\r\n- Cliquer sur le premier champ de saisie coloré "
         "(zone \"Nom du profil\").\r\n\r\n- Choisir en cliquant sur le profil destiné à être "
         "supprimé.\r\n\r\n- Le bouton \"Supprimer ce profil\" deviendra alors visible.\r\n\r\n- Un clic sur "
         "ce dernier supprimera le profil affiché.\r\n   (Il vous en sera demandé confirmation)")}};

}  // namespace

const RecordListTexts &recordListTexts(RecordListKind kind) {
  return kind == RecordListKind::RecurringPayments ? kRecurring : kProfiles;
}

namespace RecordListMessages {

QString deleteQuestion(const QString &first) {
  return QStringLiteral(" DEMANDE DE CONFIRMATION\r\n\r\n Vous venez de choisir la ligne \"") + first +
         QStringLiteral("\" à effacer.\r\n\r\n VALIDEZ-VOUS CE CHOIX ?");
}

}  // namespace RecordListMessages
