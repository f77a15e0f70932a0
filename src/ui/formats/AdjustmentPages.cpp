#include "ui/formats/AdjustmentPages.h"

#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/formats/AdaptableNamesPage.h"
#include "ui/formats/FormatPage.h"

AdjustmentPages::AdjustmentPages(QTabWidget *panel, AdaptableNamesPage *namesPage)
    : QObject(panel), m_panel(panel) {
  int at = 0;
  for (const AdjustmentLetterPage &page : adjustmentLetterPages()) {
    Letter letter{&page, nullptr, nullptr};
    const bool ownFormatPage =
        page.formats.size() == 1 && bankFormat(page.formats.front()).pageCaption.isEmpty();
    if (ownFormatPage) {
      auto *formatPage = new FormatPage(page.formats.front());
      m_formatPages[static_cast<size_t>(page.formats.front())] = formatPage;
      letter.widget = formatPage;
    } else {
      letter.widget = new QWidget;
      auto *layout = new QVBoxLayout(letter.widget);
      layout->setContentsMargins(0, 0, 0, 0);
      letter.tabs = new QTabWidget;
      letter.tabs->setDocumentMode(true);
      layout->addWidget(letter.tabs);
      for (const FormatId id : page.formats) {
        auto *formatPage = new FormatPage(id);
        m_formatPages[static_cast<size_t>(id)] = formatPage;
        letter.tabs->addTab(formatPage, bankFormat(id).pageCaption);
        letter.tabs->setTabToolTip(letter.tabs->count() - 1, bankFormat(id).pageHint);
      }
      if (!page.selectedOnShow) letter.tabs->addTab(namesPage, QStringLiteral("Paramètres Adaptables"));
    }
    letter.widget->setObjectName(QStringLiteral("TabSheet") + page.letter);
    m_panel->insertTab(at++, letter.widget, page.letter);
    m_letters.push_back(letter);
  }
  for (const Letter &letter : m_letters) {
    if (!letter.tabs) continue;
    connect(letter.tabs, &QTabWidget::currentChanged, this,
            [this, &letter = m_letters[size_t(&letter - m_letters.data())]](int index) {
              innerShown(letter, index);
            });
  }
  connect(m_panel, &QTabWidget::currentChanged, this, &AdjustmentPages::letterShown);
}

const AdjustmentPages::Letter *AdjustmentPages::letterOf(FormatId id) const {
  for (const Letter &letter : m_letters) {
    for (const FormatId f : letter.page->formats)
      if (f == id) return &letter;
  }
  return nullptr;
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
  const QScopedValueRollback<bool> showing(m_showing, true);
  if (letter->tabs) letter->tabs->setCurrentWidget(formatPage(id));
  m_panel->setCurrentWidget(letter->widget);
}

void AdjustmentPages::showLayouts(const FormatLayouts &layouts) {
  for (FormatPage *page : m_formatPages) page->showLayout(layouts.layout(page->format()));
}

void AdjustmentPages::setAdaptableCaption(FormatId id, const QString &label) {
  const Letter *letter = letterOf(id);
  if (!letter || !letter->tabs) return;
  letter->tabs->setTabText(letter->tabs->indexOf(formatPage(id)), label);
}

// The user showed a letter page: its format becomes current, and its page
// the one shown inside.
void AdjustmentPages::letterShown(int index) {
  if (m_showing) return;
  const QWidget *shown = m_panel->widget(index);
  const auto found = std::find_if(m_letters.begin(), m_letters.end(),
                                  [shown](const Letter &letter) { return letter.widget == shown; });
  if (found == m_letters.end() || !found->page->selectedOnShow) return;
  const Letter &letter = *found;
  const FormatId id = *letter.page->selectedOnShow;
  if (letter.tabs) {
    const QScopedValueRollback<bool> showing(m_showing, true);
    letter.tabs->setCurrentWidget(formatPage(id));
  }
  emit formatChosen(id);
}

void AdjustmentPages::innerShown(const Letter &letter, int index) {
  if (m_showing) return;
  if (auto *page = qobject_cast<FormatPage *>(letter.tabs->widget(index))) emit formatChosen(page->format());
}
