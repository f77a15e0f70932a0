#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "formats/BankFormat.h"
#include "formats/FormatLayouts.h"

class BuiltOnShow;
class FormatPage;
class QTabWidget;
class QWidget;

// The letter pages of the fold-out panel ("A", "B", … "Adaptables", "CESU"),
// built from the catalogue: each holds the pages of its formats, and
// "Adaptables" also the page where the adaptable formats are named. The user
// showing a letter page or a format page asks for that format to become
// current; showing a format's page from the program asks nothing. A letter
// page's content is made when it is first shown or one of its formats asked for.
class AdjustmentPages : public QObject {
  Q_OBJECT
 public:
  // Inserts the letter pages at the front of panel, in order.
  // namesPage makes (or gives) the names page of the adaptable formats, asked
  // for when their letter page is made.
  AdjustmentPages(QTabWidget *panel, std::function<QWidget *()> namesPage);

  // The format's page, made with its letter page when it was not yet.
  FormatPage *formatPage(FormatId id);
  QWidget *letterPage(FormatId id) const;
  // Whether the panel shows a letter page.
  bool showsFormatPages() const;

  // Makes the format's letter page and its own page the shown ones.
  void showFormat(FormatId id);
  // Every format page shows the layouts' values, pages made later included.
  void showLayouts(const FormatLayouts &layouts);
  // The caption of an adaptable format's page follows its label.
  void setAdaptableCaption(FormatId id, const QString &label);

 signals:
  void formatChosen(FormatId id);
  // A format page's field or reset button.
  void parameterChanged(FormatId id, int parameter, int value);
  void resetRequested(FormatId id);
  void alignmentRequested(FormatId id);

 private:
  struct Letter {
    const AdjustmentLetterPage *page;
    BuiltOnShow *widget;
    QTabWidget *tabs = nullptr;  // the format pages; none for "CESU", which is its own format page
  };
  QWidget *buildLetter(Letter &letter);
  FormatPage *buildFormatPage(FormatId id);
  void letterShown(int index);
  void innerShown(const Letter &letter, int index);
  Letter *letterOf(FormatId id);
  const Letter *letterOf(FormatId id) const;

  QTabWidget *m_panel;
  std::function<QWidget *()> m_namesPage;
  std::vector<Letter> m_letters;
  std::array<FormatPage *, kFormatCount> m_formatPages{};
  std::array<QString, kFormatCount> m_captions;  // adaptable captions set before their page was made
  const FormatLayouts *m_layouts = nullptr;
  bool m_showing = false;  // the program changes the shown pages: nothing is asked
};
