// The print settings of the main window: offsets, signature, slanted mention, stub.
#include "ui/print/AdvancedPages.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/main/MainWindow.h"
#include "ui/print/MentionPage.h"
#include "ui/main/OptionsPanel.h"
#include "ui/print/SignaturePage.h"
#include "ui/print/StubPanel.h"

#include <QBoxLayout>
#include <QMenu>
#include <QToolButton>

// The stub panel gets the amount and beneficiary fields. Its stubChanged hook checks m_stubAction
// because the placement menu holding that action does not exist yet when the panel is made.
void MainWindow::buildStubPanel(QVBoxLayout *layout) {
  StubPanel::Hooks hooks;
  hooks.amountField = m_face->EditSaisieSomme;
  hooks.beneficiaryField = m_face->EditBeneficiaire;
  hooks.stubChanged = [this](bool included) {
    if (m_stubAction) m_stubAction->setChecked(included);
  };
  m_stub = new StubPanel(m_settings, *m_services.prompts, *m_services.sounds, hooks);
  // The stub stands above the face and shifts it down while it shows.
  layout->insertWidget(layout->indexOf(m_face), m_stub);
  // Its arrows stay in the band under the face, visible while the stub is hidden.
  m_bottomBand->insertWidget(0, m_stub->BtnExclureSouche);
  m_bottomBand->insertWidget(0, m_stub->BtnInclureSouche);
}

void MainWindow::buildPrintPages() {
  auto *advanced = new AdvancedPage(m_settings, *m_services.prompts);
  auto *advanced2 = new Advanced2Page(m_settings, *m_services.prompts);
  SignaturePage::Hooks signatureHooks;
  // A double click on either page's preview opens the panel on that page.
  signatureHooks.previewDoubleClicked = [this] { GetOngletSignature(); };
  m_signaturePage = new SignaturePage(m_settings, *m_services.prompts, m_services.folders, *m_face, signatureHooks);
  MentionPage::Hooks mentionHooks;
  mentionHooks.previewDoubleClicked = [this] { openPanelOn(m_mentionPage); };
  m_mentionPage = new MentionPage(m_settings, *m_services.prompts, *m_face, mentionHooks);
  m_advancedPage = advanced;
  // Computed before the two tabs at index 0 go in, so it still points just after the control 2
  // page. Both advanced pages use this same index, so the order becomes Paramètres de contrôle 2,
  // Paramètres avancés, Paramètres avancés 2. Likewise Signature ends before Libellé incliné at
  // the front.
  const int afterControl2 = m_panel->indexOf(m_panel->control2) + 1;
  m_panel->insertTab(afterControl2, advanced2, QStringLiteral("Paramètres avancés 2"));
  m_panel->insertTab(afterControl2, advanced, QStringLiteral("Paramètres avancés"));
  m_panel->insertTab(0, m_mentionPage, QStringLiteral("Libellé incliné"));
  m_panel->insertTab(0, m_signaturePage, QStringLiteral("Signature"));

  m_optionsMenu->addSeparator();
  m_optionsMenu->addAction(QStringLiteral("Paramètres avancés"), this, &MainWindow::GetOngletParamAvances);
  m_optionsMenu->addAction(QStringLiteral("Signature"), this, &MainWindow::GetOngletSignature);
  m_optionsMenu->addAction(QStringLiteral("Libellé incliné"), this, [this] { openPanelOn(m_mentionPage); });
}

// Both open the fold-out panel through openPanelOn, as the menu entries and the preview double
// clicks do.
void MainWindow::GetOngletParamAvances() { openPanelOn(m_advancedPage); }
void MainWindow::GetOngletSignature() { openPanelOn(m_signaturePage); }
