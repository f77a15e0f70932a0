#include "ui/main/OptionsPanel.h"

#include "ui/widgets/FieldEdit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QFontComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QLineEdit *limitedEdit(int maxLength, const char *name) {
  auto *edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaxLength(maxLength);
  edit->setMaximumWidth(160);
  return edit;
}

QPushButton *defaultButton(const char *name) {
  auto *button = new QPushButton(QStringLiteral("Libellé par défaut"));
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

ControlPage::ControlPage(QWidget *parent) : QWidget(parent) {
  auto *layout = new QVBoxLayout(this);
  cb3decimal = new QCheckBox(QStringLiteral("Forcer à trois décimales"));
  cb3decimal->setObjectName(QStringLiteral("cb3decimal"));
  cbNoDecimal = new QCheckBox(QStringLiteral("Refuser les décimales"));
  cbNoDecimal->setObjectName(QStringLiteral("cbNoDecimal"));
  cbReset = new QCheckBox(QStringLiteral("Zones de reset"));
  cbReset->setObjectName(QStringLiteral("cbReset"));
  cbReset->setToolTip(QStringLiteral(
      "Effacer la somme ou le bénéficiaire efface aussi la somme, le bénéficiaire, les lignes en lettres et la souche"));
  lblFormatPrint = new QLabel;
  lblFormatPrint->setObjectName(QStringLiteral("lblFormatPrint"));
  for (QWidget *w : {static_cast<QWidget *>(cb3decimal), static_cast<QWidget *>(cbNoDecimal),
                     static_cast<QWidget *>(cbReset), static_cast<QWidget *>(lblFormatPrint)}) {
    layout->addWidget(w);
  }
  auto *journal = new QHBoxLayout;
  CheckBoxJournalUnique = new QCheckBox(QStringLiteral(" Journal unique"));
  CheckBoxJournalUnique->setObjectName(QStringLiteral("CheckBoxJournalUnique"));
  BtnJournal = new QPushButton(QStringLiteral("Aller dans le journal..."));
  BtnJournal->setObjectName(QStringLiteral("BtnJournal"));
  BtnJournalDirect = new QPushButton(QStringLiteral("Consulter le journal"));
  BtnJournalDirect->setObjectName(QStringLiteral("BtnJournalDirect"));
  BtnJournalDirect->setToolTip(QStringLiteral(
      "Consulter directement le journal des écritures, sur le format de chèques en cours..."));
  journal->addWidget(CheckBoxJournalUnique);
  journal->addWidget(BtnJournal);
  journal->addWidget(BtnJournalDirect);
  journal->addStretch();
  layout->addLayout(journal);
  layout->addStretch();
}

PreferencesPage::PreferencesPage(QWidget *parent) : QWidget(parent) {
  auto *layout = new QHBoxLayout(this);

  auto *labels = new QGroupBox(QStringLiteral(" Libellés monétaires "));
  auto *form = new QFormLayout(labels);
  EditUnite = limitedEdit(20, "EditUnite");
  EditUnites = limitedEdit(20, "EditUnites");
  EditCentime = limitedEdit(20, "EditCentime");
  EditCentimes = limitedEdit(20, "EditCentimes");
  form->addRow(QStringLiteral("Unité (singulier) :"), EditUnite);
  form->addRow(QStringLiteral("Unité (pluriel) :"), EditUnites);
  form->addRow(QStringLiteral("Centième (singulier) :"), EditCentime);
  form->addRow(QStringLiteral("Centième (pluriel) :"), EditCentimes);
  BtnLabelsDefaut = defaultButton("BtnLabelsDefaut");
  form->addRow(BtnLabelsDefaut);
  layout->addWidget(labels);

  auto *right = new QVBoxLayout;
  auto *prep = new QGroupBox(QStringLiteral(" Préposition "));
  auto *prepLayout = new QHBoxLayout(prep);
  EditPreposition = limitedEdit(3, "EditPreposition");
  prepLayout->addWidget(EditPreposition);
  BtnPrepositionDefaut = defaultButton("BtnPrepositionDefaut");
  prepLayout->addWidget(BtnPrepositionDefaut);
  right->addWidget(prep);

  auto *valider = new QGroupBox(QStringLiteral(" Bouton de validation "));
  auto *validerLayout = new QHBoxLayout(valider);
  EditEuro2 = limitedEdit(10, "EditEuro2");
  cbFrameBtn = new QCheckBox(QStringLiteral("Bordure"));
  cbFrameBtn->setObjectName(QStringLiteral("cbFrameBtn"));
  cbFrameBtn->setToolTip(
      QStringLiteral("A cocher afin de retirer les bordures visibles autour du bouton de validation"));
  BtnValiderDefaut = defaultButton("BtnValiderDefaut");
  validerLayout->addWidget(EditEuro2);
  validerLayout->addWidget(cbFrameBtn);
  validerLayout->addWidget(BtnValiderDefaut);
  right->addWidget(valider);

  auto *variant = new QGroupBox(QStringLiteral(" Spécificités "));
  auto *variantLayout = new QHBoxLayout(variant);
  cbSeptante = new QCheckBox(QStringLiteral("Spécificités"));
  cbSeptante->setObjectName(QStringLiteral("cbSeptante"));
  variantLayout->addWidget(cbSeptante);
  variantLayout->addWidget(new QLabel(QStringLiteral("Septante   Huitante   Nonante")));
  right->addWidget(variant);
  right->addStretch();
  layout->addLayout(right);
}

Preferences3Page::Preferences3Page(QWidget *parent) : QWidget(parent) {
  auto *box = new QGroupBox(QStringLiteral(" Conversion de la somme "), this);
  auto *outer = new QVBoxLayout(this);
  outer->addWidget(box);
  auto *form = new QFormLayout(box);
  EditSaisieValeurConversion = new FieldEdit;
  EditSaisieValeurConversion->setObjectName(QStringLiteral("EditSaisieValeurConversion"));
  EditSaisieValeurConversion->setMaxLength(20);
  EditSaisieValeurConversion->setMaximumWidth(160);
  EditSaisieMonnaieConvertie = limitedEdit(20, "EditSaisieMonnaieConvertie");
  CheckBoxConversion = new QCheckBox(QStringLiteral(" Ne pas afficher cette conversion "));
  CheckBoxConversion->setObjectName(QStringLiteral("CheckBoxConversion"));
  BtnConversionDefaut = new QPushButton(QStringLiteral("Conversion par défaut"));
  BtnConversionDefaut->setObjectName(QStringLiteral("BtnConversionDefaut"));
  form->addRow(QStringLiteral("Taux de conversion :"), EditSaisieValeurConversion);
  form->addRow(QStringLiteral("Monnaie convertie :"), EditSaisieMonnaieConvertie);
  form->addRow(CheckBoxConversion);
  form->addRow(BtnConversionDefaut);
  outer->addStretch();
}

Control2Page::Control2Page(QWidget *parent) : QWidget(parent) {
  auto *layout = new QHBoxLayout(this);
  auto *lengths = new QGroupBox(QStringLiteral(" Longueurs mesurées "));
  auto *lengthsLayout = new QVBoxLayout(lengths);
  const std::array<std::pair<QLabel **, const char *>, 4> labels = {{
      {&lblCTRL_L1, "lblCTRL_L1"}, {&lblCTRL_L2, "lblCTRL_L2"}, {&lblCTRL_L3, "lblCTRL_L3"},
      {&lblCTRL_Benef, "lblCTRL_Benef"}}};
  for (const auto &[label, name] : labels) {
    *label = new QLabel;
    (*label)->setObjectName(QString::fromLatin1(name));
    lengthsLayout->addWidget(*label);
  }
  lengthsLayout->addStretch();
  layout->addWidget(lengths, 1);
  auto *tags = new QGroupBox(QStringLiteral(" Ligne bénéficiaire "));
  auto *tagsLayout = new QVBoxLayout(tags);
  const char *captions[] = {"Ajout de tags en caractères identiques", "Refuser les tags",
                            "Ajout tags suivant libellé ligne bénéficiaire"};
  for (size_t i = 0; i < tagModes.size(); ++i) {
    tagModes[i] = new QRadioButton(QString::fromUtf8(captions[i]));
    tagsLayout->addWidget(tagModes[i]);
  }
  tagsLayout->addStretch();
  layout->addWidget(tags);
}

FontPage::FontPage(QWidget *parent) : QWidget(parent) {
  auto *layout = new QHBoxLayout(this);
  auto *left = new QVBoxLayout;
  cbFontDefault = new QCheckBox(QStringLiteral("Fonte par défaut"));
  cbFontDefault->setObjectName(QStringLiteral("cbFontDefault"));
  fontList = new QFontComboBox;
  fontList->setObjectName(QStringLiteral("fontList"));
  cbMajuscules = new QCheckBox(QStringLiteral("Majuscules"));
  cbMajuscules->setObjectName(QStringLiteral("cbMajuscules"));
  left->addWidget(cbFontDefault);
  left->addWidget(fontList);
  left->addWidget(cbMajuscules);
  left->addStretch();
  layout->addLayout(left, 1);
  auto *sizesBox = new QGroupBox(QStringLiteral(" Tailles "));
  auto *form = new QFormLayout(sizesBox);
  const char *captions[] = {"Somme lettres", "Bénéficiaire", "Somme chiffres", "Lieu / Date"};
  for (size_t i = 0; i < sizes.size(); ++i) {
    sizes[i] = new QSpinBox;
    sizes[i]->setRange(8, i == 3 ? 18 : 22);
    form->addRow(QString::fromUtf8(captions[i]), sizes[i]);
  }
  layout->addWidget(sizesBox);
}

OptionsPanel::OptionsPanel(QWidget *parent) : QTabWidget(parent) {
  setObjectName(QStringLiteral("PageControl2"));
  control = new ControlPage;
  preferences = new PreferencesPage;
  preferences3 = new Preferences3Page;
  control2 = new Control2Page;
  fontPage = new FontPage;
  addTab(control, QStringLiteral("Paramètres de contrôle"));
  addTab(control2, QStringLiteral("Paramètres de contrôle 2"));
  addTab(preferences, QStringLiteral("Préférences..."));
  addTab(preferences3, QStringLiteral("Préférences 3"));
  addTab(fontPage, QStringLiteral("Configuration de fonte"));
}
