// The print settings of the main window: offsets, signature, slanted mention, stub.
#include "ui/AdvancedPages.h"
#include "ui/ChequeFacePanel.h"
#include "ui/FieldEdit.h"
#include "ui/MainWindow.h"
#include "ui/MentionPage.h"
#include "ui/OptionsPanel.h"
#include "ui/SignaturePage.h"
#include "ui/StubPanel.h"

#include <QBoxLayout>
#include <QMenu>
#include <QToolButton>

// Must run after the face panel and the bottom band exist, since it reads m_face fields and
// inserts into m_bottomBand.
void TForm1::buildStubPanel(QVBoxLayout *layout) {
  StubPanel::Hooks hooks;
  hooks.amountField = m_face->EditSaisieSomme;
  hooks.beneficiaryField = m_face->EditBeneficiaire;
  hooks.stubChanged = [this](bool included) {
    // m_stubAction may not exist yet; until it does, the menu check is not updated.
    if (m_stubAction) m_stubAction->setChecked(included);
  };
  m_stub = new StubPanel(m_settings, *m_services.prompts, *m_services.sounds, hooks);
  // The stub stands above the face and shifts it down while it shows.
  layout->insertWidget(layout->indexOf(m_face), m_stub);
  // Its arrows stay in the band under the face, visible while the stub is hidden.
  m_bottomBand->insertWidget(0, m_stub->BtnExclureSouche);
  // Both buttons go in at index 0, so Inclure ends up before Exclure at the start of the band.
  m_bottomBand->insertWidget(0, m_stub->BtnInclureSouche);
}

void TForm1::buildPrintPages() {
  auto *advanced = new AdvancedPage(m_settings, *m_services.prompts);
  auto *advanced2 = new Advanced2Page(m_settings, *m_services.prompts);
  SignaturePage::Hooks signatureHooks;
  signatureHooks.previewDoubleClicked = [this] { GetOngletSignature(); };
  m_signaturePage = new SignaturePage(m_settings, *m_services.prompts, m_services.folders, *m_face, signatureHooks);
  MentionPage::Hooks mentionHooks;
  // The lambda reads m_mentionPage when it is called, so it sees the page assigned just below.
  mentionHooks.previewDoubleClicked = [this] { openPanelOn(m_mentionPage); };
  m_mentionPage = new MentionPage(m_settings, *m_services.prompts, *m_face, mentionHooks);
  m_advancedPage = advanced;
  // Both advanced pages go in at the same index after control2, so the second insert, "Paramètres
  // avancés", lands before "Paramètres avancés 2".
  const int afterControl2 = m_panel->indexOf(m_panel->control2) + 1;
  m_panel->insertTab(afterControl2, advanced2, QStringLiteral("Paramètres avancés 2"));
  m_panel->insertTab(afterControl2, advanced, QStringLiteral("Paramètres avancés"));
  m_panel->insertTab(0, m_mentionPage, QStringLiteral("Libellé incliné"));
  // The same holds for the first tabs: Signature comes first, then "Libellé incliné".
  m_panel->insertTab(0, m_signaturePage, QStringLiteral("Signature"));

  m_optionsMenu->addSeparator();
  m_optionsMenu->addAction(QStringLiteral("Paramètres avancés"), this, &TForm1::GetOngletParamAvances);
  m_optionsMenu->addAction(QStringLiteral("Signature"), this, &TForm1::GetOngletSignature);
  m_optionsMenu->addAction(QStringLiteral("Libellé incliné"), this, [this] { openPanelOn(m_mentionPage); });
}

void TForm1::GetOngletParamAvances() { openPanelOn(m_advancedPage); }
void TForm1::GetOngletSignature() { openPanelOn(m_signaturePage); }
