/*
 * Builds the five pages of the fold-out settings area and the tab widget that holds them. Each
 * page only presents: user actions leave as signals, and its show methods set the widgets from
 * values given by the caller. OptionsPanel wraps every page in a BuiltOnShow with a builder, keeps
 * the wrappers by OptionsPage index, and hands out a page by casting the wrapper's content.
 * whenMade lets a caller bind to a page once it exists. FontPage delays its font list in a similar
 * way, until it is first shown or asked for, and shared helpers give the pages tight margins,
 * limited line edits and reset buttons.
 */
#include "ui/main/OptionsPanel.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>

#include "amount/AmountTexts.h"
#include "amount/CurrencyConversion.h"
#include "amount/LineFitting.h"
#include "journal/Journal.h"
#include "ui/widgets/BuiltOnShow.h"
#include "ui/widgets/DeferredTabBar.h"
#include "ui/widgets/FieldEdit.h"

namespace {

// A caption that wraps asks at least the height its lines take at its width,
// so that the window grows for it rather than cutting its last lines.
class WrappedHeightKeeper final : public QObject {
 public:
  using QObject::QObject;

 protected:
  // On each resize the minimum height becomes the wrapped text's height at the new width.
  // heightForWidth answers -1 when height does not depend on width, and max turns that into 0. The
  // event is never consumed.
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Resize) {
      auto *label = static_cast<QLabel *>(watched);
      label->setMinimumHeight(std::max(0, label->heightForWidth(label->width())));
    }
    return QObject::eventFilter(watched, event);
  }
};

void keepWrappedHeight(QLabel *label) {
  // The keeper is the label's child, so it is deleted with the label.
  label->installEventFilter(new WrappedHeightKeeper(label));
}

QLineEdit *limitedEdit(int maxLength, const char *name) {
  auto *edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaxLength(maxLength);
  // Every limited edit is capped at 160 pixels wide whatever its character limit, for example 3
  // for the preposition or 20 for a currency label.
  edit->setMaximumWidth(160);
  return edit;
}

// The pages share the fold-out area's height with the face: tight margins.
void tighten(QBoxLayout *layout) {
  layout->setContentsMargins(6, 4, 6, 4);
}

QPushButton *defaultButton(const char *name) {
  // All reset buttons share this one caption; only their object names tell them apart.
  auto *button = new QPushButton(AmountTexts::labelsResetCaption());
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

ControlPage::ControlPage(QWidget *parent) : QWidget(parent) {
  auto *layout = new QVBoxLayout(this);
  tighten(layout);
  m_threeDecimalsBox = new QCheckBox(AmountTexts::threeDecimalCaption());
  m_threeDecimalsBox->setObjectName(QStringLiteral("cb3decimal"));
  m_noDecimalsBox = new QCheckBox(AmountTexts::noDecimalCaption());
  m_noDecimalsBox->setObjectName(QStringLiteral("cbNoDecimal"));
  m_resetZonesBox = new QCheckBox(tr("Zones de reset"));
  m_resetZonesBox->setObjectName(QStringLiteral("cbReset"));
  m_resetZonesBox->setToolTip(
      tr("Effacer la somme ou le bénéficiaire efface aussi la somme, le bénéficiaire, les lignes "
         "en lettres et la souche"));
  m_formatPrintLabel = new QLabel;
  m_formatPrintLabel->setObjectName(QStringLiteral("lblFormatPrint"));
  // The casts give the initializer list one element type; the order here is the order on the page.
  for (QWidget *w : {static_cast<QWidget *>(m_threeDecimalsBox), static_cast<QWidget *>(m_noDecimalsBox),
                     static_cast<QWidget *>(m_resetZonesBox), static_cast<QWidget *>(m_formatPrintLabel)}) {
    layout->addWidget(w);
  }
  auto *journal = new QHBoxLayout;
  m_singleJournalBox = new QCheckBox(tr(" Journal unique"));
  m_singleJournalBox->setObjectName(QStringLiteral("CheckBoxJournalUnique"));
  m_journalButton = new QPushButton(tr("Aller dans le journal..."));
  m_journalButton->setObjectName(QStringLiteral("BtnJournal"));
  m_journalViewButton = new QPushButton(tr("Consulter le journal"));
  m_journalViewButton->setObjectName(QStringLiteral("BtnJournalDirect"));
  m_journalViewButton->setToolTip(JournalTexts::openHint());
  journal->addWidget(m_singleJournalBox);
  journal->addWidget(m_journalButton);
  journal->addWidget(m_journalViewButton);
  journal->addStretch();
  layout->addLayout(journal);
  layout->addStretch();

  // The two modes exclude each other.
  connect(m_noDecimalsBox, &QCheckBox::clicked, this, [this](bool on) {
    // clicked fires only for the user's clicks, not for setChecked, so showDecimalModes can set
    // both boxes without this exclusion stepping in.
    if (on) m_threeDecimalsBox->setChecked(false);
  });
  // Whether the three-decimal box is ticked or unticked, threeDecimalsClicked is emitted first.
  // The no-decimal box is then cleared, which emits noDecimalsChanged if it was ticked.
  connect(m_threeDecimalsBox, &QCheckBox::clicked, this, [this] {
    emit threeDecimalsClicked();
    m_noDecimalsBox->setChecked(false);
  });
  // These toggled forwards fire for every change, including those made by the show methods, so a
  // caller that sets a box also hears it back.
  connect(m_threeDecimalsBox, &QCheckBox::toggled, this, &ControlPage::threeDecimalsChanged);
  connect(m_noDecimalsBox, &QCheckBox::toggled, this, &ControlPage::noDecimalsChanged);
  connect(m_resetZonesBox, &QCheckBox::toggled, this, &ControlPage::resetZonesChanged);
  connect(m_singleJournalBox, &QCheckBox::toggled, this, &ControlPage::singleJournalChanged);
  connect(m_journalButton, &QPushButton::clicked, this, &ControlPage::journalRequested);
  connect(m_journalViewButton, &QPushButton::clicked, this, &ControlPage::journalViewRequested);
}

// No exclusion is applied here: the two values are shown as given.
void ControlPage::showDecimalModes(bool threeDecimals, bool noDecimals) {
  m_threeDecimalsBox->setChecked(threeDecimals);
  m_noDecimalsBox->setChecked(noDecimals);
}

void ControlPage::showResetZones(bool on) {
  m_resetZonesBox->setChecked(on);
}

void ControlPage::showFiguresPreview(const QString &text) {
  m_formatPrintLabel->setText(text);
}

void ControlPage::showSingleJournal(bool on) {
  m_singleJournalBox->setChecked(on);
}

PreferencesPage::PreferencesPage(QWidget *parent) : QWidget(parent) {
  auto *layout = new QHBoxLayout(this);
  tighten(layout);

  auto *labels = new QGroupBox(tr(" Libellés monétaires "));
  auto *form = new QFormLayout(labels);
  form->setVerticalSpacing(2);
  // QT_TR_NOOP only marks the captions; tr translates them when each row is added. Each pair holds
  // the caption and the edit's object name.
  const std::array<std::pair<const char *, const char *>, 4> labelFields = {
      {{QT_TR_NOOP("Unité (singulier) :"), "EditUnite"},
       {QT_TR_NOOP("Unité (pluriel) :"), "EditUnites"},
       {QT_TR_NOOP("Centième (singulier) :"), "EditCentime"},
       {QT_TR_NOOP("Centième (pluriel) :"), "EditCentimes"}}};
  for (size_t i = 0; i < labelFields.size(); ++i) {
    m_labelEdits[i] = limitedEdit(20, labelFields[i].second);
    form->addRow(tr(labelFields[i].first), m_labelEdits[i]);
    // The index is captured by value and cast to CurrencyLabel. Index 0 is sent for the unit
    // singular edit, through index 3 for the hundredth plural edit.
    connect(m_labelEdits[i], &QLineEdit::textChanged, this, [this, i](const QString &text) {
      emit currencyLabelChanged(static_cast<CurrencyLabel>(i), text);
    });
  }
  m_labelsResetButton = defaultButton("BtnLabelsDefaut");
  form->addRow(m_labelsResetButton);
  layout->addWidget(labels);

  auto *right = new QVBoxLayout;
  auto *prep = new QGroupBox(tr(" Préposition "));
  auto *prepLayout = new QHBoxLayout(prep);
  tighten(prepLayout);
  m_prepositionEdit = limitedEdit(3, "EditPreposition");
  m_prepositionEdit->setAccessibleName(tr("Préposition"));
  prepLayout->addWidget(m_prepositionEdit);
  m_prepositionResetButton = defaultButton("BtnPrepositionDefaut");
  prepLayout->addWidget(m_prepositionResetButton);
  right->addWidget(prep);

  auto *validateBox = new QGroupBox(tr(" Bouton de validation "));
  auto *validateLayout = new QHBoxLayout(validateBox);
  tighten(validateLayout);
  // The validate button's text is held to at most 10 characters.
  m_validateCaptionEdit = limitedEdit(10, "EditEuro2");
  m_validateCaptionEdit->setAccessibleName(tr("Texte du bouton de validation"));
  m_validateFrameBox = new QCheckBox(tr("Bordure"));
  m_validateFrameBox->setObjectName(QStringLiteral("cbFrameBtn"));
  m_validateFrameBox->setToolTip(
      tr("A cocher afin de retirer les bordures visibles autour du bouton de validation"));
  m_validateResetButton = defaultButton("BtnValiderDefaut");
  validateLayout->addWidget(m_validateCaptionEdit);
  validateLayout->addWidget(m_validateFrameBox);
  validateLayout->addWidget(m_validateResetButton);
  right->addWidget(validateBox);

  auto *variant = new QGroupBox(tr(" Spécificités "));
  auto *variantLayout = new QHBoxLayout(variant);
  tighten(variantLayout);
  m_belgianBox = new QCheckBox(AmountTexts::belgianCaption());
  m_belgianBox->setObjectName(QStringLiteral("cbSeptante"));
  variantLayout->addWidget(m_belgianBox);
  // A plain label beside the box, with no link to the box's state.
  variantLayout->addWidget(new QLabel(tr("Septante   Huitante   Nonante")));
  right->addWidget(variant);
  right->addStretch();
  layout->addLayout(right);

  connect(m_prepositionEdit, &QLineEdit::textChanged, this, &PreferencesPage::prepositionChanged);
  connect(m_validateCaptionEdit, &QLineEdit::textChanged, this, &PreferencesPage::validateCaptionChanged);
  connect(m_validateFrameBox, &QCheckBox::toggled, this, &PreferencesPage::validateFrameChanged);
  connect(m_belgianBox, &QCheckBox::toggled, this, &PreferencesPage::belgianWordingChanged);
  connect(m_labelsResetButton, &QPushButton::clicked, this, &PreferencesPage::labelsResetRequested);
  connect(m_prepositionResetButton, &QPushButton::clicked, this, &PreferencesPage::prepositionResetRequested);
  connect(m_validateResetButton, &QPushButton::clicked, this, &PreferencesPage::validateResetRequested);
}

void PreferencesPage::showCurrencyLabels(const CurrencyLabels &labels) {
  // setText fires textChanged when the text differs, so each shown label may come back as
  // currencyLabelChanged.
  for (size_t i = 0; i < labels.size(); ++i) m_labelEdits[i]->setText(labels[i]);
}

void PreferencesPage::showPreposition(const QString &text) {
  m_prepositionEdit->setText(text);
}

void PreferencesPage::showValidateCaption(const QString &text) {
  m_validateCaptionEdit->setText(text);
}

void PreferencesPage::showValidateFrame(bool on) {
  m_validateFrameBox->setChecked(on);
}

void PreferencesPage::showBelgianWording(bool on) {
  m_belgianBox->setChecked(on);
}

// Makes the default beneficiary group as a child of this page and keeps its widgets in members.
// The constructor calls it once, beside the conversion box.
QGroupBox *Preferences3Page::defaultBeneficiaryGroup() {
  auto *group = new QGroupBox(tr(" Bénéficiaire par défaut "), this);
  auto *layout = new QVBoxLayout(group);
  auto *row = new QHBoxLayout;
  m_defaultBeneficiaryEdit = new FieldEdit;
  m_defaultBeneficiaryEdit->setObjectName(QStringLiteral("EditBenefPrioritaire"));
  m_defaultBeneficiaryEdit->setMaxLength(50);
  m_defaultBeneficiaryEdit->setAccessibleName(tr("Bénéficiaire par défaut"));
  m_defaultBeneficiaryEraser = new QToolButton;
  m_defaultBeneficiaryEraser->setText(QStringLiteral("X"));
  m_defaultBeneficiaryEraser->setObjectName(QStringLiteral("GommeEditBenefPrioritaire"));
  // The eraser takes no focus, so clicking it leaves focus where it was until the handler moves it
  // to the edit.
  m_defaultBeneficiaryEraser->setFocusPolicy(Qt::NoFocus);
  m_defaultBeneficiaryEraser->setAccessibleName(tr("Effacer le bénéficiaire par défaut"));
  row->addWidget(m_defaultBeneficiaryEdit, 1);
  row->addWidget(m_defaultBeneficiaryEraser);
  layout->addLayout(row);
  m_defaultBeneficiaryBox = new QCheckBox(tr(" Activer cette option"));
  m_defaultBeneficiaryBox->setObjectName(QStringLiteral("CheckBoxActiveBenef"));
  layout->addWidget(m_defaultBeneficiaryBox);
  layout->addStretch();

  // Text and box changes both go through emitDefaultBeneficiaryChanged, which sends the text and
  // the box state together.
  connect(m_defaultBeneficiaryEdit, &QLineEdit::textChanged, this,
          &Preferences3Page::emitDefaultBeneficiaryChanged);
  connect(m_defaultBeneficiaryBox, &QCheckBox::toggled, this,
          &Preferences3Page::emitDefaultBeneficiaryChanged);
  // textEdited does not fire for setText, so showDefaultBeneficiary does not emit
  // defaultBeneficiaryTyped.
  connect(m_defaultBeneficiaryEdit, &QLineEdit::textEdited, this, &Preferences3Page::defaultBeneficiaryTyped);
  m_defaultBeneficiaryEdit->setKeyHandler([this](QKeyEvent *event) {
    // Return and Enter answer true. Every other key answers false, and one whose text starts with
    // a printable character also emits defaultBeneficiaryKeyTyped.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return true;
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) emit defaultBeneficiaryKeyTyped();
    return false;
  });
  connect(m_defaultBeneficiaryEraser, &QToolButton::clicked, this, [this] {
    m_defaultBeneficiaryEdit->clear();
    m_defaultBeneficiaryEdit->setFocus();
    emit defaultBeneficiaryErased();
  });
  // clicked fires only on the user's click. Ticking sends the current text; unticking sends
  // nothing here but still reaches defaultBeneficiaryChanged through toggled.
  connect(m_defaultBeneficiaryBox, &QCheckBox::clicked, this, [this](bool on) {
    if (on) emit defaultBeneficiaryTicked(m_defaultBeneficiaryEdit->text());
  });
  return group;
}

Preferences3Page::Preferences3Page(QWidget *parent) : QWidget(parent) {
  auto *box = new QGroupBox(tr(" Conversion de la somme "), this);
  auto *outer = new QVBoxLayout(this);
  tighten(outer);
  auto *row = new QHBoxLayout;
  row->addWidget(box);
  row->addWidget(defaultBeneficiaryGroup());
  outer->addLayout(row);
  auto *form = new QFormLayout(box);
  m_rateEdit = new FieldEdit;
  m_rateEdit->setObjectName(QStringLiteral("EditSaisieValeurConversion"));
  // The rate edit gets the same 20 characters and 160 pixels as a limited edit. It is made as a
  // FieldEdit so that key handlers can be set on it below.
  m_rateEdit->setMaxLength(20);
  m_rateEdit->setMaximumWidth(160);
  m_convertedCurrencyEdit = limitedEdit(20, "EditSaisieMonnaieConvertie");
  m_conversionOffBox = new QCheckBox(AmountTexts::conversionOffCaption());
  m_conversionOffBox->setObjectName(QStringLiteral("CheckBoxConversion"));
  m_conversionResetButton = new QPushButton(AmountTexts::conversionResetCaption());
  m_conversionResetButton->setObjectName(QStringLiteral("BtnConversionDefaut"));
  form->addRow(tr("Taux de conversion :"), m_rateEdit);
  form->addRow(tr("Monnaie convertie :"), m_convertedCurrencyEdit);
  form->addRow(m_conversionOffBox);
  form->addRow(m_conversionResetButton);
  outer->addStretch();

  connect(m_convertedCurrencyEdit, &QLineEdit::textChanged, this,
          &Preferences3Page::convertedCurrencyChanged);
  connect(m_conversionOffBox, &QCheckBox::toggled, this, &Preferences3Page::conversionOffChanged);
  // rateChanged is tied to textEdited, so showRate's setText does not emit it.
  connect(m_rateEdit, &QLineEdit::textEdited, this, &Preferences3Page::rateChanged);
  connect(m_conversionResetButton, &QPushButton::clicked, this, &Preferences3Page::conversionResetRequested);
  // Key presses go to rateKeyPressed; each release runs rateKeyReleased and answers false.
  m_rateEdit->setKeyHandler([this](QKeyEvent *event) { return rateKeyPressed(event); });
  m_rateEdit->setKeyReleaseHandler([this](QKeyEvent *) {
    rateKeyReleased();
    return false;
  });
}

// Only a single printable character is handled here; keys with no text or with a control character
// answer false. A refused key answers true without inserting anything. An accepted key inserts
// key.character, as returned by rateFieldKeyPress rather than the typed character, and the new
// text is then reported as rateChanged.
bool Preferences3Page::rateKeyPressed(QKeyEvent *event) {
  const QString text = event->text();
  if (text.size() != 1 || !text.at(0).isPrint()) return false;
  const RateKeyResult key = rateFieldKeyPress(m_rateEdit->text(), text.at(0));
  if (key.outcome == RateKeyOutcome::Refused) return true;
  m_rateEdit->insert(key.character);
  emit rateChanged(m_rateEdit->text());
  return true;
}

// Runs after every key release. When rateFieldKeyRelease returns a fallback, rateLeftEmpty goes
// out first; then the fallback replaces the text and is reported as the rate.
void Preferences3Page::rateKeyReleased() {
  if (const std::optional<QString> fallback = rateFieldKeyRelease(m_rateEdit->text())) {
    emit rateLeftEmpty();
    m_rateEdit->setText(*fallback);
    emit rateChanged(*fallback);
  }
}

void Preferences3Page::emitDefaultBeneficiaryChanged() {
  emit defaultBeneficiaryChanged(m_defaultBeneficiaryEdit->text(), m_defaultBeneficiaryBox->isChecked());
}

void Preferences3Page::showRate(const QString &text) {
  m_rateEdit->setText(text);
}

void Preferences3Page::showConvertedCurrency(const QString &text) {
  m_convertedCurrencyEdit->setText(text);
}

void Preferences3Page::showConversionOff(bool off) {
  m_conversionOffBox->setChecked(off);
}

// setText runs before setChecked, and each can fire defaultBeneficiaryChanged, so a listener may
// first hear the new text with the old box state.
void Preferences3Page::showDefaultBeneficiary(const QString &text, bool active) {
  m_defaultBeneficiaryEdit->setText(text);
  m_defaultBeneficiaryBox->setChecked(active);
}

Control2Page::Control2Page(QWidget *parent) : QWidget(parent) {
  auto *layout = new QHBoxLayout(this);
  tighten(layout);
  auto *lengths = new QGroupBox(tr(" Longueurs mesurées "));
  auto *lengthsLayout = new QVBoxLayout(lengths);
  // Four labels, filled by showLineLengths in this order.
  const std::array<const char *, 4> names = {"lblCTRL_L1", "lblCTRL_L2", "lblCTRL_L3", "lblCTRL_Benef"};
  for (size_t i = 0; i < names.size(); ++i) {
    m_lengthLabels[i] = new QLabel;
    m_lengthLabels[i]->setObjectName(QString::fromLatin1(names[i]));
    // The measured lengths are long sentences: they wrap within the group.
    m_lengthLabels[i]->setWordWrap(true);
    keepWrappedHeight(m_lengthLabels[i]);
    lengthsLayout->addWidget(m_lengthLabels[i]);
  }
  lengthsLayout->addStretch();
  layout->addWidget(lengths, 1);
  auto *tags = new QGroupBox(tr(" Ligne bénéficiaire "));
  auto *tagsLayout = new QVBoxLayout(tags);
  for (size_t i = 0; i < m_tagModes.size(); ++i) {
    // TagMode values start at 1: button i stands for mode i + 1, and showTagMode takes the 1 back
    // off, so mode 2 checks button 1.
    const auto mode = static_cast<TagMode>(i + 1);
    m_tagModes[i] = new QRadioButton(tagModeCaption(mode));
    tagsLayout->addWidget(m_tagModes[i]);
    // Only user clicks emit tagModeChosen; showTagMode's setChecked does not.
    connect(m_tagModes[i], &QRadioButton::clicked, this, [this, mode] { emit tagModeChosen(mode); });
  }
  tagsLayout->addStretch();
  layout->addWidget(tags);
}

void Control2Page::showLineLengths(const std::array<QString, 4> &texts) {
  for (size_t i = 0; i < texts.size(); ++i) m_lengthLabels[i]->setText(texts[i]);
}

void Control2Page::showTagMode(TagMode mode) {
  // Expects a mode from 1 to the number of buttons. Checking one unchecks the others, since all of
  // them share the group box as parent.
  m_tagModes[size_t(int(mode) - 1)]->setChecked(true);
}

FontPage::FontPage(QWidget *parent) : QWidget(parent) {
  auto *layout = new QHBoxLayout(this);
  tighten(layout);
  auto *left = new QVBoxLayout;
  m_defaultFontBox = new QCheckBox(tr("Fonte par défaut"));
  m_defaultFontBox->setObjectName(QStringLiteral("cbFontDefault"));
  m_capitalsBox = new QCheckBox(tr("Majuscules"));
  m_capitalsBox->setObjectName(QStringLiteral("cbMajuscules"));
  left->addWidget(m_defaultFontBox);
  // An empty place kept for the font list, which fontList() adds later.
  m_fontListPlace = new QVBoxLayout;
  m_fontListPlace->setContentsMargins(0, 0, 0, 0);
  left->addLayout(m_fontListPlace);
  left->addWidget(m_capitalsBox);
  left->addStretch();
  layout->addLayout(left, 1);
  auto *sizesBox = new QGroupBox(tr(" Tailles "));
  auto *form = new QFormLayout(sizesBox);
  const char *captions[] = {QT_TR_NOOP("Somme lettres"), QT_TR_NOOP("Bénéficiaire"),
                            QT_TR_NOOP("Somme chiffres"), QT_TR_NOOP("Lieu / Date")};
  for (size_t i = 0; i < m_sizes.size(); ++i) {
    m_sizes[i] = new QSpinBox;
    // The fourth size, Lieu / Date, runs from 8 to 18; the other three run from 8 to 22. The index
    // is cast to FontRole in the same order as the captions.
    m_sizes[i]->setRange(8, i == 3 ? 18 : 22);
    form->addRow(tr(captions[i]), m_sizes[i]);
    // valueChanged also fires for setValue in showFonts, so shown sizes come back as sizeChanged.
    connect(m_sizes[i], &QSpinBox::valueChanged, this,
            [this, i](int value) { emit sizeChanged(static_cast<FontRole>(i), value); });
  }
  layout->addWidget(sizesBox);

  connect(m_capitalsBox, &QCheckBox::toggled, this, &FontPage::capitalsChanged);
  connect(m_defaultFontBox, &QCheckBox::clicked, this, &FontPage::defaultFontClicked);
}

void FontPage::showCapitals(bool on) {
  m_capitalsBox->setChecked(on);
}

void FontPage::showFonts(bool useDefault, const std::array<int, 4> &sizes) {
  m_defaultFontBox->setChecked(useDefault);
  // QSpinBox clamps each value to its range, so 30 given for Lieu / Date shows as 18.
  for (size_t i = 0; i < sizes.size(); ++i) m_sizes[i]->setValue(sizes[i]);
}

void FontPage::showFontName(const QString &family, bool listVisible) {
  // fontList() makes the list on first need, so this works before the page has been shown.
  fontList()->setCurrentFont(QFont(family));
  fontList()->setVisible(listVisible);
}

void FontPage::hideFontList() {
  fontList()->hide();
}

// Shows the list, gives it focus and opens its drop-down at once.
void FontPage::dropFontList() {
  fontList()->show();
  fontList()->setFocus();
  fontList()->showPopup();
}

QString FontPage::chosenFontFamily() {
  return fontList()->currentFont().family();
}

QFontComboBox *FontPage::fontList() {
  // The list is made once and later calls return the same list. It is made hidden and added to its
  // place. fontListMade goes out before currentFontChanged is connected, so a font set by a
  // fontListMade listener is not reported as fontChosen.
  if (m_fontList) return m_fontList;
  m_fontList = new QFontComboBox;
  m_fontList->setObjectName(QStringLiteral("fontList"));
  m_fontList->setAccessibleName(tr("Fonte des champs"));
  m_fontList->hide();
  m_fontListPlace->addWidget(m_fontList);
  emit fontListMade();
  // Connected after the list is first shown its font: only the user's choices are told.
  connect(m_fontList, &QFontComboBox::currentFontChanged, this,
          [this](const QFont &font) { emit fontChosen(font.family()); });
  return m_fontList;
}

void FontPage::showEvent(QShowEvent *event) {
  // The first show builds the list, so it is in place by the time the page appears.
  fontList();
  QWidget::showEvent(event);
}

OptionsPanel::OptionsPanel(QWidget *parent) : QTabWidget(parent) {
  setObjectName(QStringLiteral("PageControl2"));
  setAccessibleName(tr("Réglages"));
  // A DeferredTabBar replaces the default tab bar before any tab is added.
  setTabBar(new DeferredTabBar);
  // Each page is wrapped in a BuiltOnShow with its builder and stored by OptionsPage index. The
  // five tabs start in the order of the calls below.
  const auto add = [this](OptionsPage page, BuiltOnShow::Builder build, const QString &title) {
    auto *tab = new BuiltOnShow(std::move(build));
    m_tabs[size_t(page)] = tab;
    addTab(tab, title);
  };
  add(
      OptionsPage::Control, [] { return new ControlPage; }, AmountTexts::controlPageTitle());
  add(
      OptionsPage::Control2, [] { return new Control2Page; }, tr("Paramètres de contrôle 2"));
  add(
      OptionsPage::Preferences, [] { return new PreferencesPage; }, AmountTexts::preferencesPageTitle());
  add(
      OptionsPage::Preferences3, [] { return new Preferences3Page; }, tr("Préférences 3"));
  add(
      OptionsPage::Font, [] { return new FontPage; }, tr("Configuration de fonte"));
}

// Returns the wrapper, not the page, whether the page is built or not.
QWidget *OptionsPanel::tab(OptionsPage page) const {
  return m_tabs[size_t(page)];
}

bool OptionsPanel::isMade(OptionsPage page) const {
  return m_tabs[size_t(page)]->isBuilt();
}

void OptionsPanel::whenMade(OptionsPage page, std::function<void()> bind) {
  // bind runs when the wrapper reports the page built; the widget BuiltOnShow passes is ignored.
  m_tabs[size_t(page)]->whenBuilt([bind = std::move(bind)](QWidget *) { bind(); });
}

// Each accessor casts the wrapper's content to the type its builder makes. isMade reports whether
// that builder has run.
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
