/*
 * Adds the print pages to the fold-out options panel and gives each an entry in the options menu.
 * The constructor inserts the pages first, so the signature page exists before anything positions
 * itself against it. The two offset pages are wrapped so that each is built only when first shown.
 * Double-clicking the signature or mention preview on the face toggles the fold-out panel onto
 * that page.
 */
#include "ui/main/PrintPages.h"

#include <QMenu>

#include "print/PrintTexts.h"
#include "ui/main/ChequeFaceView.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/OptionsPanel.h"
#include "ui/print/AdvancedPages.h"
#include "ui/print/MentionPage.h"
#include "ui/print/SignaturePage.h"
#include "ui/widgets/BuiltOnShow.h"

PrintPages::PrintPages(AppSettings &settings, const MainWindowServices &services, FoldOutPanel &panel,
                       OptionsPanel &pages, ChequeFaceView &face, QMenu *optionsMenu, QObject *parent)
    : QObject(parent), m_settings(settings), m_services(services), m_panel(panel), m_pages(pages) {
  addPages(face);
  addMenuEntries(optionsMenu);
}

void PrintPages::insertBeforeSignature(QWidget *page, const QString &title) {
  // The index is looked up at call time, so the page lands just before wherever the signature tab
  // sits now.
  m_pages.insertTab(m_pages.indexOf(m_signaturePage), page, title);
}

bool PrintPages::signatureShown() const {
  return m_panel.shows(m_signaturePage);
}

void PrintPages::addPages(ChequeFaceView &face) {
  // The offset pages keep their settings themselves: made when first shown.
  auto *advanced = new BuiltOnShow([this] { return new AdvancedPage(m_settings, *m_services.prompts); });
  auto *advanced2 = new BuiltOnShow([this] { return new Advanced2Page(m_settings, *m_services.prompts); });
  SignaturePage::Hooks signatureHooks;
  signatureHooks.previewDoubleClicked = [this] { m_panel.toggle(m_signaturePage); };
  m_signaturePage =
      new SignaturePage(m_settings, *m_services.prompts, m_services.folders, *face.widget(), signatureHooks);
  MentionPage::Hooks mentionHooks;
  mentionHooks.previewDoubleClicked = [this] { m_panel.toggle(m_mentionPage); };
  m_mentionPage = new MentionPage(m_settings, *m_services.prompts, *face.widget(), mentionHooks);
  m_advancedPage = advanced;
  // Both offset pages go in at the same index: advanced2 first, then advanced pushes it one place
  // right. For example, with Control2 at 4 they end as advanced at 5 and advanced2 at 6.
  const int afterControl2 = m_pages.indexOf(m_pages.tab(OptionsPage::Control2)) + 1;
  m_pages.insertTab(afterControl2, advanced2, advanced2PageTitle());
  m_pages.insertTab(afterControl2, advanced, advancedPageTitle());
  // After the format pages, before the control pages.
  m_pages.insertTab(m_pages.indexOf(m_pages.tab(OptionsPage::Control)), m_signaturePage, tr("Signature"));
  m_pages.insertTab(m_pages.indexOf(m_pages.tab(OptionsPage::Control)), m_mentionPage, tr("Libellé incliné"));
}

void PrintPages::addMenuEntries(QMenu *optionsMenu) {
  optionsMenu->addSeparator();
  // Toggles the BuiltOnShow wrapper, the widget the panel actually holds, so the real page is
  // built on that first showing.
  optionsMenu->addAction(advancedPageTitle(), this, [this] { m_panel.toggle(m_advancedPage); });
  optionsMenu->addAction(tr("Signature"), this, [this] { m_panel.toggle(m_signaturePage); });
  optionsMenu->addAction(tr("Libellé incliné"), this, [this] { m_panel.toggle(m_mentionPage); });
}
