#include "accessories/TipsOfTheDay.h"

namespace TipsOfTheDay {

const QStringList &tips() {
  static const QStringList list = {
      QStringLiteral(
          "La touche Entrée valide la somme saisie en chiffres : Ondrevo l'écrit aussitôt en lettres "
          "sur le chèque."),
      QStringLiteral(
          "Le point tapé dans la somme devient une virgule : le séparateur décimal est toujours la "
          "virgule."),
      QStringLiteral(
          "Le bouton gomme à droite de la somme la remet à zéro ; avec l'option « Zones de reset » "
          "des Paramètres de contrôle, il efface aussi le bénéficiaire et la souche."),
      QStringLiteral("Ctrl+B ouvre le menu des formats bancaires sous votre curseur : 28 formats sont "
                     "prévus, dont deux « Adaptable » à régler vous-même."),
      QStringLiteral("Ctrl+D ouvre le menu des diverses options sous votre curseur, où que soit le clavier."),
      QStringLiteral("Ctrl+O ouvre le menu de l'orientation d'impression : six façons de poser le chèque "
                     "sur la feuille."),
      QStringLiteral("Ctrl+I ouvre le choix de l'imprimante à mémoriser ; sans imprimante, le chèque "
                     "s'imprime dans un fichier PDF sur le Bureau."),
      QStringLiteral("Ctrl+P imprime le chèque dès que la somme est validée et que le bénéficiaire, le lieu "
                     "et la date sont remplis."),
      QStringLiteral("F2 retourne le chèque pour en préparer le dos ; F3 revient au recto."),
      QStringLiteral("Le dos du chèque reçoit quatre lignes d'endossement et deux logos, et s'imprime "
                     "jusqu'à 99 fois."),
      QStringLiteral("F1 ouvre la Foire Aux Questions dans votre navigateur."),
      QStringLiteral("Ctrl+Q ferme Ondrevo, comme la touche Échap dans la somme, le bénéficiaire, le lieu ou "
                     "la date ; vos réglages sont enregistrés à la fermeture."),
      QStringLiteral(
          "Le menu « Réglage des champs d'impression » ouvre le volet où chaque position du format "
          "en cours se règle au millimètre."),
      QStringLiteral("« Imprimer une page d'étalonnage du format » montre sur une feuille blanche où "
                     "tombera chaque champ, avant d'user un vrai chèque."),
      QStringLiteral("Chaque format garde ses comptes et leurs prochains numéros de chèques : menu « Numéros "
                     "de comptes et de chèques... »."),
      QStringLiteral("Le journal des écritures garde chaque chèque imprimé ; il s'active dans les Paramètres "
                     "de contrôle et s'exporte en CSV sur le Bureau."),
      QStringLiteral("Un clic droit sur le chèque ouvre les listes de bénéficiaires et de sommes : voir, "
                     "ajouter, gérer, importer ou vider."),
      QStringLiteral("Un bénéficiaire par défaut se règle dans « Préférences 3 » : il remplit le champ à "
                     "chaque nouveau chèque."),
      QStringLiteral("La ligne de conversion montre la somme dans une autre monnaie, au taux que vous "
                     "choisissez dans « Préférences 3 »."),
      QStringLiteral("Les noms de la monnaie et de ses centièmes se changent dans « Préférences... » : "
                     "dollars, francs..."),
      QStringLiteral("L'option « Spécificités » des Préférences écrit septante et nonante, à la belge."),
      QStringLiteral("Les Paramètres de contrôle offrent trois décimales, ou le refus des décimales."),
      QStringLiteral("La somme en lettres s'écrit en capitales ou en minuscules, au choix, dans les "
                     "Paramètres de fonte, comme la fonte et les tailles des champs imprimés."),
      QStringLiteral("« Inclure la souche haute » imprime au-dessus du chèque une souche pour vos notes."),
      QStringLiteral("La signature peut s'imprimer à partir d'une image BMP, à la place et à l'échelle que "
                     "vous réglez."),
      QStringLiteral("« Libellé incliné » imprime en travers du chèque une mention comme « CHÈQUE ANNULÉ »."),
      QStringLiteral("Le mini-calendrier et la semaine courante se trouvent dans le menu des options."),
      QStringLiteral("Les sept raccourcis bancaires de la barre d'outils passent d'un clic au format choisi, "
                     "avec l'image de votre choix."),
      QStringLiteral("Les deux formats « Adaptable » portent le nom que vous leur donnez."),
      QStringLiteral("En « Impression basse A4 sur préimprimé », une en-tête en texte riche s'imprime en "
                     "haut de la feuille."),
      QStringLiteral(
          "Le panneau de pré-impression confirme chaque impression ; il se replace par le menu des "
          "options quand vous l'avez écarté."),
      QStringLiteral("L'affichage géant montre la somme en très grands chiffres dans une fenêtre flottante "
                     "que vous placez où vous voulez."),
      QStringLiteral("L'onglet « Affichage géant » règle la fonte, la couleur et la transparence de "
                     "l'afficheur, ou le désactive."),
      QStringLiteral("« Habillage et skins » change l'apparence de toutes les fenêtres, ou la retire."),
      QStringLiteral("Les couleurs du fond du chèque et de son cadre se personnalisent dans « Habillage et "
                     "skins »."),
      QStringLiteral("« Neutraliser ou replacer les ressources sonores » coupe ou rend tous les sons "
                     "d'Ondrevo d'un seul clic."),
      QStringLiteral("Les boutons « Installation » et « Utilisateur » de la barre d'outils montrent leur "
                     "dossier ; un clic droit l'ouvre."),
      QStringLiteral("Tous vos réglages sont dans le fichier « Tesmar.ini » de votre dossier utilisateur "
                     "personnel."),
      QStringLiteral("« Aperçu avant impression », dans le menu des options, montre la page du chèque telle "
                     "qu'elle sortira de l'imprimante."),
      QStringLiteral("« Imprimer le gabarit d'impression centrale » aide à poser le chèque au centre d'une "
                     "feuille A4."),
      QStringLiteral(
          "Le sous-menu « Format date » des options offre quatre écritures de la date, comme « 14 mai "
          "2007 » ou « 14/05/2007 »."),
      QStringLiteral(
          "« Coller la somme en lettres dans le presse-papiers » vous la laisse pour un courrier ou "
          "un tableur."),
      QStringLiteral("Un clic sur la ligne de conversion ouvre directement ses réglages."),
      QStringLiteral("Un clic sur l'affichage géant ouvre ou referme l'onglet de ses réglages."),
      QStringLiteral("Cette astuce revient quand vous le voulez par un clic droit sur le chèque, entrée "
                     "« Astuce du jour »."),
  };
  return list;
}

int next(int index) {
  const auto count = static_cast<int>(tips().size());
  return index + 1 >= count || index < 0 ? 0 : index + 1;
}

int firstFor(int dayOfYear) {
  const auto count = static_cast<int>(tips().size());
  return ((dayOfYear % count) + count) % count;
}

QString title() {
  return QStringLiteral("Astuce du jour");
}

QString header() {
  return QStringLiteral("Savez-vous que...");
}

QString showAgainText() {
  return QStringLiteral("Revoir au prochain lancement");
}

}  // namespace TipsOfTheDay
