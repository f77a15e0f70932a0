#pragma once

#include <QMenu>
#include <array>
#include <functional>

#include "formats/BankFormat.h"
#include "formats/FormatSelection.h"

// The popup menu of formats ("ppmChoixBanque"), built from the catalogue's
// menu order. Each entry carries a check mark; the mark follows setCurrent()
// only, so that an entry the user picks is checked once the selection has
// been made, and an ignored home entry leaves the mark where it was.
class FormatMenu : public QMenu {
  Q_OBJECT
 public:
  explicit FormatMenu(QWidget *parent = nullptr);

  // Moves the check mark to the home entry, to one format, or removes it.
  void setCurrent(const FormatChoice &choice);
  const FormatChoice &current() const { return m_current; }

  // Where the adaptable labels come from: asked each time the menu is about to
  // open (the label fields of the adjustment panel, validated or not).
  void setLabelSource(std::function<AdaptableLabels()> source) { m_labelSource = std::move(source); }
  // ppmChoixBanquePopup: the two adaptable entries read "Format " + their label.
  void refreshAdaptableCaptions();

  QAction *homeAction() const { return m_home; }
  QAction *formatAction(FormatId id) const { return m_formats[static_cast<size_t>(id)]; }

  // The toolbar button and Ctrl+B open the menu 100 pixels left of and 27
  // pixels below the mouse cursor.
  static QPoint toolbarPopupPosition(const QPoint &cursor) { return cursor + QPoint(-100, 27); }

 signals:
  void formatChosen(FormatId id);  // run selectFormat(id), then setCurrent
  void homeChosen();               // run chooseHome, then setCurrent

 private:
  void applyCheckMarks();

  QAction *m_home = nullptr;
  std::array<QAction *, kFormatCount> m_formats{};
  FormatChoice m_current;
  std::function<AdaptableLabels()> m_labelSource;
};
