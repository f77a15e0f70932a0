#include "ui/main/OptionsPanel.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "amount/AmountTexts.h"
#include "amount/LineFitting.h"
#include "journal/Journal.h"
#include "ui/widgets/BuiltOnShow.h"
#include "ui/widgets/DeferredTabBar.h"
#include "ui/widgets/FieldEdit.h"

namespace {

QLineEdit *limitedEdit(int maxLength, const char *name) {
  auto *edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaxLength(maxLength);
  edit->setMaximumWidth(160);
  return edit;
}

// The pages share the fold-out area's height with the face: tight margins.
void tighten(QBoxLayout *layout) {
  layout->setContentsMargins(6, 4, 6, 4);
}

QPushButton *defaultButton(const char *name) {
  auto *button = new QPushButton(AmountTexts::labelsResetCaption());
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

ControlPage::ControlPage(QWidget *parent) : QWidget(parent) {
  auto *layout = new QVBoxLayout(this);
  tighten(layout);
  threeDecimalsBox = new QCheckBox(AmountTexts::threeDecimalCaption());
  threeDecimalsBox->setObjectName(QStringLiteral("cb3decimal"));
  noDecimalsBox = new QCheckBox(AmountTexts::noDecimalCaption());
  noDecimalsBox->setObjectName(QStringLiteral("cbNoDecimal"));
  resetZonesBox = new QCheckBox(QStringLiteral("Zones de reset"));
  resetZonesBox->setObjectName(QStringLiteral("cbReset"));
  resetZonesBox->setToolTip(
      QStringLiteral("Effacer la somme ou le bénéficiaire efface aussi la somme, le bénéficiaire, les lignes "
                     "en lettres et la souche"));
  formatPrintLabel = new QLabel;
  formatPrintLabel->setObjectName(QStringLiteral("lblFormatPrint"));
  for (QWidget *w : {static_cast<QWidget *>(threeDecimalsBox), static_cast<QWidget *>(noDecimalsBox),
                     static_cast<QWidget *>(resetZonesBox), static_cast<QWidget *>(formatPrintLabel)}) {
    layout->addWidget(w);
  }
  auto *journal = new QHBoxLayout;
  singleJournalBox = new QCheckBox(QStringLiteral(" Journal unique"));
  singleJournalBox->setObjectName(QStringLiteral("CheckBoxJournalUnique"));
  journalButton = new QPushButton(QStringLiteral("Aller dans le journal..."));
  journalButton->setObjectName(QStringLiteral("BtnJournal"));
  journalViewButton = new QPushButton(QStringLiteral("Consulter le journal"));
  journalViewButton->setObjectName(QStringLiteral("BtnJournalDirect"));
  journalViewButton->setToolTip(JournalTexts::openHint());
  journal->addWidget(singleJournalBox);
  journal->addWidget(journalButton);
  journal->addWidget(journalViewButton);
  journal->addStretch();
  layout->addLayout(journal);
  layout->addStretch();
}

PreferencesPage::PreferencesPage(QWidget *parent) : QWidget(parent) {
  auto *layout = new QHBoxLayout(this);
  tighten(layout);

  auto *labels = new QGroupBox(QStringLiteral(" Libellés monétaires "));
  auto *form = new QFormLayout(labels);
  form->setVerticalSpacing(2);
  unitEdit = limitedEdit(20, "EditUnite");
  unitPluralEdit = limitedEdit(20, "EditUnites");
  hundredthEdit = limitedEdit(20, "EditCentime");
  hundredthPluralEdit = limitedEdit(20, "EditCentimes");
  form->addRow(QStringLiteral("Unité (singulier) :"), unitEdit);
  form->addRow(QStringLiteral("Unité (pluriel) :"), unitPluralEdit);
  form->addRow(QStringLiteral("Centième (singulier) :"), hundredthEdit);
  form->addRow(QStringLiteral("Centième (pluriel) :"), hundredthPluralEdit);
  labelsResetButton = defaultButton("BtnLabelsDefaut");
  form->addRow(labelsResetButton);
  layout->addWidget(labels);

  auto *right = new QVBoxLayout;
  auto *prep = new QGroupBox(QStringLiteral(" Préposition "));
  auto *prepLayout = new QHBoxLayout(prep);
  tighten(prepLayout);
  prepositionEdit = limitedEdit(3, "EditPreposition");
  prepLayout->addWidget(prepositionEdit);
  prepositionResetButton = defaultButton("BtnPrepositionDefaut");
  prepLayout->addWidget(prepositionResetButton);
  right->addWidget(prep);

  auto *validateBox = new QGroupBox(QStringLiteral(" Bouton de validation "));
  auto *validateLayout = new QHBoxLayout(validateBox);
  tighten(validateLayout);
  validateCaptionEdit = limitedEdit(10, "EditEuro2");
  validateFrameBox = new QCheckBox(QStringLiteral("Bordure"));
  validateFrameBox->setObjectName(QStringLiteral("cbFrameBtn"));
  validateFrameBox->setToolTip(
      QStringLiteral("A cocher afin de retirer les bordures visibles autour du bouton de validation"));
  validateResetButton = defaultButton("BtnValiderDefaut");
  validateLayout->addWidget(validateCaptionEdit);
  validateLayout->addWidget(validateFrameBox);
  validateLayout->addWidget(validateResetButton);
  right->addWidget(validateBox);

  auto *variant = new QGroupBox(QStringLiteral(" Spécificités "));
  auto *variantLayout = new QHBoxLayout(variant);
  tighten(variantLayout);
  belgianBox = new QCheckBox(AmountTexts::belgianCaption());
  belgianBox->setObjectName(QStringLiteral("cbSeptante"));
  variantLayout->addWidget(belgianBox);
  variantLayout->addWidget(new QLabel(QStringLiteral("Septante   Huitante   Nonante")));
  right->addWidget(variant);
  right->addStretch();
  layout->addLayout(right);
}

QGroupBox *Preferences3Page::defaultBeneficiaryGroup() {
  auto *group = new QGroupBox(QStringLiteral(" Bénéficiaire par défaut "), this);
  auto *layout = new QVBoxLayout(group);
  auto *row = new QHBoxLayout;
  defaultBeneficiaryEdit = new FieldEdit;
  defaultBeneficiaryEdit->setObjectName(QStringLiteral("EditBenefPrioritaire"));
  defaultBeneficiaryEdit->setMaxLength(50);
  defaultBeneficiaryEraser = new QToolButton;
  defaultBeneficiaryEraser->setText(QStringLiteral("X"));
  defaultBeneficiaryEraser->setObjectName(QStringLiteral("GommeEditBenefPrioritaire"));
  defaultBeneficiaryEraser->setFocusPolicy(Qt::NoFocus);
  row->addWidget(defaultBeneficiaryEdit, 1);
  row->addWidget(defaultBeneficiaryEraser);
  layout->addLayout(row);
  defaultBeneficiaryBox = new QCheckBox(QStringLiteral(" Activer cette option"));
  defaultBeneficiaryBox->setObjectName(QStringLiteral("CheckBoxActiveBenef"));
  layout->addWidget(defaultBeneficiaryBox);
  layout->addStretch();
  return group;
}

Preferences3Page::Preferences3Page(QWidget *parent) : QWidget(parent) {
  auto *box = new QGroupBox(QStringLiteral(" Conversion de la somme "), this);
  auto *outer = new QVBoxLayout(this);
  tighten(outer);
  auto *row = new QHBoxLayout;
  row->addWidget(box);
  row->addWidget(defaultBeneficiaryGroup());
  outer->addLayout(row);
  auto *form = new QFormLayout(box);
  rateEdit = new FieldEdit;
  rateEdit->setObjectName(QStringLiteral("EditSaisieValeurConversion"));
  rateEdit->setMaxLength(20);
  rateEdit->setMaximumWidth(160);
  convertedCurrencyEdit = limitedEdit(20, "EditSaisieMonnaieConvertie");
  conversionOffBox = new QCheckBox(AmountTexts::conversionOffCaption());
  conversionOffBox->setObjectName(QStringLiteral("CheckBoxConversion"));
  conversionResetButton = new QPushButton(AmountTexts::conversionResetCaption());
  conversionResetButton->setObjectName(QStringLiteral("BtnConversionDefaut"));
  form->addRow(QStringLiteral("Taux de conversion :"), rateEdit);
  form->addRow(QStringLiteral("Monnaie convertie :"), convertedCurrencyEdit);
  form->addRow(conversionOffBox);
  form->addRow(conversionResetButton);
  outer->addStretch();
}

Control2Page::Control2Page(QWidget *parent) : QWidget(parent) {
  auto *layout = new QHBoxLayout(this);
  tighten(layout);
  auto *lengths = new QGroupBox(QStringLiteral(" Longueurs mesurées "));
  auto *lengthsLayout = new QVBoxLayout(lengths);
  const std::array<std::pair<QLabel **, const char *>, 4> labels = {
      {{&line1LengthLabel, "lblCTRL_L1"},
       {&line2LengthLabel, "lblCTRL_L2"},
       {&line3LengthLabel, "lblCTRL_L3"},
       {&beneficiaryLengthLabel, "lblCTRL_Benef"}}};
  for (const auto &[label, name] : labels) {
    *label = new QLabel;
    (*label)->setObjectName(QString::fromLatin1(name));
    // The measured lengths are long sentences: they wrap within the group.
    (*label)->setWordWrap(true);
    lengthsLayout->addWidget(*label);
  }
  lengthsLayout->addStretch();
  layout->addWidget(lengths, 1);
  auto *tags = new QGroupBox(QStringLiteral(" Ligne bénéficiaire "));
  auto *tagsLayout = new QVBoxLayout(tags);
  for (size_t i = 0; i < tagModes.size(); ++i) {
    tagModes[i] = new QRadioButton(tagModeCaption(static_cast<TagMode>(i + 1)));
    tagsLayout->addWidget(tagModes[i]);
  }
  tagsLayout->addStretch();
  layout->addWidget(tags);
}

FontPage::FontPage(QWidget *parent) : QWidget(parent) {
  auto *layout = new QHBoxLayout(this);
  tighten(layout);
  auto *left = new QVBoxLayout;
  defaultFontBox = new QCheckBox(QStringLiteral("Fonte par défaut"));
  defaultFontBox->setObjectName(QStringLiteral("cbFontDefault"));
  capitalsBox = new QCheckBox(QStringLiteral("Majuscules"));
  capitalsBox->setObjectName(QStringLiteral("cbMajuscules"));
  left->addWidget(defaultFontBox);
  m_fontListPlace = new QVBoxLayout;
  m_fontListPlace->setContentsMargins(0, 0, 0, 0);
  left->addLayout(m_fontListPlace);
  left->addWidget(capitalsBox);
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

QFontComboBox *FontPage::fontList() {
  if (m_fontList) return m_fontList;
  m_fontList = new QFontComboBox;
  m_fontList->setObjectName(QStringLiteral("fontList"));
  m_fontList->hide();
  m_fontListPlace->addWidget(m_fontList);
  emit fontListMade(m_fontList);
  return m_fontList;
}

void FontPage::showEvent(QShowEvent *event) {
  fontList();
  QWidget::showEvent(event);
}

OptionsPanel::OptionsPanel(QWidget *parent) : QTabWidget(parent) {
  setObjectName(QStringLiteral("PageControl2"));
  setTabBar(new DeferredTabBar);
  const auto add = [this](OptionsPage page, BuiltOnShow::Builder build, const QString &title) {
    auto *tab = new BuiltOnShow(std::move(build));
    m_tabs[size_t(page)] = tab;
    addTab(tab, title);
  };
  add(
      OptionsPage::Control, [] { return new ControlPage; }, AmountTexts::controlPageTitle());
  add(
      OptionsPage::Control2, [] { return new Control2Page; }, QStringLiteral("Paramètres de contrôle 2"));
  add(
      OptionsPage::Preferences, [] { return new PreferencesPage; }, AmountTexts::preferencesPageTitle());
  add(
      OptionsPage::Preferences3, [] { return new Preferences3Page; }, QStringLiteral("Préférences 3"));
  add(
      OptionsPage::Font, [] { return new FontPage; }, QStringLiteral("Configuration de fonte"));
}

QWidget *OptionsPanel::tab(OptionsPage page) const {
  return m_tabs[size_t(page)];
}

bool OptionsPanel::isMade(OptionsPage page) const {
  return m_tabs[size_t(page)]->isBuilt();
}

void OptionsPanel::whenMade(OptionsPage page, std::function<void()> bind) {
  m_tabs[size_t(page)]->whenBuilt([bind = std::move(bind)](QWidget *) { bind(); });
}

ControlPage *OptionsPanel::control() {
  return static_cast<ControlPage *>(m_tabs[size_t(OptionsPage::Control)]->content());
}

Control2Page *OptionsPanel::control2() {
  return static_cast<Control2Page *>(m_tabs[size_t(OptionsPage::Control2)]->content());
}

PreferencesPage *OptionsPanel::preferences() {
  return static_cast<PreferencesPage *>(m_tabs[size_t(OptionsPage::Preferences)]->content());
}

Preferences3Page *OptionsPanel::preferences3() {
  return static_cast<Preferences3Page *>(m_tabs[size_t(OptionsPage::Preferences3)]->content());
}

FontPage *OptionsPanel::fontPage() {
  return static_cast<FontPage *>(m_tabs[size_t(OptionsPage::Font)]->content());
}
