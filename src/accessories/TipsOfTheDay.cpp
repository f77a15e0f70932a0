/*
 * Holds the tip-of-the-day texts and the index arithmetic that picks which tip to show. kTips
 * keeps the French source strings, marked with QT_TRANSLATE_NOOP so that Qt's translation tools
 * collect them under the "TipsOfTheDay" context without translating them at startup. tips()
 * translates them at call time, in array order. firstFor maps a day number to a starting index,
 * and next steps through the tips in a ring; both stay within kTipCount. The remaining functions
 * return the window's translated captions.
 */
#include "accessories/TipsOfTheDay.h"

#include <QCoreApplication>
#include <iterator>

namespace TipsOfTheDay {

namespace {

// The context given to QT_TRANSLATE_NOOP must equal the one that tips() passes to translate, or no
// translation is found. Indices from next and firstFor are positions in this array, so reordering
// entries changes which tip a given index shows.
const char *const kTips[] = {
    QT_TRANSLATE_NOOP(
        "TipsOfTheDay",
        "La touche Entrée valide la somme saisie en chiffres : Ondrevo l'écrit aussitôt en lettres "
        "sur le chèque."),
    QT_TRANSLATE_NOOP(
        "TipsOfTheDay",
        "Le point tapé dans la somme devient une virgule : le séparateur décimal est toujours la "
        "virgule."),
    QT_TRANSLATE_NOOP(
        "TipsOfTheDay",
        "Le bouton gomme à droite de la somme la remet à zéro ; avec l'option « Zones de reset » "
        "des Paramètres de contrôle, il efface aussi le bénéficiaire et la souche."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "Ctrl+B ouvre le menu des formats bancaires sous votre curseur : 28 formats sont "
                      "prévus, dont deux « Adaptable » à régler vous-même."),
    QT_TRANSLATE_NOOP(
        "TipsOfTheDay",
        "Ctrl+D ouvre le menu des diverses options sous votre curseur, où que soit le clavier."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "Ctrl+O ouvre le menu de l'orientation d'impression : six façons de poser le chèque "
                      "sur la feuille."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "Ctrl+I ouvre le choix de l'imprimante à mémoriser ; sans imprimante, le chèque "
                      "s'imprime dans un fichier PDF sur le Bureau."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "Ctrl+P imprime le chèque dès que la somme est validée et que le bénéficiaire, le lieu "
                      "et la date sont remplis."),
    QT_TRANSLATE_NOOP("TipsOfTheDay", "F2 retourne le chèque pour en préparer le dos ; F3 revient au recto."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "Le dos du chèque reçoit quatre lignes d'endossement et deux logos, et s'imprime "
                      "jusqu'à 99 fois."),
    QT_TRANSLATE_NOOP("TipsOfTheDay", "F1 ouvre la Foire Aux Questions dans votre navigateur."),
    QT_TRANSLATE_NOOP(
        "TipsOfTheDay",
        "Ctrl+Q ferme Ondrevo, comme la touche Échap dans la somme, le bénéficiaire, le lieu ou "
        "la date ; vos réglages sont enregistrés à la fermeture."),
    QT_TRANSLATE_NOOP(
        "TipsOfTheDay",
        "Le menu « Réglage des champs d'impression » ouvre le volet où chaque position du format "
        "en cours se règle au millimètre."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "« Imprimer une page d'étalonnage du format » montre sur une feuille blanche où "
                      "tombera chaque champ, avant d'user un vrai chèque."),
    QT_TRANSLATE_NOOP(
        "TipsOfTheDay",
        "Chaque format garde ses comptes et leurs prochains numéros de chèques : menu « Numéros "
        "de comptes et de chèques... »."),
    QT_TRANSLATE_NOOP(
        "TipsOfTheDay",
        "Le journal des écritures garde chaque chèque imprimé ; il s'active dans les Paramètres "
        "de contrôle et s'exporte en CSV sur le Bureau."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "Un clic droit sur le chèque ouvre les listes de bénéficiaires et de sommes : voir, "
                      "ajouter, gérer, importer ou vider."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "Un bénéficiaire par défaut se règle dans « Préférences 3 » : il remplit le champ à "
                      "chaque nouveau chèque."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "La ligne de conversion montre la somme dans une autre monnaie, au taux que vous "
                      "choisissez dans « Préférences 3 »."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "Les noms de la monnaie et de ses centièmes se changent dans « Préférences... » : "
                      "dollars, francs..."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "L'option « Spécificités » des Préférences écrit septante et nonante, à la belge."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "Les Paramètres de contrôle offrent trois décimales, ou le refus des décimales."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "La somme en lettres s'écrit en capitales ou en minuscules, au choix, dans les "
                      "Paramètres de fonte, comme la fonte et les tailles des champs imprimés."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "« Inclure la souche haute » imprime au-dessus du chèque une souche pour vos notes."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "La signature peut s'imprimer à partir d'une image BMP, à la place et à l'échelle que "
                      "vous réglez."),
    QT_TRANSLATE_NOOP(
        "TipsOfTheDay",
        "« Libellé incliné » imprime en travers du chèque une mention comme « CHÈQUE ANNULÉ »."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "Le mini-calendrier et la semaine courante se trouvent dans le menu des options."),
    QT_TRANSLATE_NOOP(
        "TipsOfTheDay",
        "Les sept raccourcis bancaires de la barre d'outils passent d'un clic au format choisi, "
        "avec l'image de votre choix."),
    QT_TRANSLATE_NOOP("TipsOfTheDay", "Les deux formats « Adaptable » portent le nom que vous leur donnez."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "En « Impression basse A4 sur préimprimé », une en-tête en texte riche s'imprime en "
                      "haut de la feuille."),
    QT_TRANSLATE_NOOP(
        "TipsOfTheDay",
        "Le panneau de pré-impression confirme chaque impression ; il se replace par le menu des "
        "options quand vous l'avez écarté."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "L'affichage géant montre la somme en très grands chiffres dans une fenêtre flottante "
                      "que vous placez où vous voulez."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "L'onglet « Affichage géant » règle la fonte, la couleur et la transparence de "
                      "l'afficheur, ou le désactive."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "« Habillage et skins » change l'apparence de toutes les fenêtres, ou la retire."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "Les couleurs du fond du chèque et de son cadre se personnalisent dans « Habillage et "
                      "skins »."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "« Neutraliser ou replacer les ressources sonores » coupe ou rend tous les sons "
                      "d'Ondrevo d'un seul clic."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "Les boutons « Installation » et « Utilisateur » de la barre d'outils montrent leur "
                      "dossier ; un clic droit l'ouvre."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "Tous vos réglages sont dans le fichier « Tesmar.ini » de votre dossier utilisateur "
                      "personnel."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "« Aperçu avant impression », dans le menu des options, montre la page du chèque telle "
                      "qu'elle sortira de l'imprimante."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "« Imprimer le gabarit d'impression centrale » aide à poser le chèque au centre d'une "
                      "feuille A4."),
    QT_TRANSLATE_NOOP(
        "TipsOfTheDay",
        "Le sous-menu « Format date » des options offre quatre écritures de la date, comme « 14 mai "
        "2007 » ou « 14/05/2007 »."),
    QT_TRANSLATE_NOOP(
        "TipsOfTheDay",
        "« Coller la somme en lettres dans le presse-papiers » vous la laisse pour un courrier ou "
        "un tableur."),
    QT_TRANSLATE_NOOP("TipsOfTheDay", "Un clic sur la ligne de conversion ouvre directement ses réglages."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "Un clic sur l'affichage géant ouvre ou referme l'onglet de ses réglages."),
    QT_TRANSLATE_NOOP("TipsOfTheDay",
                      "Cette astuce revient quand vous le voulez par un clic droit sur le chèque, entrée "
                      "« Astuce du jour »."),
};

// Computed from the array at compile time, so adding or removing a tip needs no other change.
constexpr int kTipCount = static_cast<int>(std::size(kTips));

}  // namespace

// Translating on each call means a translator installed later still takes effect. The list always
// has kTipCount entries, in the order of kTips.
QStringList tips() {
  QStringList list;
  list.reserve(kTipCount);
  for (const char *tip : kTips) list.append(QCoreApplication::translate("TipsOfTheDay", tip));
  return list;
}

int next(int index) {
  // Wraps to 0 after the last tip, and maps a negative or too-large index to 0 as well. With 10
  // tips, next(9) = 0, next(-4) = 0 and next(3) = 4.
  return index + 1 >= kTipCount || index < 0 ? 0 : index + 1;
}

int firstFor(int dayOfYear) {
  // C++ % keeps the sign of the dividend, so the second modulo lifts negative days into range.
  // With 10 tips, day 23 gives 3 and day -3 gives (-3 + 10) % 10 = 7. Consecutive days give
  // consecutive indices.
  return ((dayOfYear % kTipCount) + kTipCount) % kTipCount;
}

QString title() {
  return QCoreApplication::translate("TipsOfTheDay", "Astuce du jour");
}

QString header() {
  return QCoreApplication::translate("TipsOfTheDay", "Savez-vous que...");
}

QString showAgainText() {
  return QCoreApplication::translate("TipsOfTheDay", "Revoir au prochain lancement");
}

}  // namespace TipsOfTheDay
