/*
 * Inserts one tab per catalogue letter page at the front of the panel. Each tab's content is built
 * by buildLetter the first time it is shown, or earlier when formatPage asks for it. Format pages
 * are recorded in m_formatPages by format id, get the current layouts and forward their signals.
 * m_showing is raised while the program switches tabs, so only the user's own switches emit
 * formatChosen. An adaptable caption set before its page exists is held in m_captions until the
 * tab is made.
 */
#include "ui/formats/AdjustmentPages.h"

#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/formats/FormatPage.h"
#include "ui/widgets/BuiltOnShow.h"

AdjustmentPages::AdjustmentPages(QTabWidget *panel, std::function<QWidget *()> namesPage)
    : QObject(panel), m_panel(panel), m_namesPage(std::move(namesPage)) {
  const std::span<const AdjustmentLetterPage> pages = adjustmentLetterPages();
  // The connect in buildLetter keeps a reference to its Letter, so the vector must not move its
  // elements; nothing is added after this loop.
  m_letters.reserve(pages.size());
  int at = 0;
  for (const AdjustmentLetterPage &page : pages) {
    Letter &letter = m_letters.emplace_back(Letter{&page, nullptr});
    const size_t index = m_letters.size() - 1;
    // Captures the index rather than the reference, and the element is looked up when the builder
    // runs.
    letter.widget = new BuiltOnShow([this, index] { return buildLetter(m_letters[index]); });
    letter.widget->setObjectName(QStringLiteral("TabSheet") + page.letter);
    // at++ places the letter pages in catalogue order ahead of any tabs already in the panel.
    m_panel->insertTab(at++, letter.widget, page.letter);
  }
  connect(m_panel, &QTabWidget::currentChanged, this, &AdjustmentPages::letterShown);
}

QWidget *AdjustmentPages::buildLetter(Letter &letter) {
  const AdjustmentLetterPage &page = *letter.page;
  // A letter with one format and no page caption is that format's page itself, with no inner tabs,
  // so tabs stays null.
  const bool ownFormatPage =
      page.formats.size() == 1 && bankFormat(page.formats.front()).pageCaption.isEmpty();
  if (ownFormatPage) return buildFormatPage(page.formats.front());
  auto *content = new QWidget;
  auto *layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  letter.tabs = new QTabWidget;
  letter.tabs->setDocumentMode(true);
  layout->addWidget(letter.tabs);
  for (const FormatId id : page.formats) {
    QString &caption = m_captions[static_cast<size_t>(id)];
    letter.tabs->addTab(buildFormatPage(id), caption.isNull() ? bankFormat(id).pageCaption : caption);
    letter.tabs->setTabToolTip(letter.tabs->count() - 1, bankFormat(id).pageHint);
    // A pending caption is used once; a null string means none is pending.
    caption = QString();
  }
  // The names page goes only on a letter page without selectedOnShow.
  if (!page.selectedOnShow) letter.tabs->addTab(m_namesPage(), tr("Paramètres Adaptables"));
  connect(letter.tabs, &QTabWidget::currentChanged, this,
          [this, &letter](int index) { innerShown(letter, index); });
  return content;
}

FormatPage *AdjustmentPages::buildFormatPage(FormatId id) {
  auto *page = new FormatPage(id);
  m_formatPages[static_cast<size_t>(id)] = page;
  if (m_layouts) page->showLayout(m_layouts->layout(id));
  connect(page, &FormatPage::parameterChanged, this, &AdjustmentPages::parameterChanged);
  connect(page, &FormatPage::resetRequested, this, &AdjustmentPages::resetRequested);
  connect(page, &FormatPage::alignmentRequested, this, &AdjustmentPages::alignmentRequested);
  return page;
}

FormatPage *AdjustmentPages::formatPage(FormatId id) {
  // Asking for the letter's content builds it when needed, which creates its format pages through
  // buildFormatPage.
  if (Letter *letter = letterOf(id)) letter->widget->content();
  FormatPage *page = m_formatPages[static_cast<size_t>(id)];
  if (page) page->ensureBuilt();
  return page;
}

AdjustmentPages::Letter *AdjustmentPages::letterOf(FormatId id) {
  for (Letter &letter : m_letters) {
    for (const FormatId f : letter.page->formats)
      if (f == id) return &letter;
  }
  return nullptr;
}

const AdjustmentPages::Letter *AdjustmentPages::letterOf(FormatId id) const {
  return const_cast<AdjustmentPages *>(this)->letterOf(id);
}

QWidget *AdjustmentPages::letterPage(FormatId id) const {
  const Letter *letter = letterOf(id);
  return letter ? letter->widget : nullptr;
}

bool AdjustmentPages::showsFormatPages() const {
  for (const Letter &letter : m_letters)
    if (m_panel->currentWidget() == letter.widget) return true;
  return false;
}

void AdjustmentPages::showFormat(FormatId id) {
  const Letter *letter = letterOf(id);
  if (!letter) return;
  // Raised before the inner and outer tab changes so that neither letterShown nor innerShown
  // emits; the rollback restores the earlier value on return.
  const QScopedValueRollback<bool> showing(m_showing, true);
  FormatPage *page = formatPage(id);
  if (letter->tabs) letter->tabs->setCurrentWidget(page);
  m_panel->setCurrentWidget(letter->widget);
}

void AdjustmentPages::showLayouts(const FormatLayouts &layouts) {
  m_layouts = &layouts;
  for (FormatPage *page : m_formatPages) {
    if (page) page->showLayout(layouts.layout(page->format()));
  }
}

void AdjustmentPages::setAdaptableCaption(FormatId id, const QString &label) {
  const Letter *letter = letterOf(id);
  if (!letter) return;
  // The caption of a page not made yet waits for its tab.
  if (!letter->widget->isBuilt()) {
    // A null label is stored as an empty string so it is not mistaken for "no pending caption".
    m_captions[static_cast<size_t>(id)] = label.isNull() ? QStringLiteral("") : label;
    return;
  }
  // A letter page that is its own format page has no tab to rename.
  if (letter->tabs)
    letter->tabs->setTabText(letter->tabs->indexOf(m_formatPages[static_cast<size_t>(id)]), label);
}

// The user showed a letter page: its format becomes current, and its page
// the one shown inside.
void AdjustmentPages::letterShown(int index) {
  if (m_showing) return;
  const QWidget *shown = m_panel->widget(index);
  const auto found = std::find_if(m_letters.begin(), m_letters.end(),
                                  [shown](const Letter &letter) { return letter.widget == shown; });
  // A letter page without selectedOnShow asks for no format.
  if (found == m_letters.end() || !found->page->selectedOnShow) return;
  const Letter &letter = *found;
  const FormatId id = *letter.page->selectedOnShow;
  if (letter.tabs) {
    // Guards the inner switch so innerShown does not emit as well, leaving exactly one
    // formatChosen.
    const QScopedValueRollback<bool> showing(m_showing, true);
    letter.tabs->setCurrentWidget(formatPage(id));
  }
  emit formatChosen(id);
}

void AdjustmentPages::innerShown(const Letter &letter, int index) {
  if (m_showing) return;
  // The names page is not a FormatPage, so the cast gives null and nothing is emitted.
  if (auto *page = qobject_cast<FormatPage *>(letter.tabs->widget(index))) emit formatChosen(page->format());
}
