/*
 * Binds the options pages to the application settings and to the cheque face. The constructor
 * first pushes the stored settings onto the face and the editor. It then registers with the
 * options panel one binding per page, run when that page is made. Each binding fills the page's
 * fields from the settings and connects the page's signals, so that edits are written to the
 * settings and are often mirrored on the face or editor at once. Font edits go through reactions
 * computed elsewhere and are carried out by applyFontReaction, and each reset asks for
 * confirmation before refilling a page with the settings' defaults.
 */
#include "ui/main/SettingsPages.h"

#include <QAction>
#include <QMenu>
#include <array>
#include <functional>
#include <utility>

#include "amount/AmountTexts.h"
#include "amount/LineFitting.h"
#include "base/Confirmations.h"
#include "ui/main/ChequeEditor.h"
#include "ui/main/ChequeFaceView.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/FormatCommands.h"
#include "ui/main/OptionsPanel.h"

namespace {

// The settings of the currency labels, in the order of PreferencesPage::CurrencyLabel.
constexpr std::array<Key, 4> kCurrencyLabelKeys = {Key::UMonaie, Key::UMonaieS, Key::U100Monaie,
                                                   Key::U100MonaieS};

// Reads one text per entry of labels, the i-th from the i-th key of kCurrencyLabelKeys, so
// CurrencyLabels must have no more entries than the four keys. The caller picks the source: the
// stored texts when a page is filled, the defaults on a reset.
PreferencesPage::CurrencyLabels currencyLabels(const std::function<QString(Key)> &textOf) {
  PreferencesPage::CurrencyLabels labels;
  for (size_t i = 0; i < labels.size(); ++i) labels[i] = textOf(kCurrencyLabelKeys[i]);
  return labels;
}

}  // namespace

SettingsPages::SettingsPages(AppSettings &settings, const MainWindowServices &services, FrontFaceFonts &fonts,
                             ChequeEditor &editor, FormatCommands &formats, FoldOutPanel &panel,
                             OptionsPanel &pages, ChequeFaceView &face, Menu menu, QWidget *window)
    : QObject(window),
      m_settings(settings),
      m_services(services),
      m_fonts(fonts),
      m_editor(editor),
      m_formats(formats),
      m_panel(panel),
      m_pages(pages),
      m_face(face),
      m_optionsMenu(menu.options),
      m_window(window) {
  // The face is filled before any binding exists, so any fieldChanged the face emits while being
  // filled is not yet connected and writes nothing back.
  showSettings();
  bind(menu.controlEntry);
}

void SettingsPages::showSettings() {
  const AppSettings &s = m_settings;
  if (s.boolean(Key::BenefPrior)) m_editor.chooseBeneficiary(s.text(Key::BenefPriorText));
  m_face.setValidateDefaultText(s.text(Key::Devise));
  m_face.setValidateCaption(s.text(Key::LabelBtnValid));
  m_face.setValidateFlat(s.boolean(Key::FrameBtnValidate));
  m_face.setPlace(s.text(Key::Lieu));
  m_face.setColours(s.integer(Key::Back), s.integer(Key::Frame));
}

// Each page shows the settings and is bound to them when it is made.
void SettingsPages::bind(QAction *controlEntry) {
  // whenMade defers each binding until the panel creates that page, so a page that is never opened
  // is never filled or connected.
  m_pages.whenMade(OptionsPage::Preferences, [this] { bindPreferencesPage(); });
  m_pages.whenMade(OptionsPage::Control, [this] { bindControlPage(); });
  // The conversion settings and the default beneficiary live on the same Preferences3 page, so
  // both bindings run when that one page is made.
  m_pages.whenMade(OptionsPage::Preferences3, [this] {
    bindConversionPage();
    bindDefaultBeneficiary();
  });
  m_pages.whenMade(OptionsPage::Font, [this] { bindFontPage(); });
  m_pages.whenMade(OptionsPage::Control2, [this] { bindTagModes(); });

  // The default beneficiary is kept active only with a text.
  m_settings.setBoolean(Key::BenefPrior, m_settings.boolean(Key::BenefPrior) &&
                                             !m_settings.text(Key::BenefPriorText).isEmpty());
  // The copy entry calls the editor directly; its object name lets the entry be found by name, for
  // example with findChild.
  auto *copy = m_optionsMenu->addAction(AmountTexts::copyWordsCaption(), &m_editor,
                                        &ChequeEditor::copyWordsToClipboard);
  copy->setObjectName(QStringLiteral("MenuCopyWords"));
  // A click on the conversion line opens (or folds) the page of its settings.
  connect(&m_face.events(), &ChequeFaceEvents::conversionClicked, this, [this, controlEntry] {
    // When the panel is open on any page, a click folds it. Otherwise the panel opens on the
    // conversion tab and the control page's menu entry is disabled.
    if (m_panel.isOpen()) {
      m_panel.fold();
    } else {
      m_panel.toggle(m_pages.tab(OptionsPage::Preferences3));
      controlEntry->setEnabled(false);
    }
  });
  connect(&m_face.events(), &ChequeFaceEvents::fieldChanged, this,
          [this](ChequeField field, const QString &text) {
            // Of the face's edits only the place is kept. It is stored under Key::Lieu, which
            // showSettings puts back on the face when this object is made.
            if (field == ChequeField::Place) m_settings.setText(Key::Lieu, text);
          });
}

// The default beneficiary fills the cheque's beneficiary as it is typed, and
// at start when it is active. It is kept active only with a text.
void SettingsPages::bindDefaultBeneficiary() {
  Preferences3Page *p3 = m_pages.preferences3();
  p3->showDefaultBeneficiary(m_settings.text(Key::BenefPriorText), m_settings.boolean(Key::BenefPrior));
  connect(p3, &Preferences3Page::defaultBeneficiaryChanged, this, [this](const QString &text, bool ticked) {
    m_settings.setText(Key::BenefPriorText, text);
    // The flag is stored only together with a non-empty text, so ticking the box with an empty
    // field stores false, the same rule that bind applies to the stored pair.
    m_settings.setBoolean(Key::BenefPrior, ticked && !text.isEmpty());
  });
  connect(p3, &Preferences3Page::defaultBeneficiaryTyped, this,
          [this](const QString &text) { m_editor.chooseBeneficiary(text); });
  connect(p3, &Preferences3Page::defaultBeneficiaryKeyTyped, this,
          [this] { playUnlessMuted(*m_services.sounds, m_settings.boolean(Key::Wav), Sound::Son007); });
  connect(p3, &Preferences3Page::defaultBeneficiaryErased, this,
          [this] { playUnlessMuted(*m_services.sounds, m_settings.boolean(Key::Wav), Sound::Son003); });
  connect(p3, &Preferences3Page::defaultBeneficiaryTicked, this, [this](const QString &text) {
    // Ticking the box fills the cheque only while its beneficiary is still empty, so a name
    // already typed there is never overwritten; an empty default changes nothing.
    if (m_face.beneficiaryText().isEmpty() && !text.isEmpty()) m_editor.chooseBeneficiary(text);
  });
}

void SettingsPages::bindPreferencesPage() {
  const AppSettings &s = m_settings;
  PreferencesPage *p = m_pages.preferences();
  p->showCurrencyLabels(currencyLabels([&s](Key key) { return s.text(key); }));
  p->showPreposition(s.text(Key::Preposition));
  p->showValidateCaption(s.text(Key::LabelBtnValid));
  p->showValidateFrame(s.boolean(Key::FrameBtnValidate));
  p->showBelgianWording(s.boolean(Key::Septante));

  connect(p, &PreferencesPage::currencyLabelChanged, this,
          [this](PreferencesPage::CurrencyLabel label, const QString &text) {
            // The enum value is the index into kCurrencyLabelKeys; for example, the second label
            // is stored under Key::UMonaieS.
            m_settings.setText(kCurrencyLabelKeys[size_t(label)], text);
          });
  connect(p, &PreferencesPage::prepositionChanged, this,
          [this](const QString &text) { m_settings.setText(Key::Preposition, text); });
  connect(p, &PreferencesPage::validateCaptionChanged, this, [this](const QString &text) {
    m_settings.setText(Key::LabelBtnValid, text);
    // The face is fed from the settings rather than from text, so it shows whatever the settings
    // hold after the write.
    m_face.setValidateCaption(m_settings.text(Key::LabelBtnValid));
  });
  connect(p, &PreferencesPage::validateFrameChanged, this, [this](bool on) {
    m_settings.setBoolean(Key::FrameBtnValidate, on);
    // The setting is always stored, but the face changes only once the editor's interface is
    // ready.
    if (m_editor.interfaceReady()) m_face.setValidateFlat(m_settings.boolean(Key::FrameBtnValidate));
  });
  connect(p, &PreferencesPage::belgianWordingChanged, this,
          [this](bool on) { m_settings.setBoolean(Key::Septante, on); });
  connect(p, &PreferencesPage::labelsResetRequested, this, [this, p] {
    // A refused confirmation leaves the page as it is. On consent only the page's fields are
    // refilled with the defaults, and this handler itself writes no setting.
    if (!m_services.prompts->confirm(attentionTitle(), AmountTexts::labelsResetQuestion())) return;
    p->showCurrencyLabels(currencyLabels([this](Key key) { return m_settings.defaultText(key); }));
  });
  connect(p, &PreferencesPage::prepositionResetRequested, this, [this, p] {
    if (m_services.prompts->confirm(attentionTitle(), AmountTexts::prepositionResetQuestion())) {
      p->showPreposition(m_settings.defaultText(Key::Preposition));
    }
  });
  connect(p, &PreferencesPage::validateResetRequested, this, [this, p] {
    // Unlike the other resets, this one asks under its own title rather than attentionTitle().
    if (m_services.prompts->confirm(AmountTexts::validateResetTitle(),
                                    AmountTexts::validateResetQuestion())) {
      p->showValidateCaption(m_settings.defaultText(Key::LabelBtnValid));
    }
  });
}

void SettingsPages::bindControlPage() {
  ControlPage *c = m_pages.control();
  c->showDecimalModes(m_settings.boolean(Key::ThreeDecimal), m_settings.boolean(Key::YesDecimal));
  c->showResetZones(m_settings.boolean(Key::Reset));
  connect(c, &ControlPage::resetZonesChanged, this,
          [this](bool on) { m_settings.setBoolean(Key::Reset, on); });
  // A click on the three-decimals box erases the amount on the cheque, separately from storing the
  // box's new state through threeDecimalsChanged.
  connect(c, &ControlPage::threeDecimalsClicked, this, [this] { m_editor.eraseAmount(); });
  connect(c, &ControlPage::threeDecimalsChanged, this,
          [this](bool on) { m_settings.setBoolean(Key::ThreeDecimal, on); });
  connect(c, &ControlPage::noDecimalsChanged, this,
          [this](bool on) { m_settings.setBoolean(Key::YesDecimal, on); });
}

void SettingsPages::bindConversionPage() {
  Preferences3Page *p3 = m_pages.preferences3();
  p3->showRate(m_settings.text(Key::ValueConvert));
  p3->showConvertedCurrency(m_settings.text(Key::LabelFrancConvert));
  // Key::Convert holds the page's off box as it is: conversionOffChanged stores its off flag
  // unchanged.
  p3->showConversionOff(m_settings.boolean(Key::Convert));
  connect(p3, &Preferences3Page::convertedCurrencyChanged, this,
          [this](const QString &text) { m_settings.setText(Key::LabelFrancConvert, text); });
  connect(p3, &Preferences3Page::conversionOffChanged, this,
          [this](bool off) { m_settings.setBoolean(Key::Convert, off); });
  connect(p3, &Preferences3Page::rateChanged, this,
          [this](const QString &text) { m_settings.setText(Key::ValueConvert, text); });
  connect(p3, &Preferences3Page::conversionResetRequested, this, [this, p3] {
    // If refused, nothing changes. If accepted, the rate is both shown and written to the
    // settings, while the currency and the off box are only shown, with the box unticked.
    if (!m_services.prompts->confirm(attentionTitle(), AmountTexts::conversionResetQuestion())) return;
    p3->showRate(m_settings.defaultText(Key::ValueConvert));
    m_settings.setText(Key::ValueConvert, m_settings.defaultText(Key::ValueConvert));
    p3->showConvertedCurrency(m_settings.defaultText(Key::LabelFrancConvert));
    p3->showConversionOff(false);
  });
  connect(p3, &Preferences3Page::rateLeftEmpty, this, [this] {
    // An empty rate gets an information beep and a message; no setting is written here.
    m_services.sounds->beep(Beep::Information);
    m_services.prompts->information(AmountTexts::programTitle(), AmountTexts::rateEmpty());
  });
}

void SettingsPages::bindFontPage() {
  FontPage *page = m_pages.fontPage();
  page->showCapitals(m_settings.boolean(Key::FontMaj));
  connect(page, &FontPage::capitalsChanged, this,
          [this](bool on) { m_settings.setBoolean(Key::FontMaj, on); });
  // The sizes are read for roles 0 to 3 by casting the index, so the array order follows the
  // numeric values of FontRole.
  std::array<int, 4> sizes{};
  for (size_t i = 0; i < sizes.size(); ++i) sizes[i] = m_fonts.size(static_cast<FontRole>(i));
  page->showFonts(m_fonts.useDefault, sizes);
  connect(page, &FontPage::fontListMade, this,
          [this, page] { page->showFontName(m_fonts.name, !m_fonts.useDefault); });
  connect(page, &FontPage::fontChosen, this, [this](const QString &family) {
    // Before the interface is ready a chosen family is ignored; the default-font box below has no
    // such guard.
    if (m_editor.interfaceReady()) applyFontReaction(fontListChanged(m_fonts, family));
  });
  connect(page, &FontPage::defaultFontClicked, this, [this, page](bool checked) {
    // The box state goes to defaultFontToggled together with the family currently chosen on the
    // page, and the resulting reaction is applied.
    applyFontReaction(defaultFontToggled(m_fonts, checked, page->chosenFontFamily()));
  });
  connect(page, &FontPage::sizeChanged, this, [this](FontRole role, int value) {
    if (m_editor.interfaceReady()) applyFontReaction(fontSizeChanged(m_fonts, role, value));
  });
}

void SettingsPages::bindTagModes() {
  Control2Page *c2 = m_pages.control2();
  // The stored integer passes through tagModeFromSetting before the page sees it, and a chosen
  // mode is stored back as its integer value.
  c2->showTagMode(tagModeFromSetting(m_settings.integer(Key::Tags)));
  connect(c2, &Control2Page::tagModeChosen, this, [this](TagMode mode) {
    // The mode is stored before the beneficiary is re-entered, so anything the re-entry reads from
    // the settings already holds the new mode.
    m_settings.setInteger(Key::Tags, int(mode));
    m_editor.reenterBeneficiary();
  });
}

void SettingsPages::applyFontReaction(const FontConfigReaction &reaction) {
  FontPage *page = m_pages.fontPage();
  // Unchanged leaves the list as the page has it.
  switch (reaction.fontList) {
    case FontConfigReaction::FontList::Hidden:
      page->hideFontList();
      break;
    case FontConfigReaction::FontList::ShownAndDropped:
      page->dropFontList();
      break;
    case FontConfigReaction::FontList::Unchanged:
      break;
  }
  if (reaction.showDefaultFontActive) {
    m_services.prompts->information(FontMessages::defaultActiveTitle(), FontMessages::defaultActiveText());
  }
  if (reaction.reenterBeneficiary) m_editor.reenterBeneficiary();
  // The face fonts are applied on every reaction, and the words are fitted last so that fitting
  // runs against the fonts just applied.
  m_formats.applyFaceFonts();
  m_editor.fitWords();
}
