#include "ui/main/SettingsPages.h"

#include <QAction>
#include <QCheckBox>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <functional>
#include <utility>

#include "amount/AmountTexts.h"
#include "amount/CurrencyConversion.h"
#include "amount/LineFitting.h"
#include "base/Confirmations.h"
#include "print/PrintTexts.h"
#include "ui/main/ChequeEditor.h"
#include "ui/main/ChequeFaceView.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/FormatCommands.h"
#include "ui/main/OptionsPanel.h"
#include "ui/print/AdvancedPages.h"
#include "ui/print/MentionPage.h"
#include "ui/print/SignaturePage.h"
#include "ui/widgets/BuiltOnShow.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/FieldEdit.h"

namespace {

// Keeps a text setting equal to its field at every change.
void bindText(QLineEdit *edit, AppSettings &settings, Key key, std::function<void()> then = {}) {
  QObject::connect(edit, &QLineEdit::textChanged, edit,
                   [&settings, key, then = std::move(then)](const QString &text) {
                     settings.setText(key, text);
                     if (then) then();
                   });
}

void bindBool(QCheckBox *box, AppSettings &settings, Key key, std::function<void()> then = {}) {
  QObject::connect(box, &QCheckBox::toggled, box, [&settings, key, then = std::move(then)](bool on) {
    settings.setBoolean(key, on);
    if (then) then();
  });
}

}  // namespace

SettingsPages::SettingsPages(AppSettings &settings, const MainWindowServices &services, FrontFaceFonts &fonts,
                             ChequeEditor &editor, FormatCommands &formats, FoldOutPanel &panel,
                             ChequeFaceView &face, QMenu *optionsMenu, QWidget *window)
    : QObject(window),
      m_settings(settings),
      m_services(services),
      m_fonts(fonts),
      m_editor(editor),
      m_formats(formats),
      m_panel(panel),
      m_face(face),
      m_optionsMenu(optionsMenu),
      m_window(window) {}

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
  OptionsPanel *pages = m_panel.pages();
  pages->whenMade(OptionsPage::Preferences, [this] { bindPreferencesPage(); });
  pages->whenMade(OptionsPage::Control, [this] { bindControlPage(); });
  pages->whenMade(OptionsPage::Preferences3, [this] {
    bindConversionPage();
    bindDefaultBeneficiary();
  });
  pages->whenMade(OptionsPage::Font, [this] { bindFontPage(); });
  pages->whenMade(OptionsPage::Control2, [this] { bindTagModes(); });

  // The default beneficiary is kept active only with a text.
  m_settings.setBoolean(Key::BenefPrior, m_settings.boolean(Key::BenefPrior) &&
                                             !m_settings.text(Key::BenefPriorText).isEmpty());
  auto *copy = m_optionsMenu->addAction(AmountTexts::copyWordsCaption(), &m_editor,
                                        &ChequeEditor::copyWordsToClipboard);
  copy->setObjectName(QStringLiteral("MenuCopyWords"));
  // A click on the conversion line opens (or folds) the page of its settings.
  connect(&m_face.events(), &ChequeFaceEvents::conversionClicked, this, [this, controlEntry] {
    if (m_panel.isOpen()) {
      m_panel.fold();
    } else {
      m_panel.toggle(m_panel.pages()->tab(OptionsPage::Preferences3));
      controlEntry->setEnabled(false);
    }
  });
  connect(&m_face.events(), &ChequeFaceEvents::fieldChanged, this,
          [this](ChequeField field, const QString &text) {
            if (field == ChequeField::Place) m_settings.setText(Key::Lieu, text);
          });
}

// The default beneficiary fills the cheque's beneficiary as it is typed, and
// at start when it is active. It is kept active only with a text.
void SettingsPages::bindDefaultBeneficiary() {
  Preferences3Page *p3 = m_panel.pages()->preferences3();
  FieldEdit *edit = p3->defaultBeneficiaryEdit;
  QCheckBox *box = p3->defaultBeneficiaryBox;
  edit->setText(m_settings.text(Key::BenefPriorText));
  box->setChecked(m_settings.boolean(Key::BenefPrior));
  const auto keep = [this, edit, box] {
    m_settings.setText(Key::BenefPriorText, edit->text());
    m_settings.setBoolean(Key::BenefPrior, box->isChecked() && !edit->text().isEmpty());
  };
  connect(edit, &QLineEdit::textChanged, this, keep);
  connect(box, &QCheckBox::toggled, this, keep);
  connect(edit, &QLineEdit::textEdited, this,
          [this](const QString &text) { m_editor.chooseBeneficiary(text); });
  edit->setKeyHandler([this](QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return true;
    if (!event->text().isEmpty() && event->text().at(0).isPrint())
      playUnlessMuted(*m_services.sounds, m_settings.boolean(Key::Wav), Sound::Son007);
    return false;
  });
  connect(p3->defaultBeneficiaryEraser, &QToolButton::clicked, this, [this, edit] {
    edit->clear();
    edit->setFocus();
    playUnlessMuted(*m_services.sounds, m_settings.boolean(Key::Wav), Sound::Son003);
  });
  connect(box, &QCheckBox::clicked, this, [this, edit](bool on) {
    if (on && m_face.beneficiaryText().isEmpty() && !edit->text().isEmpty())
      m_editor.chooseBeneficiary(edit->text());
  });
}

void SettingsPages::bindPreferencesPage() {
  const AppSettings &s = m_settings;
  PreferencesPage *p = m_panel.pages()->preferences();
  p->unitEdit->setText(s.text(Key::UMonaie));
  p->unitPluralEdit->setText(s.text(Key::UMonaieS));
  p->hundredthEdit->setText(s.text(Key::U100Monaie));
  p->hundredthPluralEdit->setText(s.text(Key::U100MonaieS));
  p->prepositionEdit->setText(s.text(Key::Preposition));
  p->validateCaptionEdit->setText(s.text(Key::LabelBtnValid));
  p->validateFrameBox->setChecked(s.boolean(Key::FrameBtnValidate));
  p->belgianBox->setChecked(s.boolean(Key::Septante));

  bindText(p->unitEdit, m_settings, Key::UMonaie);
  bindText(p->unitPluralEdit, m_settings, Key::UMonaieS);
  bindText(p->hundredthEdit, m_settings, Key::U100Monaie);
  bindText(p->hundredthPluralEdit, m_settings, Key::U100MonaieS);
  bindText(p->prepositionEdit, m_settings, Key::Preposition);
  bindText(p->validateCaptionEdit, m_settings, Key::LabelBtnValid,
           [this] { m_face.setValidateCaption(m_settings.text(Key::LabelBtnValid)); });
  bindBool(p->validateFrameBox, m_settings, Key::FrameBtnValidate, [this] {
    if (m_editor.interfaceReady()) m_face.setValidateFlat(m_settings.boolean(Key::FrameBtnValidate));
  });
  bindBool(p->belgianBox, m_settings, Key::Septante);
  connect(p->labelsResetButton, &QPushButton::clicked, this, [this, p] {
    if (!m_services.prompts->confirm(attentionTitle(), AmountTexts::labelsResetQuestion())) return;
    p->unitEdit->setText(m_settings.defaultText(Key::UMonaie));
    p->unitPluralEdit->setText(m_settings.defaultText(Key::UMonaieS));
    p->hundredthEdit->setText(m_settings.defaultText(Key::U100Monaie));
    p->hundredthPluralEdit->setText(m_settings.defaultText(Key::U100MonaieS));
  });
  connect(p->prepositionResetButton, &QPushButton::clicked, this, [this, p] {
    if (m_services.prompts->confirm(attentionTitle(), AmountTexts::prepositionResetQuestion())) {
      p->prepositionEdit->setText(m_settings.defaultText(Key::Preposition));
    }
  });
  connect(p->validateResetButton, &QPushButton::clicked, this, [this, p] {
    if (m_services.prompts->confirm(AmountTexts::validateResetTitle(),
                                    AmountTexts::validateResetQuestion())) {
      p->validateCaptionEdit->setText(m_settings.defaultText(Key::LabelBtnValid));
    }
  });
}

void SettingsPages::bindControlPage() {
  ControlPage *c = m_panel.pages()->control();
  c->threeDecimalsBox->setChecked(m_settings.boolean(Key::ThreeDecimal));
  c->noDecimalsBox->setChecked(m_settings.boolean(Key::YesDecimal));
  c->resetZonesBox->setChecked(m_settings.boolean(Key::Reset));
  bindBool(c->resetZonesBox, m_settings, Key::Reset);
  // The two modes exclude each other; the settings follow the boxes below.
  connect(c->noDecimalsBox, &QCheckBox::clicked, this, [c](bool on) {
    if (on) c->threeDecimalsBox->setChecked(false);
  });
  connect(c->threeDecimalsBox, &QCheckBox::clicked, this, [this, c] {
    m_editor.eraseAmount();
    c->noDecimalsBox->setChecked(false);
  });
  connect(c->threeDecimalsBox, &QCheckBox::toggled, this,
          [this](bool on) { m_settings.setBoolean(Key::ThreeDecimal, on); });
  connect(c->noDecimalsBox, &QCheckBox::toggled, this,
          [this](bool on) { m_settings.setBoolean(Key::YesDecimal, on); });
}

void SettingsPages::bindConversionPage() {
  Preferences3Page *p3 = m_panel.pages()->preferences3();
  p3->rateEdit->setText(m_settings.text(Key::ValueConvert));
  p3->convertedCurrencyEdit->setText(m_settings.text(Key::LabelFrancConvert));
  p3->conversionOffBox->setChecked(m_settings.boolean(Key::Convert));
  bindText(p3->convertedCurrencyEdit, m_settings, Key::LabelFrancConvert);
  bindBool(p3->conversionOffBox, m_settings, Key::Convert);
  FieldEdit *rate = p3->rateEdit;
  connect(rate, &QLineEdit::textEdited, this,
          [this](const QString &t) { m_settings.setText(Key::ValueConvert, t); });
  connect(p3->conversionResetButton, &QPushButton::clicked, this, [this, p3] {
    if (!m_services.prompts->confirm(attentionTitle(), AmountTexts::conversionResetQuestion())) return;
    p3->rateEdit->setText(m_settings.defaultText(Key::ValueConvert));
    m_settings.setText(Key::ValueConvert, m_settings.defaultText(Key::ValueConvert));
    p3->convertedCurrencyEdit->setText(m_settings.defaultText(Key::LabelFrancConvert));
    p3->conversionOffBox->setChecked(false);
  });
  rate->setKeyHandler([this, rate](QKeyEvent *event) {
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint()) return false;
    const RateKeyResult key = rateFieldKeyPress(rate->text(), text.at(0));
    if (key.outcome == RateKeyOutcome::Refused) return true;
    rate->insert(key.character);
    m_settings.setText(Key::ValueConvert, rate->text());
    return true;
  });
  rate->setKeyReleaseHandler([this, rate](QKeyEvent *) {
    if (const std::optional<QString> fallback = rateFieldKeyRelease(rate->text())) {
      m_services.sounds->beep(Beep::Information);
      m_services.prompts->information(AmountTexts::programTitle(), AmountTexts::rateEmpty());
      rate->setText(*fallback);
      m_settings.setText(Key::ValueConvert, *fallback);
    }
    return false;
  });
}

void SettingsPages::bindFontPage() {
  FontPage *page = m_panel.pages()->fontPage();
  page->capitalsBox->setChecked(m_settings.boolean(Key::FontMaj));
  bindBool(page->capitalsBox, m_settings, Key::FontMaj);
  page->defaultFontBox->setChecked(m_fonts.useDefault);
  for (size_t i = 0; i < page->sizes.size(); ++i)
    page->sizes[i]->setValue(m_fonts.size(static_cast<FontRole>(i)));
  connect(page, &FontPage::fontListMade, this, [this](QFontComboBox *list) {
    list->setCurrentFont(QFont(m_fonts.name));
    list->setVisible(!m_fonts.useDefault);
    connect(list, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
      if (m_editor.interfaceReady()) applyFontReaction(fontListChanged(m_fonts, font.family()));
    });
  });

  connect(page->defaultFontBox, &QCheckBox::clicked, this, [this, page](bool checked) {
    applyFontReaction(defaultFontToggled(m_fonts, checked, page->fontList()->currentFont().family()));
  });
  for (size_t i = 0; i < page->sizes.size(); ++i) {
    connect(page->sizes[i], &QSpinBox::valueChanged, this, [this, i](int value) {
      if (m_editor.interfaceReady())
        applyFontReaction(fontSizeChanged(m_fonts, static_cast<FontRole>(i), value));
    });
  }
}

void SettingsPages::bindTagModes() {
  Control2Page *c2 = m_panel.pages()->control2();
  const int mode = int(tagModeFromSetting(m_settings.integer(Key::Tags)));
  c2->tagModes[size_t(mode - 1)]->setChecked(true);
  for (size_t i = 0; i < c2->tagModes.size(); ++i) {
    connect(c2->tagModes[i], &QRadioButton::clicked, this, [this, i] {
      m_settings.setInteger(Key::Tags, int(i) + 1);
      m_editor.reenterBeneficiary();
    });
  }
}

void SettingsPages::applyFontReaction(const FontConfigReaction &reaction) {
  FontPage *page = m_panel.pages()->fontPage();
  switch (reaction.fontList) {
    case FontConfigReaction::FontList::Hidden:
      page->fontList()->hide();
      break;
    case FontConfigReaction::FontList::ShownAndDropped:
      page->fontList()->show();
      page->fontList()->setFocus();
      page->fontList()->showPopup();
      break;
    case FontConfigReaction::FontList::Unchanged:
      break;
  }
  if (reaction.showDefaultFontActive) {
    m_services.prompts->information(FontMessages::defaultActiveTitle(), FontMessages::defaultActiveText());
  }
  if (reaction.reenterBeneficiary) m_editor.reenterBeneficiary();
  m_formats.applyFaceFonts();
  m_editor.fitWords();
}

void SettingsPages::addPrintPages() {
  OptionsPanel *pages = m_panel.pages();
  // The offset pages keep their settings themselves: made when first shown.
  auto *advanced = new BuiltOnShow([this] { return new AdvancedPage(m_settings, *m_services.prompts); });
  auto *advanced2 = new BuiltOnShow([this] { return new Advanced2Page(m_settings, *m_services.prompts); });
  SignaturePage::Hooks signatureHooks;
  signatureHooks.previewDoubleClicked = [this] { m_panel.toggle(m_signaturePage); };
  m_signaturePage = new SignaturePage(m_settings, *m_services.prompts, m_services.folders, *m_face.widget(),
                                      signatureHooks);
  MentionPage::Hooks mentionHooks;
  mentionHooks.previewDoubleClicked = [this] { m_panel.toggle(m_mentionPage); };
  m_mentionPage = new MentionPage(m_settings, *m_services.prompts, *m_face.widget(), mentionHooks);
  m_advancedPage = advanced;
  const int afterControl2 = pages->indexOf(pages->tab(OptionsPage::Control2)) + 1;
  pages->insertTab(afterControl2, advanced2, advanced2PageTitle());
  pages->insertTab(afterControl2, advanced, advancedPageTitle());
  // After the format pages, before the control pages.
  pages->insertTab(pages->indexOf(pages->tab(OptionsPage::Control)), m_signaturePage,
                   QStringLiteral("Signature"));
  pages->insertTab(pages->indexOf(pages->tab(OptionsPage::Control)), m_mentionPage,
                   QStringLiteral("Libellé incliné"));

  m_optionsMenu->addSeparator();
  m_optionsMenu->addAction(advancedPageTitle(), this, [this] { m_panel.toggle(m_advancedPage); });
  m_optionsMenu->addAction(QStringLiteral("Signature"), this, [this] { m_panel.toggle(m_signaturePage); });
  m_optionsMenu->addAction(QStringLiteral("Libellé incliné"), this,
                           [this] { m_panel.toggle(m_mentionPage); });
}
