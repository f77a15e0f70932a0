#pragma once

#include <QObject>
#include <array>
#include <optional>
#include <vector>

#include "formats/BankFormat.h"
#include "formats/FormatLayouts.h"

class AdaptableNamesPage;
class FormatPage;
class QTabWidget;
class QWidget;

// The letter pages of the fold-out panel ("A", "B", … "Adaptables", "CESU"),
// built from the catalogue: each holds the pages of its formats, and
// "Adaptables" also the page where the adaptable formats are named. The user
// showing a letter page or a format page asks for that format to become
// current; showing a format's page from the program asks nothing.
class AdjustmentPages : public QObject {
  Q_OBJECT
 public:
  // Inserts the letter pages at the front of panel, in order.
  AdjustmentPages(QTabWidget *panel, AdaptableNamesPage *namesPage);

  FormatPage *formatPage(FormatId id) const { return m_formatPages[static_cast<size_t>(id)]; }
  QWidget *letterPage(FormatId id) const;
  // Whether the panel shows a letter page.
  bool showsFormatPages() const;

  // Makes the format's letter page and its own page the shown ones.
  void showFormat(FormatId id);
  // Every format page shows the layouts' values.
  void showLayouts(const FormatLayouts &layouts);
  // The caption of an adaptable format's page follows its label.
  void setAdaptableCaption(FormatId id, const QString &label);

 signals:
  void formatChosen(FormatId id);

 private:
  struct Letter {
    const AdjustmentLetterPage *page;
    QWidget *widget;
    QTabWidget *tabs;  // the format pages; none for "CESU", which is its own format page
  };
  void letterShown(int index);
  void innerShown(const Letter &letter, int index);
  const Letter *letterOf(FormatId id) const;

  QTabWidget *m_panel;
  std::vector<Letter> m_letters;
  std::array<FormatPage *, kFormatCount> m_formatPages{};
  bool m_showing = false;  // the program changes the shown pages: nothing is asked
};
