// The font configuration and the tag mode of the main window.
#include "ui/main/ChequeFacePanel.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/main/MainWindow.h"
#include "ui/main/OptionsPanel.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

void MainWindow::GetOngletParamCtrl2() { openPanelOn(m_panel->control2); }

// Fills the page from m_fonts before connecting any handlers. The font list is hidden while the
// default font is in use.
void MainWindow::bindFontPages() {
  FontPage *page = m_panel->fontPage;
  page->cbFontDefault->setChecked(m_fonts.useDefault);
  page->fontList->setCurrentFont(QFont(m_fonts.name));
  page->fontList->setVisible(!m_fonts.useDefault);
  // Index i of the size boxes is cast to a FontRole, so the boxes must be in the same order as
  // that enum.
  for (size_t i = 0; i < page->sizes.size(); ++i) page->sizes[i]->setValue(m_fonts.size(static_cast<FontRole>(i)));

  connect(page->cbFontDefault, &QCheckBox::clicked, this, [this, page](bool checked) {
    applyFontReaction(FontDefaultClick(m_fonts, checked, page->fontList->currentFont().family()));
  });
  connect(page->fontList, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
    // The list and size handlers do nothing until the interface is ready, because these widgets
    // can emit change signals while they are being filled at start-up.
    if (m_interfacePrete) applyFontReaction(FontListChange(m_fonts, font.family()));
  });
  for (size_t i = 0; i < page->sizes.size(); ++i) {
    connect(page->sizes[i], &QSpinBox::valueChanged, this, [this, i](int value) {
      if (m_interfacePrete) applyFontReaction(FontSizeChange(m_fonts, static_cast<FontRole>(i), value));
    });
  }
  // Double clicks on the face's fields open this page.
  for (FieldEdit *edit : {m_face->EditBeneficiaire, m_face->EditLieu}) {
    connect(edit, &FieldEdit::doubleClicked, this, &MainWindow::GetOngletParamFont);
  }

  Control2Page *c2 = m_panel->control2;
  // Tag modes are stored one-based. For example, a stored mode of 2 checks tagModes[1], and
  // clicking tagModes[0] stores 1.
  const int mode = int(tagModeFromSetting(m_settings.integer(Key::Tags)));
  c2->tagModes[size_t(mode - 1)]->setChecked(true);
  for (size_t i = 0; i < c2->tagModes.size(); ++i) {
    connect(c2->tagModes[i], &QRadioButton::clicked, this, [this, i] {
      m_settings.setInteger(Key::Tags, int(i) + 1);
      // After a mode change, the beneficiary is put back as typed so its tags are made again in
      // the new mode.
      reenterBeneficiary();
    });
  }
}

// Puts the beneficiary back as last typed, so that its tags are made again.
void MainWindow::reenterBeneficiary() { m_face->EditBeneficiaire->setText(m_typedBeneficiary); }

// Applies the font-list change and the notice from the reaction, and re-enters the beneficiary if
// asked. It always finishes by applying the face fonts and refitting the words, because a new font
// or size changes how much fits on each line.
void MainWindow::applyFontReaction(const FontConfigReaction &reaction) {
  FontPage *page = m_panel->fontPage;
  switch (reaction.fontList) {
    case FontConfigReaction::FontList::Hidden: page->fontList->hide(); break;
    case FontConfigReaction::FontList::ShownAndDropped:
      page->fontList->show();
      page->fontList->setFocus();
      page->fontList->showPopup();
      break;
    case FontConfigReaction::FontList::Unchanged: break;
  }
  if (reaction.showDefaultFontActive) {
    m_services.prompts->information(FontMessages::defaultActiveTitle(), FontMessages::defaultActiveText());
  }
  if (reaction.reenterBeneficiary) reenterBeneficiary();
  applyFaceFonts();
  fitWords();
}

// Only the labels that have a message are updated. Labels without a message keep their previous
// text.
void MainWindow::showLengthMessages(const LengthMessages &messages) {
  Control2Page *c2 = m_panel->control2;
  if (messages.line1) c2->lblCTRL_L1->setText(*messages.line1);
  if (messages.line2) c2->lblCTRL_L2->setText(*messages.line2);
  if (messages.line3) c2->lblCTRL_L3->setText(*messages.line3);
  if (messages.beneficiary) c2->lblCTRL_Benef->setText(*messages.beneficiary);
}
