<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="fr_FR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À propos d&apos;Ondrevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Ondrevo %1&lt;/h3&gt;&lt;p&gt;Préparation et impression de chèques bancaires français.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Bibliothèques utilisées&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2 (Core, Gui, Widgets, PrintSupport, Network, Multimedia), sous licence &lt;a href=&quot;https://www.gnu.org/licenses/lgpl-3.0.html&quot;&gt;GNU LGPL version 3&lt;/a&gt; : &lt;a href=&quot;https://www.qt.io/&quot;&gt;www.qt.io&lt;/a&gt;&lt;/li&gt;&lt;li&gt;Polices Liberation, sous licence &lt;a href=&quot;https://openfontlicense.org/&quot;&gt;SIL Open Font License 1.1&lt;/a&gt; : &lt;a href=&quot;https://github.com/liberationfonts/liberation-fonts&quot;&gt;liberation-fonts&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessoryCommands</name>
    <message>
        <source>Mémoriser deux programmes à lancer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculatrice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarde des paramètres de réglage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restauration des paramètres de réglage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copie dossier utilisateur personnel vers Bureau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes banque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principe de fonctionnement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foire Aux Questions (FAQ)  F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infos diverses       CTRL + ALT + I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide       CTRL + A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer le programme %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La calculatrice n&apos;a pas pu être lancée :<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountBand</name>
    <message>
        <source>Compte en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autre compte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compte :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro du compte en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chèque n° :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro du prochain chèque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chèques en cours d&apos;impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voyant du journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 chèques en cours d&apos;impression…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chèque en cours d&apos;impression…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Accounts</name>
    <message>
        <source>Le numéro de chèque &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot; n&apos;est pas un nombre entier :<byte value="xd"/>
il reste inchangé.<byte value="xd"/>
<byte value="xd"/>
Corrigez-le dans la fenêtre &quot;Numéros de comptes et de chèques...&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro de chèque...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéros de comptes et de chèques...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUCUN FORMAT SÉLECTIONNÉ !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format en cours : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Choisir votre compte sur format  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisir votre numéro du compte principal à cette banque :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisir votre deuxième numéro de compte à cette banque :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisir votre troisième numéro de compte à cette banque :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisir votre quatrième numéro du compte à cette banque :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisir votre cinquième numéro de compte à cette banque :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisir votre sixième numéro de compte à cette banque :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisir votre septième numéro du compte à cette banque :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisir votre huitième numéro de compte à cette banque :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisir votre neuvième numéro de compte à cette banque :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compte %1 à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAISIE DU NUMÉRO DE CHÈQUE NON VALIDE !<byte value="xd"/>
<byte value="xd"/>
Un numéro de chèque doit comporter SEPT chiffres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Désirez-vous vraiment supprimer ce compte ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer un compte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il faut auparavant sélectionner un format bancaire !<byte value="xd"/>
<byte value="xd"/>
Choix de formats en cliquant sur la quatrième icône &quot;billet vert&quot; en haut à gauche.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   PERMETTRE DE<byte value="xd"/>
<byte value="xd"/>
- Créer un numéro de compte lié à son numéro de chèque.<byte value="xd"/>
<byte value="xd"/>
- Supprimer un numéro de compte.<byte value="xd"/>
<byte value="xd"/>
- Sélectionner le numéro de compte lié à son numéro de<byte value="xd"/>
   chèque qui seront inscrit dans le journal des écritures,<byte value="xd"/>
   seulement si ce dernier a été activé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cocher le radio-bouton du compte à gérer qui sera alors sélectionné...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lorsque la sélection d&apos;un compte est effectuée à l&apos;aide d&apos;un radio-bouton coché :<byte value="xd"/>
- Création ou modification du compte en cours...<byte value="xd"/>
- Pour effacer un compte, il suffit de cliquer sur le bouton<byte value="xd"/>
   &quot;Supprimer ce compte&quot;.<byte value="xd"/>
<byte value="xd"/>
Ajustage numéro de chèque :<byte value="xd"/>
- Clic sur bouton &quot;+1&quot; ou &quot;-1&quot;<byte value="xd"/>
- Clic sur pavé flèche haute (+1) et sur flèche basse (-1).<byte value="xd"/>
<byte value="xd"/>
Raccourcis clavier suivants :<byte value="xd"/>
-  Alt + V pour Valider et Alt + Q pour Quitter cette fenêtre.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountsDialog</name>
    <message>
        <source>Aide de cette section...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compte n° :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chèque n° :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro du compte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro de chèque du compte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chèque suivant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chèque précédent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer ce compte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide gestion numéro(s) de compte(s) et chèque(s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdaptableNamesPage</name>
    <message>
        <source> Nom de votre banque (Adaptable %1) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libellé en remplacement de &quot;Adaptable %1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inscrire dans ce champ le libellé du nom de votre format bancaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clic ici pour enregistrer ce libellé</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdjustmentCommands</name>
    <message>
        <source>Réglage des champs d&apos;impression</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdjustmentPages</name>
    <message>
        <source>Paramètres Adaptables</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedPages</name>
    <message>
        <source> Impression verticale spéciale laser </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOUHAITEZ-VOUS REMETTRE LA VALEUR X ET Y D&apos;ORIGINE ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Impression verticale standard </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOUHAITEZ-VOUS REMETTRE LA VALEUR Y D&apos;ORIGINE ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Impression verticale 2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Impression horizontale basse A4 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Alignement pour souche haute </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOUHAITEZ-VOUS REMETTRE LA VALEUR Z D&apos;ORIGINE ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlignmentCommands</name>
    <message>
        <source>Aligner les champs sur mon chèque…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montrer mon chèque sous les champs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image de mon chèque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images et PDF (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.pdf);;Tous les fichiers (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;image n&apos;a pas pu être codée en PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;image de votre chèque n&apos;a pas pu être enregistrée dans « %1 » : %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlignmentView</name>
    <message>
        <source>Vue du chèque et des champs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mille deux cent trente-quatre euros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>et cinquante-six centimes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>***</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jean Dupont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>**1 234,56**</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14/12/2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coin %1 sur 4 : %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlignmentWindow</name>
    <message>
        <source>Aligner les champs sur mon chèque — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chèque et champs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>État de l&apos;alignement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choisir une image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redresser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;−</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Taille réelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprimer une page d&apos;étalonnage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placez les quatre coins du chèque sur l&apos;image (souris, ou Tab puis les flèches, Maj pour aller plus vite), puis « Redresser ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacez les champs à la souris, ou choisissez-en un par Tab et déplacez-le d&apos;un millimètre par les flèches. Ctrl+Z annule le dernier déplacement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture de l&apos;image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligner les champs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;image « %1 » ne peut pas être lue : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les quatre coins placés ne peuvent pas être ceux du chèque : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redressez d&apos;abord l&apos;image par ses quatre coins, ou choisissez une autre image.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmountFromText</name>
    <message>
        <source>les décimales sont refusées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le caractère « %1 » n&apos;est pas admis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un seul séparateur décimal est admis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>décimale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>décimales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> au plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 caractères au plus (8 chiffres et le séparateur, ou 9 chiffres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>montant vide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>montant refusé « %1 » : %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmountTexts</name>
    <message>
        <source>La capacité d&apos;Ondrevo est volontairement limitée à 8 chiffres + séparateur décimal.

En cas de somme sans décimale : capacité forcée à 11 chiffres + séparateur décimal.

Avec l&apos;option &quot;Refuser les décimales&quot; : capacité limitée à 9 chiffres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Décimales refusées...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;option de refus des décimales est activée.

Cette saisie sera affichée, sans la partie décimale.

(Désactiver cette option en onglet : Paramètres de contrôle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisie non valide : &quot;0&quot; en début du nombre !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisie non valide : &quot;.&quot; en début du nombre !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisie non valide : &quot;,&quot; en début du nombre !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisie incorrecte !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veuillez entrer un nombre d&apos;abord !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La somme « %1 » n&apos;est pas un montant valide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller la somme en lettres dans le presse-papiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bordure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libellé par défaut...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souhaitez-vous replacer le libellé d&apos;origine ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramètres de contrôle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Préférences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forcer à trois décimales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refuser les décimales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spécificités</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Septante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huitante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nonante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Majuscules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libellé par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les libellés monétaires de la somme en lettres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOUHAITEZ-VOUS REMETTRE LES LIBELLÉS D&apos;ORIGINES ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la préposition de la somme en lettres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOUHAITEZ-VOUS VRAIMENT REMETTRE LE LIBELLÉ D&apos;ORIGINE ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A l&apos;impression, le formatage de la somme en chiffres représentera : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somme correspondante en </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ne pas afficher cette conversion </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les données de la conversion de la somme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOUHAITEZ-VOUS REMETTRE LA VALEUR D&apos;ORIGINE DE 6,55957 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur de conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre valide : la conversion est impossible.

Corrigez le taux de conversion (onglet Préférences 3).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Appearance</name>
    <message>
        <source>Gestion des ressources sonores...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
Les ressources sonores sont replacées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
Les ressources sonores sont neutralisées.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppearanceCommands</name>
    <message>
        <source>Fonte de l&apos;afficheur géant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur de l&apos;afficheur géant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichiers skin (*.skn *.SKN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage géant de la somme en chiffres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Habillage et skins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changer de skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retirer ou restituer le skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur du fond central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personnaliser la couleur du fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler cette personnalisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur du cadre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personnaliser la couleur du cadre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réserve directe de skins</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Ondrevo n&apos;a pas pu redémarrer de lui-même : veuillez le relancer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackCommands</name>
    <message>
        <source>haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichiers images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce logo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le chemin du logo %1 est introuvable !<byte value="xd"/>
<byte value="xd"/>
Afin de neutraliser ce message d&apos;erreur :<byte value="xd"/>
veuillez affecter une image BMP en logo %1,<byte value="xd"/>
suivant ce chemin :<byte value="xd"/>
Clic droite dans cette interface du dos &gt; Logos &gt; Ouvrir &gt; Logo %1<byte value="xd"/>
et enfin, de choisir une nouvelle image BMP...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veuillez déjà choisir un format bancaire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ensuite les options de ce dos de chèque,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seront toutes opérationnelles ; y compris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la disposition de deux logos, haut et bas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INFORMATIONS DOS DE CHEQUE<byte value="xd"/>
<byte value="xd"/>
Si vous tapez au moins un caractère, le bouton &quot;Imprimer&quot; apparaîtra.<byte value="xd"/>
<byte value="xd"/>
N&apos;oubliez pas le menu contextuel (clic droite souris), afin de découvrir<byte value="xd"/>
les diverses possibilités de réglage de cette interface du dos de chèques.<byte value="xd"/>
<byte value="xd"/>
Tous les formats bancaires et tous les comptes disposent de leurs<byte value="xd"/>
propres mémoires des quatre lignes de libellés du dos de chèques,<byte value="xd"/>
mais également valable ; pour le logo haut et le logo bas.<byte value="xd"/>
<byte value="xd"/>
Vous avez réalisé un logo en image BMP, auquel figure également le numéro de votre compte bancaire ?<byte value="xd"/>
Et vous souhaitez tout de même, ne rien inscrire sur les lignes ; mais que le bouton &quot;Imprimer&quot; soit visible ?<byte value="xd"/>
Il vous suffit tout simplement d&apos;ajouter un signe &quot;espace&quot; sur une seule des trois lignes en tapant  : Alt + 0160.<byte value="xd"/>
Ce sera mémorisé lors du prochain lancement de ce programme, et le bouton &quot;Imprimer&quot; deviendra visible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dos chèque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retourner le chèque...       F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir le dos du chèque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retourner le chèque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer le gabarit d&apos;impression centrale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format en cours : &lt;non affecté&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format en cours : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR FICHIER INTROUVABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le fichier image .BMP du logo %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouverture image logo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette image ne peut être lue (BMP, PNG ou JPEG attendu) :<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancement de l&apos;Impression...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre chèque est-il correctement inséré sur son dos ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackFace</name>
    <message>
        <source>la ligne %1 du dos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;image n&apos;a pas pu être lue au moment de l&apos;impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression refusée : l&apos;image du logo %1 « %2 » ne peut pas être imprimée : %3.<byte value="xd"/>
<byte value="xd"/>
Ouvrez une autre image pour ce logo, ou retirez-le : clic droit dans cette interface du dos &gt; Logos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>à %1 points par pouce, l&apos;image serait réduite à rien</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackOptionsPage</name>
    <message>
        <source>les données de ces réglages de disposition de logos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOUHAITEZ-VOUS REMETTRE LES VALEURS D&apos;ORIGINES ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positions par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitudes par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Position logo haut </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Position logo bas </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Amplitude logo haut </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Amplitude logo bas </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackPanel</name>
    <message>
        <source>Dos, ligne %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer cette ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer la ligne %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer le dos de ce chèque (Ctrl+P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de copies : jusqu&apos;à 99 copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonte déjà choisie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retourner le chèque...       F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide sur le dos du chèque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des profils d&apos;encaissement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo haut...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo bas...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retirer logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramètres de réglages dos du chèque</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupDropZone</name>
    <message>
        <source>Sauvegarde choisie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier glissé depuis la liste ou inscrit par « Choisir ce fichier »</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupFlow</name>
    <message>
        <source>Restauration d&apos;un fichier de sauvegarde...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ondrevo et copie de dossier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion des sauvegardes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> CRÉATION AUTOMATIQUE D&apos;UN FICHIER DE SAUVEGARDE<byte value="xd"/>
<byte value="xd"/>
 Vous allez générer la création du fichier nommé </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.<byte value="xd"/>
<byte value="xd"/>
 Chaque fichier de sauvegarde sera précieusement conservé.<byte value="xd"/>
 Aucun de ces fichiers ne seront écrasés, ni supprimés.<byte value="xd"/>
 Vous pourrez à votre guise, par la suite choisir ce fichier, ou bien un<byte value="xd"/>
 autre disponible en interface &quot;Restauration des paramètres de réglage&quot;.<byte value="xd"/>
 Cette méthode, se veut la plus souple, et pratique possible.<byte value="xd"/>
<byte value="xd"/>
 IMPORTANT : pour des raisons d&apos;enregistrement des dernières  modifications apportées au fichier de configuration ; auparavant  il est indispensable de redémarrer Ondrevo !<byte value="xd"/>
<byte value="xd"/>
 ONDREVO VIENT-T&apos;IL D&apos;ÊTRE REDÉMARRÉ À CET EFFET ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIRMATION DE CRÉATION<byte value="xd"/>
<byte value="xd"/>
Le fichier de sauvegarde nommé </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,<byte value="xd"/>
vient d&apos;être généré avec succès.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarde non exclusive...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ÉCHEC DE LA SAUVEGARDE<byte value="xd"/>
<byte value="xd"/>
Le fichier </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> n&apos;a pas pu être créé : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous pourrez juste après ce redémarrage, effectuer directement votre sauvegarde,<byte value="xd"/>
en cliquant sur le bouton &quot;Oui&quot;, de cette même option de sauvegarde.<byte value="xd"/>
<byte value="xd"/>
Redémarrage d&apos;Ondrevo dans quelques secondes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> DEMANDE DE CONFIRMATION<byte value="xd"/>
<byte value="xd"/>
 Vous venez de choisir le fichier nommé </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.<byte value="xd"/>
<byte value="xd"/>
 Ce fichier va directement remplacer le fichier de configuration<byte value="xd"/>
 d&apos;Ondrevo, nommé &quot;Tesmar.ini&quot;, étant actuellement utilisé.<byte value="xd"/>
<byte value="xd"/>
 Ondrevo va se fermer et se relancer automatiquement,<byte value="xd"/>
 afin de prendre en compte ce remplacement de fichier.<byte value="xd"/>
<byte value="xd"/>
 VALIDEZ-VOUS CE CHOIX ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LA RESTAURATION N&apos;A PAS EU LIEU<byte value="xd"/>
<byte value="xd"/>
Le fichier </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ne peut pas remplacer &quot;Tesmar.ini&quot; : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.<byte value="xd"/>
<byte value="xd"/>
Vos réglages actuels restent en place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les réglages du fichier </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sont restaurés, mais son nom n&apos;a pas pu y être inscrit : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier présent sur votre Bureau...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un dossier nommé &quot;Ondrevo&quot; est déjà présent sur votre Bureau !<byte value="xd"/>
<byte value="xd"/>
Vous pouvez cliquer sur &quot;NON&quot; afin d&apos;annuler cette opération.<byte value="xd"/>
Ensuite, renommer ce dossier par exemple en &quot;Ondrevo_1&quot;.<byte value="xd"/>
Puis, recommencer cette opération de copie du dossier utilisateur<byte value="xd"/>
personnel d&apos;Ondrevo.<byte value="xd"/>
Ainsi, vous pourrez sauvegarder plusieurs copies de ce dossier...<byte value="xd"/>
<byte value="xd"/>
DÉSIREZ-VOUS TOUT DE MÊME ÉCRASER CE DOSSIER ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier nommé &quot;Ondrevo&quot;, n&apos;a pas été copié !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier Ondrevo n&apos;a pas été copié !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECHEC A LA PROCEDURE DE CETTE COPIE<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankFormat</name>
    <message>
        <source>Format Banque Populaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banque Populaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Banque Scalbert Dupont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banque Scalbert Dupont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scalbert Dupont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format BNP PARIBAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BNP Paribas </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format BNP Paribas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BNP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Caisse d&apos;Epargne Ecureuil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caisse d&apos;Epargne E....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Caisse d&apos;Épargne Écureuil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caisse d&apos;Épargne Écureuil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Crédit Agricole [ = ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crédit Agricole [ = ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Crédit Agricole [Lieu et Date disposition verticale]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crédit Agricole en axe Lieu / Date vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crédit Agricole [Date/Lieu axe vertical]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Crédit Lyonnais LCL [ = ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCL [ = ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format LCL [Lieu et Date disposition verticale]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le Crédit Lyonnais en axe Lieu / Date vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crédit Lyonnais [Date/Lieu axe vertical]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Crédit Mutuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crédit Mutuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formar Crédit Mutuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format CaixaBank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CaixaBank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Lyonnaise de Banque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyonnaise de Banque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Lyonnaise de banque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Neuflize OBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banque de Neuflize OBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Banque de Neuflize OBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuflize Schlumberger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuflize OBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Société Générale [-- --]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Société Générale [-- --]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Société Générale [Lieu et Date disposition horizontale]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Société Générale en axe Lieu / Date horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Société Générale [Date/Lieu axe horizontal]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format HSBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Banque Kolb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banque Kolb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format CIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crédit Industriel et Commercial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format CA [3 lignes en lettres]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA [3lignes]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Crédit Agricole [3 lignes]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crédit Agricole, en trois lignes de somme en lettres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crédit Agricole [Somme en lettres de 3 lignes]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format AXA Banque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axa Banque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Axa Banque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AXA Banque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AXA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Fortis Banque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortis Banque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Crédit Coopératif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crédit Coopératif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Crédit Maritime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crédit Maritime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Crédit du Nord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crédit du Nord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format La Banque Postale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La Banque Postale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banque Postale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Crédit Agricole [-- --]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crédit Agricole [--  --]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Crédit Agricole [Lieu et Date disposition horizontale]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crédit Agricole en axe Lieu / Date horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crédit Agricole [Date/Lieu axe horizontal]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Crédit Lyonnais LCL [--  --]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCL [-- --]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format LCL [Lieu et Date disposition horizontale]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le Crédit Lyonnais en axe Lieu / Date horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crédit Lyonnais [Date/Lieu axe horizontal]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Banque Rhône-Alpes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banque Rhône-Alpes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Banque Rhône Alpes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banque Rhône Alpes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format adaptable 1 [--  --]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adaptable 1 [-- --]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Adaptable 1 [Lieu et Date disposition horizontale]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Adaptable&quot; en axe Lieu / Date horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format adaptable 2 [ = ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adaptable 2 [ = ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Adaptable 2 [Lieu et Date disposition verticale]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Adaptable&quot; en axe Lieu / Date vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Chèque Emploi Service Universel (CESU) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format CESU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CESU Chèque Emploi Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chèque Emploi Service Universel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Société Générale [ = ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Société Générale [ = ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Société Générale [Lieu et Date disposition verticale]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Société Générale en axe Lieu / Date vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Société Générale [Date/Lieu axe vertical]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accueil du choix de votre format bancaire de chèques...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUCUN FORMAT SÉLECTIONNÉ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankShortcutBar</name>
    <message>
        <source>Raccourci suivant votre format choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raccourci de format %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mémoriser sept raccourcis de formats bancaires</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankShortcuts</name>
    <message>
        <source>format AXA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Banque Populaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Banque Kolb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Banque Rhône-Alpes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Scalbert Dupont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format BNP PARIBAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Caisse d&apos;Épargne Écureuil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format CaixaBank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format CIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Crédit Agricole [=]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Crédit Agricole [-- --]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format CA [3 lignes en lettres]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Crédit Coopératif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Crédit Lyonnais LCL [=]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Crédit Lyonnais LCL [-- --]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Crédit Maritime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Crédit Mutuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Crédit du Nord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Fortis Banque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format HSBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format La Banque Postale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Lyonnaise de Banque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Neuflize OBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Société Générale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format adaptable [-- --]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format adaptable [=]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format Chèque Emploi Service Universel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quatre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cinq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raccourci position </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankShortcutsDialog</name>
    <message>
        <source>Erreur...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Ce raccourci n&apos;a pas été mémorisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image du raccourci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setp raccourcis aux formats bancaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin des raccourcis de formats bancaires à mémoriser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chercher une image BMB en 22x22 pixels, par exemple sur votre bureau...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Première étape : choisir une image BMP représentative du format bancaire choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image du raccourci %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuxième étape : choisir l&apos;ordre de raccourci de 1 à 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troisième étape, choisir le format bancaire correspondant à ce raccourci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Son ordre de raccourci :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Son format bancaire :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernière étape, celle de validation de ce raccourci ; l&apos;image choisie sera affichée et mémorisée en barre des outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide de cette interface des raccourcis bancaires...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINCIPE DE FONCTIONNEMENT<byte value="xd"/>
<byte value="xd"/>
Pour ajouter un raccourci, effectuer ces quatre opérations :<byte value="xd"/>
<byte value="xd"/>
1. cliquer sur la ligne vous invitant à chercher une image BMP en 22x22,<byte value="xd"/>
2. choisir l&apos;ordre de votre raccourci en ouvrant la boîte de ces choix,<byte value="xd"/>
3. choisir votre format bancaire en ouvrant la boîte de ces choix,<byte value="xd"/>
4. enfin, cliquer sur la bouton de validation devenant alors visible.<byte value="xd"/>
<byte value="xd"/>
Pour supprimer un raccourci, cliquer sur l&apos;image correspondante.<byte value="xd"/>
Ces images, sont enregistrées dans un dossier utilisateur personnel.<byte value="xd"/>
Elles seront conservées ; même si Ondrevo est désinstallé ;<byte value="xd"/>
et même si elles ont été supprimées en raccourcis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier image (*.bmp *.BMP *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ondrevo et ses 7 raccourcis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souhaitez-vous supprimer ce raccourci numéro </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BigDigits</name>
    <message>
        <source>Imprimante mémorisée : %1 (%2 DPI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remise aux paramètres par défaut...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souhaitez-vous remettre les valeurs d&apos;origines,<byte value="xd"/>
de la fonte de l&apos;afficheur géant ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BigDigitsPage</name>
    <message>
        <source> Activation et configuration de fonte de l&apos;affichage géant </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Activation </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Désactiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Désactiver l&apos;afficheur géant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activer l&apos;afficheur géant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Fonte </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration de la fonte de l&apos;afficheur géant : nom ; style ; taille ; couleur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remettre par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remettre par défaut la configuration de la fonte de l&apos;afficheur géant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Transparence - Alpha </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réglage de la transparence Alpha de la fonte de l&apos;afficheur géant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remettre par défaut transparence - Alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage géant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BigDigitsWindow</name>
    <message>
        <source>Déplacer et mémoriser la position de cet afficheur : clic gauche maintenu dessus en déplaçant votre curseur...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer provisoirement cet affichage géant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer l&apos;affichage géant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage géant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Ligne 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bénéficiaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CentralTemplatePage</name>
    <message>
        <source>Gabarit d&apos;impression...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Désirez-vous imprimer un gabarit d&apos;impression centrale ?<byte value="xd"/>
<byte value="xd"/>
Si oui, veuillez placer une feuille A4 dans votre imprimante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette ligne délimite le DESSOUS de votre chèque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Côté à entrer en PREMIER dans votre imprimante</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChequeCommand</name>
    <message>
        <source>option %1 manquante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>indiquez soit --pdf FICHIER, soit --imprimante NOM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--attendre ne s&apos;applique qu&apos;à une imprimante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--resolution ne s&apos;applique qu&apos;à un fichier PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 est vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 contient un caractère de contrôle (%2), refusé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ne contient que des espaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dépasse %2 caractères.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier PDF « %1 » ne peut pas être créé : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format inconnu « %1 ». Formats : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>placement inconnu « %1 ». Placements : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>résolution « %1 » refusée : un nombre entier de %2 à %3 points par pouce.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nom d&apos;imprimante vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le bénéficiaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le lieu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chèque imprimé dans le fichier PDF « %1 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chèque envoyé à l&apos;imprimante « %1 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ondrevo-cli cheque : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ondrevo-cli etalonnage : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les polices ne peuvent pas être chargées sans application graphique.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;imprimante « %1 » est introuvable sur ce système.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  cheque --format ID --somme S --beneficiaire B --lieu L --date D
         [--placement P] [--souche] [--resolution DPI]
         (--pdf FICHIER | --imprimante NOM [--attendre])
                   imprime un chèque, sans fenêtre, avec vos réglages et vos formats ;
                   rien n&apos;est inscrit au journal et le numéro de chèque n&apos;avance pas
    --format ID        format bancaire : BNP, CreditMutuel, CreditAgricole3L...
    --somme S          montant en chiffres, comme dans le champ de saisie (1234,56)
    --beneficiaire B   bénéficiaire, 117 caractères au plus
    --lieu L           lieu, 30 caractères au plus
    --date D           date telle qu&apos;imprimée, 24 caractères au plus
    --placement P      Horizontal, Vertical, Vertical2, Central, CenterLaser ou A4Bas
                       (par défaut : celui de vos réglages)
    --souche           inclure la souche haute (par défaut : selon vos réglages)
    --resolution DPI   points par pouce du PDF, de 72 à 4800 (600 par défaut)
    --pdf FICHIER      écrit la page dans ce fichier PDF
    --imprimante NOM   envoie la page à cette imprimante
    --attendre         attend la fin du travail de l&apos;imprimante
                   Statut : 0 imprimé ; 1 impression en échec (fichier PDF non écrit
                   entièrement, champ hors de la feuille, image ou entête illisible,
                   imprimante ou travail en échec) ;
                   2 arguments refusés (champ vide, blanc ou avec un caractère de contrôle) ;
                   3 champ trop long pour sa place : somme en lettres trop longue pour
                   les lignes du format, bénéficiaire plus long que sa ligne, lieu qui
                   atteindrait la date ou champ qui sortirait du chèque.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisation : ondrevo-cli cheque [options]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  etalonnage --format ID [--placement P] [--souche] [--resolution DPI]
         (--pdf FICHIER | --imprimante NOM)
                   imprime la page d&apos;étalonnage du format sur papier blanc : le contour
                   du chèque, une grille millimétrée et, au départ de chaque champ, une
                   croix et son nom avec ses deux paramètres ; posez un vrai chèque dessus
                   et lisez de combien de millimètres corriger chaque champ.
                   Statut : 0 imprimé ; 1 impression en échec ; 2 arguments refusés.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisation : ondrevo-cli etalonnage [options]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page d&apos;étalonnage envoyée à l&apos;imprimante « %1 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page d&apos;étalonnage imprimée dans le fichier PDF « %1 ».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChequeExtras</name>
    <message>
        <source>à %1 points par pouce, l&apos;image serait réduite à rien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression refusée : la mention inclinée « %1 » ne peut pas être imprimée : la résolution de l&apos;imprimante est inconnue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression refusée : l&apos;image de la signature « %1 » ne peut pas être imprimée : %2.<byte value="xd"/>
<byte value="xd"/>
Ouvrez une autre image de signature (onglet « Signature »), ou décochez « Imprimer la signature ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune image de signature n&apos;est ouverte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;image de la signature « %1 » est introuvable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Imprimer ce chèque SANS la signature ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune image de signature n&apos;est ouverte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;image de la signature « %1 » est introuvable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression refusée : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.<byte value="xd"/>
<byte value="xd"/>
Ouvrez de nouveau l&apos;image de signature (onglet « Signature »), ou décochez « Imprimer la signature ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre attention s&apos;il vous plaît...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChequeFaceGeometry</name>
    <message>
        <source>Positionnement d&apos;impression standard horizontale (clic droite pour changer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positionnement d&apos;impression standard verticale (clic droite pour changer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positionnement d&apos;impression verticale 2 (clic droite pour changer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positionnement d&apos;impression centrale via scotchage (clic droite pour changer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positionnement d&apos;impression centrale laser (clic droite pour changer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positionnement d&apos;impression  basse sur A4 préimprimé (clic droite pour changer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clic droite : liste de bénéficiaires ; liste des sommes ; souche supérieure ; dos chèques ; etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>à</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChequeFacePanel</name>
    <message>
        <source>Clic droite : liste de bénéficiaires ; liste des sommes ; souche supérieure ; dos chèques ; etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chèque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>à</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer le bénéficiaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bénéficiaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer la somme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somme en chiffres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider la somme (Entrée)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer ce chèque (Ctrl+P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somme en lettres, ligne %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChequeRoad</name>
    <message>
        <source>le bénéficiaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le lieu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la première ligne de la souche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la seconde ligne de la souche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la ligne optionnelle du journal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChequeStraightening</name>
    <message>
        <source>deux coins sont confondus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un angle des coins mesure moins de 10 degrés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les côtés joignant les coins se croisent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Utilisation : ondrevo-cli &lt;commande&gt; [options]

Commandes :
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --version        affiche la version d&apos;Ondrevo
  --aide, --help   affiche cette aide
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ondrevo-cli : commande inconnue « %1 ».
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliProgram</name>
    <message>
        <source>ondrevo-cli : le module des commandes qui dessinent ou impriment (%1) est introuvable ou illisible ; réinstallez Ondrevo.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Confirmations</name>
    <message>
        <source>Votre attention s&apos;il vous plaît...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce champ ne peut rester vide !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il est conseillé, avant toute modification ; d&apos;effectuer une<byte value="xd"/>
sauvegarde de votre fichier personnel d&apos;initialisation, mémorisant<byte value="xd"/>
également </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.<byte value="xd"/>
Option en menu : &quot;Sauvegarde des paramètres de réglage&quot;.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Control2Page</name>
    <message>
        <source> Longueurs mesurées </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ligne bénéficiaire </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlPage</name>
    <message>
        <source>Zones de reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer la somme ou le bénéficiaire efface aussi la somme, le bénéficiaire, les lignes en lettres et la souche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Journal unique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aller dans le journal...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consulter le journal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>JOURNAL ABSENT...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un fichier CSV portant le même nom que celui allant être généré,<byte value="xd"/>
est déjà présent sur votre Bureau :<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous pouvez cliquer sur &quot;NON&quot; afin d&apos;annuler cette opération.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DÉSIREZ-VOUS TOUT DE MÊME ÉCRASER CE FICHIER CSV ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier déjà présent sur votre Bureau...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La structure de ce journal des écritures, n&apos;est pas conforme.<byte value="xd"/>
<byte value="xd"/>
Vérifiez s&apos;il existe bien partout, la structure suivante :<byte value="xd"/>
<byte value="xd"/>
  Ligne optionnelle : ...<byte value="xd"/>
  Compte ...<byte value="xd"/>
  Chèque n° ...<byte value="xd"/>
               IMPRIMÉ SUR CE CHÈQUE<byte value="xd"/>
  *** Somme en LETTRES ...***<byte value="xd"/>
<byte value="xd"/>
Sinon, ajoutez les lignes manquantes juste au dessus de la ligne<byte value="xd"/>
&quot;*** Somme en LETTRES ...***&quot;.<byte value="xd"/>
<byte value="xd"/>
Les écritures datant de jusqu&apos;à avril 2006, produisent cette erreur.<byte value="xd"/>
Car l&apos;ajout de la ligne optionnelle, n&apos;existe que depuis la version 1.5.<byte value="xd"/>
<byte value="xd"/>
Ou bien choisissez l&apos;option sans ajout de cette ligne optionnelle,<byte value="xd"/>
auquel cas ; vous n&apos;obtiendrez plus ce type d&apos;erreur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR STRUCTURE TEXTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ondrevo - Gestion d&apos;exportation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIRMATION DE CRÉATION<byte value="xd"/>
<byte value="xd"/>
Le fichier classeur CSV nommé &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vient d&apos;être généré avec succès.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce fichier est disposé sur votre bureau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier CSV suivant n&apos;a pas pu être écrit :<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
Cause : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Vérifiez la place libre sur le disque et les droits d&apos;écriture de ce dossier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportation CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Fichier CSV sur format : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CupsPrintQueue</name>
    <message>
        <source>la page à imprimer ne peut pas être lue : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la bibliothèque du système d&apos;impression (libcups2) est absente</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateCommands</name>
    <message>
        <source>Semaine courante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateFields</name>
    <message>
        <source>14 mai 2007 (par défaut)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nous sommes en semaine </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jour %1 de cette année %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, le </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   PRINCIPE DE FONCTIONNEMENT<byte value="xd"/>
<byte value="xd"/>
-  Le bouton de droite avance d&apos;une semaine.<byte value="xd"/>
-  Le bouton de gauche recule d&apos;une semaine.<byte value="xd"/>
-  Un clic sur le nom du mois présente la liste des mois de l&apos;année.<byte value="xd"/>
-  Un clic sur le numéro de l&apos;année permet de choisir une autre année.<byte value="xd"/>
-  Un clic droite dans le mini-calendrier permet de revenir au jour<byte value="xd"/>
    courant.<byte value="xd"/>
<byte value="xd"/>
-  Un clic sur &quot;Aujourd&apos;hui&quot; (ré)inscrit le jour courant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini-calendrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
Semaine en cours numéro </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultBankDialog</name>
    <message>
        <source>Format d&apos;impression de chèques...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide sur le choix du format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre choix de format de chèques est validé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir votre format d&apos;impression de chèques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bienvenue en cet écran d&apos;Aide de formats bancaires d&apos;Ondrevo.

Comment procéder afin d&apos;obtenir votre format de chèques ?
Il suffit d&apos;appuyer sur le bouton ci-dessous &quot;Choisir votre format d&apos;impression
de chèques&quot; et d&apos;ensuite cliquer sur le format correspondant à votre banque.

Votre format bancaire est bien présent mais ne correspond pas exactement ?
En ce cas, merci de lire la question n° 32 de la &quot;Foire Aux Questions&quot;.

Votre nom de format bancaire est totalement absent en cette liste ?
La question n° 60 de la &quot;Foire Aux Questions&quot; est faite pour vous...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaultDigest</name>
    <message>
        <source> et %1 %2, %3 en tout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>autre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>autres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1 : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 %2 en tout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lignes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldAlignment</name>
    <message>
        <source>p%1 = %2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldRoom</name>
    <message>
        <source>millimètre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millimètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOTRE ATTENTION S&apos;IL VOUS PLAÎT<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Il serait imprimé sur un autre champ ou hors du chèque : l&apos;impression est donc refusée.<byte value="xd"/>
<byte value="xd"/>
Veuillez raccourcir ce texte, réduire la taille de sa fonte ou régler la position du champ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> permis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le bénéficiaire imprimé mesure %1, pour %2 sur sa ligne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le bénéficiaire imprimé mesure %1, pour %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le lieu imprimé mesure %1, pour %2 permis avant le début de la date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>somme en lettres, ligne 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>somme en lettres, ligne 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>somme en lettres, ligne 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bénéficiaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>somme en chiffres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lieu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le champ « %1 » imprimé finit à %2 du bord gauche du chèque, pour %3 permis.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>le disque est plein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le quota du disque est dépassé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier dépasse la taille permise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le support est en lecture seule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier ou le dossier n&apos;existe pas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le chemin désigne un dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nom du fichier est trop long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier existe déjà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier est occupé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur de lecture ou d&apos;écriture sur le support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trop de liens symboliques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>déplacement entre deux supports impossible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur du système de fichiers (code %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier ne peut pas être ouvert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier ne peut pas être lu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier ne peut pas être écrit entièrement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier ne peut pas être remplacé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier ne peut pas être supprimé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la taille du fichier ne peut pas être changée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier ne peut pas être copié</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur du système de fichiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier dépasse %1 Mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être écrit entièrement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>Création échouée méthode &quot;CreateFolderUser&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ondrevo et son fichier %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   COPIE IMPOSSIBLE !<byte value="xd"/>
<byte value="xd"/>
  Le fichier %1 n&apos;a pas pu être copié en :<byte value="xd"/>
  %2<byte value="xd"/>
<byte value="xd"/>
  Cause : %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   FICHIER MANQUANT !<byte value="xd"/>
<byte value="xd"/>
  Le fichier %1 est absent en :<byte value="xd"/>
  %2<byte value="xd"/>
<byte value="xd"/>
  Veuillez réinstaller Ondrevo...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FoldOutPanel</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options de réglages du format de chèques en cours...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relever ce volet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cacher ces options de réglages...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontPage</name>
    <message>
        <source>Fonte par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Majuscules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tailles </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somme lettres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bénéficiaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somme chiffres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu / Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonte des champs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormatCommands</name>
    <message>
        <source>Format en cours </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix d&apos;un format bancaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banques, formats bancaires       CTRL + B</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormatPage</name>
    <message>
        <source>Ligne 1 en lettres  :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne 2 en lettres  :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne 3 en lettres  :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne bénéficiaire :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Champ chiffres :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne du lieu    :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne de date  :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remise aux valeurs du réglage par défaut, correspondant à seulement ce format de chèques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligner…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligner les champs sur mon chèque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligner les champs sur mon chèque : les placer à la souris sur un scan ou une photo de votre propre chèque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Réglages horizontaux en millimètres </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances à partir du côté gauche du chèque (sauf les longueurs de lignes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Réglages verticaux en millimètres </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances à partir du haut du chèque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, distance horizontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longueur : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, longueur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, distance verticale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrontFaceFonts</name>
    <message>
        <source>Fonte par défaut active...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La fonte par défaut est cochée, donc active, par conséquent :<byte value="xd"/>
tout changement de taille de fonte, ne sera pas répercuté.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpFiles</name>
    <message>
        <source>Aucun navigateur n&apos;a pu ouvrir la page suivante :<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dans le dossier &quot;Html&quot; manque le fichier &quot;%1&quot; !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun éditeur de texte n&apos;a pu ouvrir le fichier suivant :<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LE FICHIER TEXTE NOMMÉ  &quot;Notes.txt&quot;  EST INTROUVABLE !<byte value="xd"/>
<byte value="xd"/>
Vous pouvez le recréer dans le dossier du chemin suivant :<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvisibleCharacters</name>
    <message>
        <source>%1 contient un caractère invisible (%2), refusé.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Le chèque n° %1 est repris : son écriture est retirée du journal et son numéro sera utilisé par le prochain chèque.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un autre chèque a été enregistré depuis : le chèque n° %1 reste au journal, marqué comme non imprimé, et son numéro n&apos;est pas repris.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal des écritures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal activé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal non activé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce journal n&apos;est pas encore créé !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce journal est absent en :  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il faut au moins sélectionner un format bancaire !<byte value="xd"/>
<byte value="xd"/>
Lorsque vous éditerez un chèque, ce choix vous sera offert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le journal nommé </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> vient d&apos;être créé dans le dossier suivant de ce programme :<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si vous aviez la version précédente 1.6 d&apos;Ondrevo :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>je vous invite à consulter la question numéro 55 de la Foire Aux Questions ou FAQ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(La FAQ se trouve en cliquant sur la dernière </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>icône représentant un livre avec point d&apos;interrogation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR D&apos;ÉCRITURE DU JOURNAL DES ÉCRITURES<byte value="xd"/>
<byte value="xd"/>
Le journal </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> n&apos;a pas pu être écrit dans le dossier suivant :<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
Cause : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Vérifiez la place libre sur le disque et les droits d&apos;écriture de ce dossier.<byte value="xd"/>
Cette écriture n&apos;est pas enregistrée et le numéro de chèque n&apos;a pas été avancé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR D&apos;ENREGISTREMENT DU NUMÉRO DE CHÈQUE<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Vérifiez la place libre sur le disque et les droits d&apos;écriture de ce dossier.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette écriture n&apos;est pas enregistrée au journal et le numéro de chèque n&apos;a pas été avancé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le numéro de chèque n&apos;a pas été avancé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal des écritures...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le journal &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot; n&apos;a pas pu être lu : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si l&apos;activation du journal des écritures est effectuée,<byte value="xd"/>
TOUTES les écritures seront enregistrées, même si l&apos;imprimante :<byte value="xd"/>
n&apos;est pas branchée ; si elle manque de papier ou d&apos;encre ; pour toute<byte value="xd"/>
autre raison si elle refuse de démarrer, alors gare aux doublons ! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gare aux doublons...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permettre directement de :<byte value="xd"/>
Consulter, modifier, écrire, effacer, copier/coller, imprimer le journal des écritures, suivant ce chemin :<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer le journal des écritures...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activer ou non la possibilité d&apos;enregistrer dans le journal, toutes<byte value="xd"/>
les écritures des chèques qui seront éditées au fur et à mesure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activation du journal des écritures...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consulter directement le journal des écritures, sur le format de chèques en cours...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalCommand</name>
    <message>
        <source>indiquez le fichier du journal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option --csv manquante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ondrevo-cli journal : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  journal FICHIER --csv SORTIE [--disposition N]
                   exporte le journal FICHIER en fichier CSV SORTIE, comme le bouton
                   « Exporter en fichier CSV » ; disposition N : 1 à 6 ou 77 (1 « ; »,
                   3 « , », 5 tabulation ; N+1 avec la ligne optionnelle ; 77 compacte),
                   celle de vos réglages par défaut
                   Statut : 0 exporté ; 1 écriture en échec ; 2 journal absent,
                   illisible ou mal structuré (SORTIE reste comme avant), ou arguments refusés
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisation : ondrevo-cli journal FICHIER [options]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disposition « %1 » inconnue : indiquez 1 à 6 ou 77.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalCommands</name>
    <message>
        <source>Exporter Journal des Écritures en CSV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalCsvCommand</name>
    <message>
        <source>Journal « %1 » exporté dans « %2 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le journal « %1 » n&apos;existe pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le journal « %1 » n&apos;a pas pu être lu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la structure du journal n&apos;est pas conforme à la disposition %1 (une écriture sans « Ligne optionnelle ») ; aucun fichier CSV n&apos;est écrit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier CSV « %1 » n&apos;a pas pu être écrit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalLinesView</name>
    <message>
        <source>Lignes du journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1 sur %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Aide sur l&apos;activation du journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir ce journal dans l&apos;éditeur de texte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide sur la gestion du journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec&amp;hercher :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher dans le journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bénéficiaire, numéro de chèque, somme...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus &amp;ancien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chercher au-dessus de la ligne choisie (Entrée, F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus &amp;récent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chercher au-dessous de la ligne choisie (Maj+F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point-virgule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virgule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne optionnelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter en fichier CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » n&apos;apparaît plus dans ce sens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » n&apos;apparaît pas dans les lignes déjà lues ; le journal est encore en lecture.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LauncherWindow</name>
    <message>
        <source>premier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chercher...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les fichiers (*);;Fichier tableur (*.ods *.xls *.xlsx *.sdc);;Fichier page Web (*.htm *.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmes à mémoriser pour ensuite lancer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin des programmes à mémoriser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide de cette interface de mémorisation de programmes à lancer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin complet du %1 programme à mémoriser :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chercher le chemin de votre %1 programme à mémoriser...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chercher le %1 programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer le chemin du %1 programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gomme pour effacer le chemin du %1 programme à lancer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nommer ce %1 programme à mémoriser :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inscrire ici le nom du %1 programme à lancer ; ici son nom sera visible...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer le nom du %1 programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gomme pour effacer le nom du %1 programme à lancer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le chemin de ce %1 programme à lancer est enregistré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Désirez-vous vraiment effacer ce chemin de lancement ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   PRINCIPE DE FONCTIONNEMENT<byte value="xd"/>
<byte value="xd"/>
-  Cliquez sur &quot;Chercher&quot; afin de chercher et mémoriser le programme<byte value="xd"/>
    souhaité. Ce programme pourra ensuite être lancé directement en<byte value="xd"/>
    interface principale.<byte value="xd"/>
<byte value="xd"/>
-  Il est conseillé de nommer ce programme sur la ligne prévue à<byte value="xd"/>
    cet effet. Ce sera très pratique pour vous repérer.<byte value="xd"/>
<byte value="xd"/>
-  Ensuite en interface principale, un clic sur un bouton invisible<byte value="xd"/>
    situé au bas et à droite (en marge), vous permettra de lancer<byte value="xd"/>
    directement le programme choisi.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Launchers</name>
    <message>
        <source>Le programme suivant n&apos;a pas pu être lancé :<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun programme n&apos;a pu ouvrir le fichier suivant :<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   AUCUN CHEMIN N°%1 N&apos;EST ENCORE MÉMORISÉ !<byte value="xd"/>
<byte value="xd"/>
  Il faut auparavant réaliser les manipulations suivantes :<byte value="xd"/>
<byte value="xd"/>
-  Clic droite dans l&apos;interface principale.<byte value="xd"/>
-  Clic sur l&apos;item &quot;Mémoriser deux programmes à lancer&quot;.<byte value="xd"/>
-  Clic sur le bouton &quot;Chercher...&quot;.<byte value="xd"/>
-  Ensuite, ce bouton INVISIBLE sera fonctionnel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   LE CHEMIN N°%1 MÉMORISÉ EST INTROUVABLE !<byte value="xd"/>
<byte value="xd"/>
  %2<byte value="xd"/>
<byte value="xd"/>
  Ce programme ou ce fichier a peut-être été déplacé ou supprimé.<byte value="xd"/>
  Vous pouvez mémoriser son nouveau chemin par l&apos;item<byte value="xd"/>
  &quot;Mémoriser deux programmes à lancer&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancement direct du programme n°%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune calculatrice n&apos;est installée sur cet ordinateur.<byte value="xd"/>
<byte value="xd"/>
Vous pouvez en installer une, par exemple &quot;gnome-calculator&quot; ou &quot;kcalc&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutParameters</name>
    <message>
        <source>de la première ligne de la somme en lettres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de la deuxième ligne de la somme en lettres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de la ligne du bénéficiaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>du champ de saisie de la somme en chiffres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de la ligne du lieu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de la ligne de la date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> du début d&apos;écriture </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de la troisième ligne de la somme en lettres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longueur totale de la première ligne de la somme en lettres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longueur totale de la deuxième ligne de la somme en lettres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longueur totale </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longueur totale de la ligne du bénéficiaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les données de disposition de ces champs de saisies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si vous aviez déjà modifié certains champs de réglage sur ce format<byte value="xd"/>
de chèques </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> :<byte value="xd"/>
<byte value="xd"/>
SOUHAITEZ-VOUS VRAIMENT REMETTRE LES VALEURS D&apos;ORIGINES ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LengthMessages</name>
    <message>
        <source>La longueur totale de la ligne %1 en lettres mesure %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La longueur totale du libellé de la ligne bénéficiaire mesure %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La longueur totale de la ligne Bénéficiaire mesure %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Letterhead</name>
    <message>
        <source>Impression refusée : le texte riche d&apos;entête « %1 » ne peut pas être imprimé : %2.<byte value="xd"/>
<byte value="xd"/>
Corrigez ce fichier avec votre traitement de texte (« Editer le texte riche d&apos;entête »), ou choisissez un autre placement qu&apos;« Impression basse A4 sur préimprimé ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre fichier &quot;Entete.rtf&quot; est introuvable dans son dossier &quot;Ondrevo&quot; !<byte value="xd"/>
<byte value="xd"/>
Toutefois, suivant ce chemin, vous pouvez le recréer dans ce dossier :<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineFitting</name>
    <message>
        <source>Ajout de tags en caractères identiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refuser les tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajout tags suivant libellé ligne bénéficiaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millimètre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millimètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOTRE ATTENTION S&apos;IL VOUS PLAÎT<byte value="xd"/>
<byte value="xd"/>
La taille </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> de la fonte </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, sur la somme en toutes lettres est trop importante.<byte value="xd"/>
<byte value="xd"/>
La somme imprimée serait tronquée : l&apos;impression est donc refusée.<byte value="xd"/>
<byte value="xd"/>
Veuillez réduire la taille </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> de cette fonte, ou bien de changer la fonte </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Voir la liste de bénéficiaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter à la liste de bénéficiaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer la liste de bénéficiaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer une liste de bénéficiaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vider la liste de bénéficiaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir la liste de sommes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter à la liste de sommes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer la liste de sommes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer une liste de sommes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vider la liste de sommes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListDialog</name>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau bénéficiaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouvelle somme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des bénéficiaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des sommes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisir</source>
        <extracomment>A word that both entry prompts of the lists contain</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;entrée</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListDropDown</name>
    <message>
        <source>Liste des bénéficiaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des sommes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListImport</name>
    <message>
        <source>la ligne</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListTexts</name>
    <message>
        <source>bénéficiaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sommes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merci de rectifier la validité de ce fichier.<byte value="xd"/>
Son importation est donc refusée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion liste de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Saisir un nom de bénéficiaire à ajouter et ensuite validez ==&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        Saisir une somme à ajouter et ensuite validez ==&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEMANDE DE CONFIRMATION...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour confirmer l&apos;effacement de la liste de<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, merci de taper le mot suivant :<byte value="xd"/>
accord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation acceptée de l&apos;effacement de la liste de %1.<byte value="xd"/>
<byte value="xd"/>
Votre liste de %1 est effacée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisie incorrecte !<byte value="xd"/>
<byte value="xd"/>
Validation refusée de l&apos;effacement de la liste de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La capacité d&apos;Ondrevo est volontairement limitée à 8 chiffres + séparateur décimal.<byte value="xd"/>
<byte value="xd"/>
En cas de somme sans décimale : capacité forcée à 11 chiffres + séparateur décimal.<byte value="xd"/>
<byte value="xd"/>
Merci de vérifier, si la somme ci-dessous est bien conforme à vos souhaits :<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nombre de chiffres dépasse la capacité de traitement d&apos;Ondrevo :<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTENU DE FICHIER NON CONFORME<byte value="xd"/>
<byte value="xd"/>
Le caractère &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; est non autorisé en liste de sommes.<byte value="xd"/>
<byte value="xd"/>
Voici le contenu entier de votre fichier de la liste de sommes :<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La capacité d&apos;Ondrevo est volontairement limitée à 8 chiffres + séparateur décimal.<byte value="xd"/>
<byte value="xd"/>
En cas de somme sans décimale : capacité forcée à 11 chiffres + séparateur décimal.<byte value="xd"/>
<byte value="xd"/>
Merci de vérifier, si les %1 sommes ci-dessous sont bien conformes à vos souhaits :<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTENU DE FICHIER NON CONFORME<byte value="xd"/>
<byte value="xd"/>
%1 lignes de ce fichier sont refusées :<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; : le nombre de chiffres dépasse la capacité de traitement d&apos;Ondrevo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; : le caractère &apos;%2&apos; est non autorisé en liste de sommes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTENU DE FICHIER NON CONFORME<byte value="xd"/>
<byte value="xd"/>
Ligne %1 : %2<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être importé : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisie non valide : &quot;0&quot; au début d&apos;une somme !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisie non valide : &quot;,&quot; au début d&apos;une somme !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisie incorrecte !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier texte (*.txt *.TXT)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> - Recherche mise à jour d&apos;Ondrevo, veuillez patienter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ondrevo %1 - Impression de chèques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter Ondrevo (Ctrl+Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Dossier d&apos;installation d&apos;Ondrevo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer le dossier d&apos;installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Dossier utilisateur personnel d&apos;Ondrevo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer le dossier utilisateur personnel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramètres de fonte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutraliser ou replacer les ressources sonores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diverses options       CTRL + D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermeture d&apos;Ondrevo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>             Gestion base de données d&apos;Ondrevo<byte value="xd"/>
<byte value="xd"/>
Veuillez patienter quelques secondes, fermeture en cours...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MentionPage</name>
    <message>
        <source>Noire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleue foncée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleue claire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libellé incliné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incliné de %1°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Libellé incliné </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Désactiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Apparence </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Position </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>souhaitez-vous remettre la valeur d&apos;angle d&apos;origine ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>souhaitez-vous remettre la valeur X et Y d&apos;origine ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MiniCalendar</name>
    <message>
        <source>Calendrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide du calendrier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OffsetPage</name>
    <message>
        <source>Par défaut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <source>Réglages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramètres de contrôle 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Préférences 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration de fonte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfDocument</name>
    <message>
        <source>Chèque Ondrevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le chèque a été enregistré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page d&apos;étalonnage </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la page d&apos;étalonnage du format </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> a été enregistrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune imprimante n&apos;est installée : %1 au format PDF, sur votre bureau, dans le fichier :<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune imprimante n&apos;est installée et le dossier du bureau « %1 » ne peut pas être créé : %2 au format PDF dans votre dossier utilisateur personnel d&apos;Ondrevo, dans le fichier :<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfFileCommit</name>
    <message>
        <source>Le fichier PDF « %1 » ne peut pas être écrit : aucun fichier ne peut être créé dans son dossier (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier PDF « %1 » n&apos;a pas été écrit entièrement : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier obtenu est tronqué ; vérifiez la place libre sur le disque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier PDF « %1 » ne peut pas être mis en place : %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>ce n&apos;est pas une image lisible (BMP, PNG ou JPEG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;image est trop grande (plus de 60 millions de points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas un document PDF lisible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;image JPEG est incomplète (fichier tronqué)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureTexts</name>
    <message>
        <source>Cette image ne peut être lue :<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copie de l&apos;image dans votre dossier utilisateur a échoué :<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une copie de l&apos;image de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, a été automatiquement déposée, dans votre dossier utilisateur personnel d&apos;Ondrevo, suivant ce chemin : <byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Même en cas de désinstallation d&apos;Ondrevo ; cette image sera précieusement conservée exactement au même endroit. <byte value="xd"/>
<byte value="xd"/>
Pour plus amples détails ; veuillez consulter la Foire Aux Questions d&apos;Ondrevo au n°30.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrePrintPanel</name>
    <message>
        <source>&amp;Oui, je désire imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Non, je ne désire pas imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panneau de pré-impression...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rappel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette ligne optionnelle sera automatiquement insérée dans le journal des écritures :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ne plus revoir ce panneau de pré-impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EN  CLIQUANT  SUR  LE  BOUTON  &quot;OUI&quot;,  VOUS  ACCEPTEZ  LE  RISQUE  DE  FRAUDES  A  L&apos;EFFACEMENT  D&apos;ENCRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afin de limiter ce risque, il est conseillé de consulter la question numéro 11 de la Foire Aux Questions (Clic sur F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne pas oublier... de placer un chèque correctement positionné dans votre imprimante.       </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preferences3Page</name>
    <message>
        <source> Bénéficiaire par défaut </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bénéficiaire par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer le bénéficiaire par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Activer cette option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Conversion de la somme </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taux de conversion :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monnaie convertie :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source> Libellés monétaires </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unité (singulier) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unité (pluriel) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centième (singulier) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centième (pluriel) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Préposition </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Préposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Bouton de validation </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte du bouton de validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bordure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cocher afin de retirer les bordures visibles autour du bouton de validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Spécificités </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Septante   Huitante   Nonante</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>      Editer le texte riche d&apos;entête</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclure la souche haute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperçu avant impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation d&apos;impression       CTRL + O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimantes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimantes à mémoriser pour cette session      CTRL + I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replacer le panneau de pré-impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer une page d&apos;étalonnage du format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui : l&apos;imprimer de nouveau sous le même numéro (n° %1).<byte value="xd"/>
Non : reprendre le chèque (son écriture est retirée du journal et son numéro remis).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chèque non imprimé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le chèque n&apos;a pas été envoyé de nouveau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro de page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimante mémorisée : aucune, le chèque sera enregistré au format PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un fichier PDF (aucune imprimante installée)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion du panneau de pré-impression...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
Ce panneau reviendra, lors de la prochaine impression.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>la première ligne de la somme en lettres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la deuxième ligne de la somme en lettres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la troisième ligne de la somme en lettres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le bénéficiaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le lieu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la somme en chiffres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la première ligne de la souche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la deuxième ligne de la souche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la mention inclinée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression verticale spéciale laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression horizontale basse A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignement pour souche haute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> par pouce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 par pouce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrigez le décalage %1 (« %2 », %3, soit %4 mm à cette résolution) du groupe « %5 », onglet « %6 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun décalage de ce placement ne déplace ce champ dans ce sens : corrigez la disposition du format ou choisissez un autre placement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;image n&apos;a pas pu être lue au moment de l&apos;impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression annulée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression refusée : %1 commencerait hors de la feuille, au point (%2, %3), la zone imprimable allant de (0, 0) à (%4, %5) points.<byte value="xd"/>
<byte value="xd"/>
Placement « %6 », résolution %7.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintPages</name>
    <message>
        <source>Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libellé incliné</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintPlacement</name>
    <message>
        <source>Impression horizontale (par défaut)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression verticale standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression centrale A4 via scotchage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression centrale verticale spéciale laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression verticale 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression basse A4 sur préimprimé </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>en pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus de papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>papier à mettre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bourrage de papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>porte ouverte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capot ouvert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hors ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>éteinte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus de toner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus d&apos;encre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bac à papier absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bac de sortie plein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connexion à l&apos;imprimante en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;imprimante ne répond pas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arrêtée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imprimante arrêtée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>travail arrêté par le système d&apos;impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>annulé par l&apos;utilisateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>annulé par l&apos;administrateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>annulé à l&apos;imprimante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrompu par le système d&apos;impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>document refusé par l&apos;imprimante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>document impossible à imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;imprimante « %1 » est en pause : le chèque attendra dans la file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;imprimante « %1 » est arrêtée (%2) : le chèque attendra dans la file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Imprimer quand même ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sans raison donnée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le travail %1 de l&apos;imprimante « %2 » a été annulé (%3) : le chèque n&apos;est pas imprimé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le travail %1 de l&apos;imprimante « %2 » a échoué (%3) : le chèque n&apos;est pas imprimé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le travail %1 de l&apos;imprimante « %2 » reste arrêté (%3) : le chèque n&apos;est pas imprimé.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>Paramètres avancés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramètres avancés 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revoir le recto du chèque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d&apos;axe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>du libellé incliné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les données de ces réglages de disposition </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterChoice</name>
    <message>
        <source>aucune autre imprimante n&apos;étant installée, le chèque sera enregistré au format PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le chèque sera imprimé sur l&apos;imprimante par défaut « %1 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;imprimante mémorisée %1 n&apos;existe plus sur ce système : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en position %1 de liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre imprimante en position %1 de liste est mémorisée.<byte value="xd"/>
<byte value="xd"/>
A chaque session d&apos;Ondrevo, cette imprimante<byte value="xd"/>
sera AUTOMATIQUEMENT sélectionnée.<byte value="xd"/>
<byte value="xd"/>
En quittant Ondrevo, votre imprimante par<byte value="xd"/>
défaut, sera exactement la même qu&apos;auparavant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   PRINCIPE DE FONCTIONNEMENT<byte value="xd"/>
<byte value="xd"/>
-  Cette interface gère le choix de vos imprimantes disponibles.<byte value="xd"/>
<byte value="xd"/>
-  L&apos;imprimante cochée sera utilisée pour l&apos;édition de vos chèques.<byte value="xd"/>
   Si cette imprimante n&apos;est pas celle par défaut, une fois quitté ce<byte value="xd"/>
   programme ; vous retrouverez votre imprimante par défaut.<byte value="xd"/>
<byte value="xd"/>
-  En cliquant sur le bouton &quot;Information imprimante sélectionnée&quot;,<byte value="xd"/>
   vous obtiendrez toutes les informations inhérentes à cette<byte value="xd"/>
   imprimante sélectionnée, par exemple : papier disponible ; port ; etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emplacement : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marque et modèle : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>État : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résolutions : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non communiquées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résolution d&apos;impression des chèques : %1 DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recto verso : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Papier par défaut : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimante mémorisée : %1 (%2 DPI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimante mémorisée : recherche…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le système d&apos;impression ne répond pas encore : la liste des imprimantes n&apos;est pas connue.<byte value="xd"/>
Veuillez réessayer dans un instant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimante mémorisée : %1      CTRL + I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer avec %1, le chèque d&apos;un clic sur ce bouton, ou bien du raccourci : CTRL + P</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterDialog</name>
    <message>
        <source>Choisir une imprimante...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cocher l&apos;imprimante de votre choix à mémoriser...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information pilote imprimante sélectionnée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune imprimante n&apos;est installée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les réglages des imprimantes du système ne peuvent pas être ouverts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintersCommand</name>
    <message>
        <source>  imprimantes      liste les imprimantes du système, « * » devant celle par défaut
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ondrevo-cli imprimantes : option inconnue « %1 ».
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPageDevice</name>
    <message>
        <source>Aucune imprimante par défaut n&apos;est définie sur ce système.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;imprimante « %1 » est introuvable sur ce système.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;imprimante « %1 » n&apos;est pas utilisable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier PDF « %1 » ne peut pas être créé : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune impression n&apos;est en cours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le moteur PDF n&apos;a pas pu ouvrir son fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier PDF « %1 » ne peut pas être écrit : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;imprimante « %1 » a refusé l&apos;impression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;impression a échoué en cours de travail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune page n&apos;a été imprimée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La page ne peut pas être préparée pour l&apos;imprimante « %1 » : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La page ne peut pas être préparée pour l&apos;imprimante « %1 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le système d&apos;impression a refusé le travail pour l&apos;imprimante « %1 » : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;image est trop grande pour être chargée (%1 × %2 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas une image dans un format connu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;image est endommagée et ne peut pas être chargée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;image est vide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPrinterSystem</name>
    <message>
        <source>prête</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en cours d&apos;impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>travail interrompu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en erreur ou arrêtée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>introuvable sur ce système</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>&amp;Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordListTexts</name>
    <message>
        <source>Liste de paiements récurrents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bénéficiaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir cet
enregistrement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter cet
enregistrement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer cet
enregistrement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affectation directe de l&apos;enregistrement choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ondrevo et la liste de paiements...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  PRINCIPE FONCTIONNEMENT ONGLET CHOISIR<byte value="xd"/>
<byte value="xd"/>
  Afin de permettre d&apos;affecter directement les champs ici visibles,<byte value="xd"/>
  après sélection et choix ; d&apos;affecter ces champs vers les champs<byte value="xd"/>
  idoines de l&apos;interface recto du chèque :<byte value="xd"/>
<byte value="xd"/>
- Cliquer sur le premier champ de saisie coloré (zone &quot;Titre&quot;).<byte value="xd"/>
<byte value="xd"/>
- Choisir en cliquant sur l&apos;enregistrement destiné à être affecté.<byte value="xd"/>
<byte value="xd"/>
- Le bouton &quot;Ajouter cet enregistrement&quot; deviendra alors visible.<byte value="xd"/>
<byte value="xd"/>
- Un clic sur ce dernier affectera directement cet enregistrement,<byte value="xd"/>
   vers les champs idoines de l&apos;interface principale.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
NOTA :<byte value="xd"/>
Si la case à cocher du dessous est cochée : l&apos;affectation est directe.<byte value="xd"/>
Vous pouvez également utiliser les flèches de votre clavier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   PRINCIPE FONCTIONNEMENT ONGLET AJOUTER<byte value="xd"/>
<byte value="xd"/>
-  Remplir correctement les trois champs :<byte value="xd"/>
    1.  Le premier champ doit comporter le titre de cette ligne.<byte value="xd"/>
    2.  Le deuxième champ doit comporter le libellé du bénéficiaire.<byte value="xd"/>
    3.  Le troisième champ doit comporter la somme correspondante.<byte value="xd"/>
<byte value="xd"/>
-  Le bouton &quot;Ajouter cet enregistrement&quot; deviendra alors visible.<byte value="xd"/>
<byte value="xd"/>
-  Un clic sur ce dernier ajoutera directement cet enregistrement.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
NOTA :<byte value="xd"/>
Vous pouvez passer de champ en champ via un &quot;Enter&quot;.<byte value="xd"/>
Vous pouvez également utiliser les flèches de votre clavier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  PRINCIPE FONCTIONNEMENT ONGLET SUPPRIMER<byte value="xd"/>
<byte value="xd"/>
- Cliquer sur le premier champ de saisie coloré (zone &quot;Titre&quot;).<byte value="xd"/>
<byte value="xd"/>
- Choisir en cliquant sur l&apos;enregistrement destiné à être supprimé.<byte value="xd"/>
<byte value="xd"/>
- Le bouton &quot;Supprimer cet enregistrement&quot; deviendra alors visible.<byte value="xd"/>
<byte value="xd"/>
- Un clic sur ce dernier supprimera l&apos;enregistrement affiché.<byte value="xd"/>
   (Il vous en sera demandé confirmation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des profils d&apos;encaissement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom du profil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titulaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro de compte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir ce profil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter ce profil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer ce profil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affectation directe du profil choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ondrevo et la liste des profils...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  PRINCIPE FONCTIONNEMENT ONGLET CHOISIR<byte value="xd"/>
<byte value="xd"/>
  Afin de permettre d&apos;affecter directement le profil souhaité,<byte value="xd"/>
  après sélection et choix ; d&apos;affecter ce profil vers les champs<byte value="xd"/>
  idoines de l&apos;interface du dos de chèque :<byte value="xd"/>
<byte value="xd"/>
- Cliquer sur le premier champ de saisie coloré (zone &quot;Nom du profil&quot;).<byte value="xd"/>
<byte value="xd"/>
- Choisir en cliquant sur le profil destiné à être affecté.<byte value="xd"/>
<byte value="xd"/>
- Le bouton &quot;Ajouter ce profil&quot; deviendra alors visible.<byte value="xd"/>
<byte value="xd"/>
- Un clic sur ce dernier affectera directement ce profil,<byte value="xd"/>
   vers les champs idoines du dos de chèque.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
NOTA :<byte value="xd"/>
Si la case à cocher du dessous est cochée : l&apos;affectation est directe.<byte value="xd"/>
Vous pouvez également utiliser les flèches de votre clavier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   PRINCIPE FONCTIONNEMENT ONGLET AJOUTER<byte value="xd"/>
<byte value="xd"/>
-  Remplir correctement les trois champs :<byte value="xd"/>
    1.  Le premier champ doit comporter le titre de ce profil.<byte value="xd"/>
    2.  Le deuxième champ doit comporter le nom du titulaire.<byte value="xd"/>
    3.  Le troisième champ doit comporter le numéro de compte.<byte value="xd"/>
<byte value="xd"/>
-  Le bouton &quot;Ajouter ce profil&quot; deviendra alors visible.<byte value="xd"/>
<byte value="xd"/>
-  Un clic sur ce dernier enregistrera directement ce profil.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
NOTA :<byte value="xd"/>
Vous pouvez passer de champ en champ via un &quot;Enter&quot;.<byte value="xd"/>
Vous pouvez également utiliser les flèches de votre clavier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  PRINCIPE FONCTIONNEMENT ONGLET SUPPRIMER<byte value="xd"/>
<byte value="xd"/>
- Cliquer sur le premier champ de saisie coloré (zone &quot;Nom du profil&quot;).<byte value="xd"/>
<byte value="xd"/>
- Choisir en cliquant sur le profil destiné à être supprimé.<byte value="xd"/>
<byte value="xd"/>
- Le bouton &quot;Supprimer ce profil&quot; deviendra alors visible.<byte value="xd"/>
<byte value="xd"/>
- Un clic sur ce dernier supprimera le profil affiché.<byte value="xd"/>
   (Il vous en sera demandé confirmation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> DEMANDE DE CONFIRMATION<byte value="xd"/>
<byte value="xd"/>
 Vous venez de choisir la ligne &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot; à effacer.<byte value="xd"/>
<byte value="xd"/>
 VALIDEZ-VOUS CE CHOIX ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il faut remplir les trois Edit !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ondrevo et sa liste de paiements récurrents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONNÉES MANQUANTES<byte value="xd"/>
<byte value="xd"/>
Il est indispensable que les TROIS champs soient renseignés !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer l&apos;enregistrement d&apos;une ligne...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordListWindow</name>
    <message>
        <source>Choisir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le champ « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreWindow</name>
    <message>
        <source>Consultation d&apos;un fichier de sauvegarde...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   PRINCIPE DE FONCTIONNEMENT<byte value="xd"/>
<byte value="xd"/>
1. Choisissez le fichier de sauvegarde souhaité, à être restauré.<byte value="xd"/>
<byte value="xd"/>
2. Maintenez un clic gauche dessus, à l&apos;aide de  votre souris.<byte value="xd"/>
    En même temps : déplacer ce fichier, jusqu&apos;en zone jaune.<byte value="xd"/>
    A ce moment précis ; relâcher le doigt du clic gauche.<byte value="xd"/>
    (Ou bien : double-cliquez sur ce fichier, ou cliquez sur &quot;Choisir ce fichier&quot;.)<byte value="xd"/>
<byte value="xd"/>
3. Son chemin entier sera alors inscrit en cette zone jaune.<byte value="xd"/>
<byte value="xd"/>
4. Vérifiez que cela correspond effectivement à votre choix.<byte value="xd"/>
    Sinon, n&apos;hésitez pas et recommencez cette manipulation.<byte value="xd"/>
<byte value="xd"/>
5. Enfin, cliquez sur le bouton de validation situé tout au bas.<byte value="xd"/>
<byte value="xd"/>
-  Le fichier choisi ne sera pas supprimé ; il restera toujours présent.<byte value="xd"/>
<byte value="xd"/>
-  Le nom du fichier sera mémorisé et visible en haut de cette interface.<byte value="xd"/>
   (Un petit clignotant indiquera cette information)<byte value="xd"/>
<byte value="xd"/>
-  Cette option de sauvegarde, peut recevoir un nombre illimité de<byte value="xd"/>
    fichiers, toujours disponibles à être restaurés automatiquement.<byte value="xd"/>
<byte value="xd"/>
-  Vous pouvez, à l&apos;aide d&apos;un clic droite ; renommer ou bien<byte value="xd"/>
    effacer un fichier, sous cette même interface de restauration.<byte value="xd"/>
<byte value="xd"/>
-  Lors d&apos;une prochaine sauvegarde ; ce numéro de fichier sera recréé.<byte value="xd"/>
<byte value="xd"/>
-  ATTENTION : ne surtout pas changer l&apos;extension &quot;.bak&quot; !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restauration non exclusive...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion de la restauration de fichiers de configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effectuez un glissé-déposé du fichier de votre choix, dans la zone jaune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichiers de sauvegarde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renommer ce fichier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer ce fichier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir ce fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inscrire en zone jaune le fichier sélectionné (ou double-cliquez dessus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consulter  les propriétés de ce fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouverture et lecture de ce fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation de la restauration du fichier choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide de cette interface de restauration à choix multiple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier restauré en cours : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &lt; Non affecté&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier suivant est introuvable :<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propriétés de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom : %1<byte value="xd"/>
Dossier : %2<byte value="xd"/>
Taille : %3 %4<byte value="xd"/>
Modifié le : %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>octet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>octets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d MMMM yyyy &apos;à&apos; HH:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  MISE EN GARDE<byte value="xd"/>
<byte value="xd"/>
  Toute modification apportée à ce fichier &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;, peut<byte value="xd"/>
  nuire gravement, au bon fonctionnement d&apos;Ondrevo.<byte value="xd"/>
<byte value="xd"/>
  Vous pouvez consulter ce fichier, mais sans le modifier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (lecture seule).txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot; n&apos;a pas pu être lu : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau nom du fichier &quot;%1&quot; :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot; n&apos;a pas été renommé : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Désirez-vous vraiment supprimer le fichier &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot; n&apos;a pas été supprimé : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoadDesk</name>
    <message>
        <source>la somme « %1 » est refusée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>ce fichier n&apos;est pas au format RTF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier RTF est incomplet (tronqué)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier RTF imbrique plus de %1 groupes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le texte du fichier RTF dépasse %1 caractères</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeriesCheck</name>
    <message>
        <source>la marque de commentaire &quot;//&quot; n&apos;est permise qu&apos;au-dessous de la balise &quot;&lt;/END&gt;&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la balise &quot;&lt;START&gt;&quot; est absente des huit premières lignes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la balise &quot;&lt;/END&gt;&quot; se trouve avant la balise &quot;&lt;START&gt;&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune ligne de chèque entre &quot;&lt;START&gt;&quot; et &quot;&lt;/END&gt;&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la ligne</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeriesCommand</name>
    <message>
        <source>indiquez le fichier de série.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>indiquez soit --verifier, soit --pdf SORTIE.pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option --format manquante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le lieu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne %1 : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 dans le fichier PDF « %3 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imprimé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imprimés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  serie FICHIER --verifier [--format ID]
                   vérifie tout le fichier de série comme avant une impression directe
                   et affiche chaque ligne refusée avec son numéro et sa raison ;
                   avec --format, vérifie aussi que chaque somme tient dans les lignes
                   Statut : 0 fichier correct ; 2 ligne refusée ou fichier illisible
  serie FICHIER --format ID [--lieu L] [--date D] [--placement P] [--souche]
         [--resolution DPI] --pdf SORTIE.pdf
                   écrit chaque chèque de la série sur une page d&apos;un même fichier PDF,
                   après la même vérification ; rien n&apos;est inscrit au journal et les
                   numéros de chèque ne changent pas. Lieu et date : ceux de vos
                   réglages et d&apos;aujourd&apos;hui par défaut ; autres options comme « cheque »
                   Statut : 0 imprimé ; 1 impression en échec ; 2 fichier refusé
                   (aucun PDF n&apos;est écrit) ou arguments refusés
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisation : ondrevo-cli serie FICHIER [options]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier refusé, aucun PDF n&apos;est écrit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ondrevo-cli serie : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier « %1 » n&apos;existe pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier de série « %1 » correct : %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeriesCommands</name>
    <message>
        <source>Module de séries automatiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chèque n° %1 (%2, %3) : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un chèque précédent de la série n&apos;a pas été imprimé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> La série est arrêtée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeriesConfirmation</name>
    <message>
        <source>Lancer une série automatique de chèques...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette ligne optionnelle sera automatiquement insérée dans le journal des écritures pour toute cette série de chèques :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EN  CLIQUANT  SUR  LE  BOUTON  &quot;OUI&quot;,  VOUS  ACCEPTEZ  LE  RISQUE  DE  FRAUDES  A  L&apos;EFFACEMENT  D&apos;ENCRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afin de limiter ce risque, il est conseillé de consulter la question numéro 11 de la Foire Aux Questions (Clic sur F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne pas oublier... de placer des chèques correctement positionnés dans votre imprimante.       </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeriesFile</name>
    <message>
        <source>Le fichier de série « %1 » ne peut pas être lu : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier de série « %1 » a changé depuis sa vérification.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeriesProblem</name>
    <message>
        <source>Fichier : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1 : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeriesRun</name>
    <message>
        <source>AUCUN CHÈQUE N&apos;EST IMPRIMÉ : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Séquence en pause...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Séquence stoppée...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur détectée...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Séquence d&apos;impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     en cours...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Séquence de débuggage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    en cours...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression en cours du chèque numéro </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Débuggage en cours du chèque numéro </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sur </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeriesTexts</name>
    <message>
        <source>chèque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chèques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR DÉTECTÉE DANS LE FICHIER TEXTE...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR DE CHEMIN...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce fichier n&apos;existe plus ou a été déplacé !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LA STRUCTURE DE CE FICHIER EST INVALIDE !<byte value="xd"/>
<byte value="xd"/>
  Pour modèle de syntaxe correcte :<byte value="xd"/>
- veuillez ouvrir le fichier modéle nommé &quot;Serie_Auto&quot; en référence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BALISE FERMANTE &quot;&lt;/END&gt;&quot; INTROUVABLE !<byte value="xd"/>
<byte value="xd"/>
  Veuillez vérifier :<byte value="xd"/>
- s&apos;il n&apos;existe pas d&apos;espaces entre les lignes du script de ce fichier<byte value="xd"/>
- si la balise &quot;&lt;/END&gt;&quot; est présente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BALISE FERMANTE &quot;&lt;/END&gt;&quot; EN EMPLACEMENT DOUTEUX...<byte value="xd"/>
<byte value="xd"/>
  Veuillez vérifier :<byte value="xd"/>
- si la marque de commentaire &quot;//&quot; est bien AU DESSOUS de la balise &lt;/END&gt;<byte value="xd"/>
- s&apos;il existe bien la balise &lt;/END&gt; dans le script de ce fichier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STRUCTURE INVALIDE DÉTECTÉE DANS CETTE LIGNE DE FICHIER :<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
-  Veuillez consulter le fichier modèle nommé &quot;Serie_Auto&quot; en référence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  La balise &quot;&lt;BEN&gt;&quot; ouvrante est absente !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  La balise &quot;&lt;/BEN&gt;&quot; fermante est absente !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  La balise &quot;&lt;SOM&gt;&quot; ouvrante est absente !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  La balise &quot;&lt;/SOM&gt;&quot; fermante est absente !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  La balise &quot;&lt;PRINT&gt;&quot; en clôture de ligne est absente !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Il manque le signe &quot;/&quot; dans la balise &quot;&lt;/END&gt;&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Il manque la balise &quot;&lt;/END&gt;&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Il existe une erreur de syntaxe au niveau de l&apos;ajout du signe &quot;&gt;&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Il existe une erreur de syntaxe au niveau de l&apos;ajout du signe &quot;&lt;&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Il manque dans cette ligne la première balise &quot;&lt;BEN&gt;&quot; ouvrante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Il manque dans cette ligne la deuxième balise &quot;&lt;/BEN&gt;&quot; fermante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Il manque dans cette ligne la troisième balise &quot;&lt;SOM&gt;&quot; ouvrante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Il manque dans cette ligne la quatrième balise &quot;&lt;/SOM&gt;&quot; fermante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Il manque la cinquième balise &quot;&lt;PRINT&gt;&quot; de clôture de ligne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Cette ligne ne porte aucune des balises &quot;&lt;BEN&gt;&quot;, &quot;&lt;/BEN&gt;&quot;, &quot;&lt;SOM&gt;&quot; et &quot;&lt;/SOM&gt;&quot; : elle n&apos;est pas un chèque.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    référence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Nombre de DÉCIMALES entre balises &quot;&lt;SOM&gt;&lt;/SOM&gt;&quot; supérieur à</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Il existe au moins une LETTRE non autorisée entre les balises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Il existe un POINT DÉCIMAL non autorisé entre les balises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>référence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Il existe le CHIFFRE &quot;0&quot; non autorisé au début entre les balises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Il existe une virgule non autorisée au DÉBUT entre les balises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Il existe au moins DEUX VIRGULES entre les balises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    deux !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    trois !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-  Veuillez consulter le fichier modèle nommé &quot;Serie_Auto&quot; en<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer le mode de débuggage rapide ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE DEBUG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE IMPRESSION DIRECTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un simple clic sur le bouton &quot;OK&quot; de cette boite,<byte value="xd"/>
continuera cette série de chèques.<byte value="xd"/>
<byte value="xd"/>
Cliquez seulement lorsque vous le souhaiterez...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause en cours d&apos;impression...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Félicitations !<byte value="xd"/>
<byte value="xd"/>
Mode débug terminé avec succès simulant l&apos;impression de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion terminée de l&apos;impression de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer automatiquement une série de chèques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Débuggage rapide d&apos;une série de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer automatiquement une série de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUCUN CHÈQUE N&apos;EST IMPRIMÉ : le fichier a été vérifié en entier avant l&apos;impression, et ces lignes sont refusées :<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Corrigez-les, puis relancez la série.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec de l&apos;impression du chèque numéro %1 sur %2 : série arrêtée à ce chèque.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chèque numéro %1 sur %2 refusé à la conversion : série arrêtée à ce chèque.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucun format bancaire n&apos;est choisi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le lieu du chèque est vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la date du chèque est vide.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>Mode séries automatiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier texte (*.txt *.TXT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier de la série</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chercher...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bénéficiaire en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somme en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chèques traités :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avancement de la série</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode débug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode direct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopper la série</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUCUN CHEMIN DE FICHIER N&apos;EST ENCORE INDIQUÉ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Il faut auparavant réaliser les manipulations suivantes :<byte value="xd"/>
<byte value="xd"/>
  -  Clic sur le bouton juste à côté &quot;Chercher...&quot;<byte value="xd"/>
  -  Sélectionner le fichier spécifique souhaité.<byte value="xd"/>
  -  Enfin, revenir sur ce bouton &quot;Editer...&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veuillez patienter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module Séries Automatiques d&apos;Ondrevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINCIPE DE FONCTIONNEMENT<byte value="xd"/>
<byte value="xd"/>
En tout premier, il est conseillé de cliquer sur le bouton &quot;Chercher...&quot; afin d&apos;ouvrir le fichier en texte pur d&apos;exemple nommé Serie_Auto.TXT.<byte value="xd"/>
Le consulter via un clic sur le bouton &quot;Editer...&quot; afin de bien assimiler ce principe de &quot;programmation&quot; spécifique fort simple ; reposant seulement sur l&apos;utilisation de sept balises.<byte value="xd"/>
<byte value="xd"/>
Lorsque le fichier Serie_Auto est ouvert, de cliquer sur de bouton &quot;Mode Debug&quot;. Ce mode N&apos;IMPRIME PAS, il ANALYSE tout le contenu syntaxique des lignes &quot;programmées&quot;, et signale toute erreur de syntaxe afin d&apos;effectuer la correction.<byte value="xd"/>
<byte value="xd"/>
Ensuite, après création de votre propre fichier texte &quot;programmé&quot;, seulement si aucune erreur n&apos;est détectée et signalée en &quot;Débug&quot; ; un clic sur le bouton &quot;Mode direct&quot; d&apos;impression, lancera votre série automatique de chèques à imprimer.<byte value="xd"/>
<byte value="xd"/>
De cette façon, pous pourrez réaliser autant de fichiers textes, que de séries à imprimer. En ayant AUPARAVANT par précaution, lancé le &quot;Mode débug&quot; évitant ainsi toute erreur, lors de la phase effective d&apos;impression...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsBackups</name>
    <message>
        <source>ce fichier n&apos;est pas un fichier de réglages d&apos;Ondrevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dossier ne peut pas être créé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce nom de fichier n&apos;est pas permis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Le fichier de réglages &quot;%1&quot; n&apos;a pas pu être lu : %2.<byte value="xd"/>
Ondrevo utilise les réglages par défaut et laisse ce fichier tel quel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier de réglages &quot;%1&quot; : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, il est laissé tel quel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShellTexts</name>
    <message>
        <source>Le fichier suivant n&apos;a pas pu être ouvert :<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Aucun programme permettant de l&apos;ouvrir n&apos;a été trouvé.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignaturePage</name>
    <message>
        <source>Erreur...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir image signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cette signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>;;Autres images (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer la signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Position de la signature </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Amplitude </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réglage amplitude signature : 5 représente le rapport 1/1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouverture d&apos;une image signature...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMAGE SIGNATURE ABSENTE !<byte value="xd"/>
<byte value="xd"/>
L&apos;image de la signature doit être auparavant ouverte et visible...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOUHAITEZ-VOUS REMETTRE LA VALEUR X ET Y D&apos;ORIGINE ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOUHAITEZ-VOUS REMETTRE LA VALEUR D&apos;AMPLITUDE D&apos;ORIGINE ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Le skin &quot;%1&quot; est introuvable.<byte value="xd"/>
<byte value="xd"/>
Ondrevo garde son apparence par défaut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le skin &quot;%1&quot; n&apos;a pas pu être lu : %2.<byte value="xd"/>
<byte value="xd"/>
Ondrevo garde son apparence par défaut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier &quot;%1&quot; n&apos;est pas un skin d&apos;Ondrevo (une feuille de style Qt).<byte value="xd"/>
<byte value="xd"/>
Ondrevo garde son apparence par défaut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le skin &quot;%1&quot; nomme une image qui ne peut être lue, %2.<byte value="xd"/>
<byte value="xd"/>
Ondrevo garde son apparence par défaut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Ce skin est mis de côté : il ne sera plus appliqué, même au prochain démarrage. Choisissez un autre skin par &quot;Changer de skin&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun skin n&apos;est choisi : choisissez-en un par &quot;Changer de skin&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changer le skin d&apos;Ondrevo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Habillage et skins...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StubPanel</name>
    <message>
        <source>Souche, ligne 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souche, ligne 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide sur la souche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauteur (mm) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclure la souche supérieure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclure la souche supérieure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> PERMETTRE DE<byte value="xd"/>
<byte value="xd"/>
-  Régler et mémoriser la hauteur de la souche supérieure entre<byte value="xd"/>
    14 et 20 millimètres.<byte value="xd"/>
<byte value="xd"/>
-  Décaler les champs d&apos;impression du chèque, inhérents à<byte value="xd"/>
    cette souche.<byte value="xd"/>
<byte value="xd"/>
-  Possibilité d&apos;éditer en cette souche ; jusqu&apos;à deux lignes de texte...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>Astuce du jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suivant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipsOfTheDay</name>
    <message>
        <source>La touche Entrée valide la somme saisie en chiffres : Ondrevo l&apos;écrit aussitôt en lettres sur le chèque.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le point tapé dans la somme devient une virgule : le séparateur décimal est toujours la virgule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le bouton gomme à droite de la somme la remet à zéro ; avec l&apos;option « Zones de reset » des Paramètres de contrôle, il efface aussi le bénéficiaire et la souche.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+B ouvre le menu des formats bancaires sous votre curseur : 28 formats sont prévus, dont deux « Adaptable » à régler vous-même.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D ouvre le menu des diverses options sous votre curseur, où que soit le clavier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O ouvre le menu de l&apos;orientation d&apos;impression : six façons de poser le chèque sur la feuille.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I ouvre le choix de l&apos;imprimante à mémoriser ; sans imprimante, le chèque s&apos;imprime dans un fichier PDF sur le Bureau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P imprime le chèque dès que la somme est validée et que le bénéficiaire, le lieu et la date sont remplis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2 retourne le chèque pour en préparer le dos ; F3 revient au recto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dos du chèque reçoit quatre lignes d&apos;endossement et deux logos, et s&apos;imprime jusqu&apos;à 99 fois.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1 ouvre la Foire Aux Questions dans votre navigateur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q ferme Ondrevo, comme la touche Échap dans la somme, le bénéficiaire, le lieu ou la date ; vos réglages sont enregistrés à la fermeture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le menu « Réglage des champs d&apos;impression » ouvre le volet où chaque position du format en cours se règle au millimètre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« Imprimer une page d&apos;étalonnage du format » montre sur une feuille blanche où tombera chaque champ, avant d&apos;user un vrai chèque.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chaque format garde ses comptes et leurs prochains numéros de chèques : menu « Numéros de comptes et de chèques... ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le journal des écritures garde chaque chèque imprimé ; il s&apos;active dans les Paramètres de contrôle et s&apos;exporte en CSV sur le Bureau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un clic droit sur le chèque ouvre les listes de bénéficiaires et de sommes : voir, ajouter, gérer, importer ou vider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un bénéficiaire par défaut se règle dans « Préférences 3 » : il remplit le champ à chaque nouveau chèque.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La ligne de conversion montre la somme dans une autre monnaie, au taux que vous choisissez dans « Préférences 3 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les noms de la monnaie et de ses centièmes se changent dans « Préférences... » : dollars, francs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;option « Spécificités » des Préférences écrit septante et nonante, à la belge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les Paramètres de contrôle offrent trois décimales, ou le refus des décimales.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La somme en lettres s&apos;écrit en capitales ou en minuscules, au choix, dans les Paramètres de fonte, comme la fonte et les tailles des champs imprimés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« Inclure la souche haute » imprime au-dessus du chèque une souche pour vos notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La signature peut s&apos;imprimer à partir d&apos;une image BMP, à la place et à l&apos;échelle que vous réglez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« Libellé incliné » imprime en travers du chèque une mention comme « CHÈQUE ANNULÉ ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le mini-calendrier et la semaine courante se trouvent dans le menu des options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les sept raccourcis bancaires de la barre d&apos;outils passent d&apos;un clic au format choisi, avec l&apos;image de votre choix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les deux formats « Adaptable » portent le nom que vous leur donnez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En « Impression basse A4 sur préimprimé », une en-tête en texte riche s&apos;imprime en haut de la feuille.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le panneau de pré-impression confirme chaque impression ; il se replace par le menu des options quand vous l&apos;avez écarté.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;affichage géant montre la somme en très grands chiffres dans une fenêtre flottante que vous placez où vous voulez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;onglet « Affichage géant » règle la fonte, la couleur et la transparence de l&apos;afficheur, ou le désactive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« Habillage et skins » change l&apos;apparence de toutes les fenêtres, ou la retire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les couleurs du fond du chèque et de son cadre se personnalisent dans « Habillage et skins ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« Neutraliser ou replacer les ressources sonores » coupe ou rend tous les sons d&apos;Ondrevo d&apos;un seul clic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les boutons « Installation » et « Utilisateur » de la barre d&apos;outils montrent leur dossier ; un clic droit l&apos;ouvre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous vos réglages sont dans le fichier « Tesmar.ini » de votre dossier utilisateur personnel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« Aperçu avant impression », dans le menu des options, montre la page du chèque telle qu&apos;elle sortira de l&apos;imprimante.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« Imprimer le gabarit d&apos;impression centrale » aide à poser le chèque au centre d&apos;une feuille A4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le sous-menu « Format date » des options offre quatre écritures de la date, comme « 14 mai 2007 » ou « 14/05/2007 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« Coller la somme en lettres dans le presse-papiers » vous la laisse pour un courrier ou un tableur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un clic sur la ligne de conversion ouvre directement ses réglages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un clic sur l&apos;affichage géant ouvre ou referme l&apos;onglet de ses réglages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette astuce revient quand vous le voulez par un clic droit sur le chèque, entrée « Astuce du jour ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astuce du jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savez-vous que...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revoir au prochain lancement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolBarOverflow</name>
    <message>
        <source>Autres outils</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UntrustedInput</name>
    <message>
        <source>option inconnue « %1 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;option %1 est donnée deux fois.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;option %1 attend une valeur.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateCommands</name>
    <message>
        <source> Nouvelle version disponible </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Découvrir les nouvelles options disponibles de cette mise à jour...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateVersionDialog</name>
    <message>
        <source>Une nouvelle version d&apos;Ondrevo est disponible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quoi de neuf :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je mets à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je mets directement à jour cette nouvelle version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus tard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je téléchargerais peut-être plus tard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Étapes de mises à jour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le navigateur n&apos;a pas pu ouvrir la page de téléchargement :<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Vous pouvez la recopier dans votre navigateur.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source> - Mode non connecté...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Votre version est à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Nouvelle version disponible !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service de mises à jour </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Le bouton &quot;Je mets à jour&quot; ouvre la page de téléchargement dans votre navigateur ; Ondrevo reste ouvert.

L&apos;auteur vous souhaite un agréable usage d&apos;Ondrevo,
L&apos;auteur d&apos;Ondrevo
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordsCommand</name>
    <message>
        <source>  lettres [options] [MONTANT...]
                   écrit chaque montant en toutes lettres, une ligne par montant
                   (sans MONTANT : un montant par ligne sur l&apos;entrée standard)
    --belge            variante belge et suisse (septante, huitante, nonante)
    --trois-decimales  forcer à trois décimales
    --sans-decimales   refuser les décimales
    --minuscules       en minuscules, la première lettre en majuscule
                   Libellés, préposition et autres choix : ceux de vos réglages.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ondrevo-cli lettres : --trois-decimales et --sans-decimales s&apos;excluent.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisation : ondrevo-cli lettres [options] [MONTANT...]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ondrevo-cli lettres : option inconnue « %1 ».
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ondrevo-cli lettres : ligne %1 refusée : plus de %2 caractères.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordsOutput</name>
    <message>
        <source>ondrevo-cli lettres : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
