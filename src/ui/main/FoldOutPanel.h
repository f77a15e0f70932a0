#pragma once

#include <QObject>

class ChequeFacePanel;
class OptionsPanel;
class QBoxLayout;
class QMenu;
class QToolButton;
class QString;
class QWidget;

// The fold-out area under the cheque: its pages, the buttons that open and
// fold it, and the window's size that follows: the designed size, or more
// while what the window holds needs more (the top stub, larger fonts or skin).
class FoldOutPanel : public QObject {
  Q_OBJECT
 public:
  static constexpr int CollapsedHeight = 410;
  static constexpr int ExpandedHeight = 592;
  // The window's width beyond the face's.
  static constexpr int DesignedSideMargins = 16;

  // Puts its "Options" and "Relever ce volet" buttons in buttonBand when
  // there is one; pages is the area itself, placed by the window.
  FoldOutPanel(QWidget *window, QMenu *optionsMenu, ChequeFacePanel *face, OptionsPanel *pages,
               QBoxLayout *buttonBand);

  bool isOpen() const;
  // Whether the area is open on page.
  bool shows(const QWidget *page) const;
  // Adds page, with its tab's title, after the pages there are.
  void addPage(QWidget *page, const QString &title);
  // Opens the area on page, or folds it away when that page is already shown.
  void toggle(QWidget *page);
  // Opens the area; on page when there is one, else on the page shown last.
  void openOn(QWidget *page);
  // "Relever ce volet": folds the area, enables every options entry again and
  // gives the keyboard back to the amount.
  void fold();

 signals:
  // The area has just opened and the window has grown to hold it.
  void opened();
  // "Options" under the face was clicked.
  void openRequested();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void setOpen(bool open);
  void fitSize();

  QWidget *m_window;
  QMenu *m_optionsMenu;
  ChequeFacePanel *m_face;
  OptionsPanel *m_pages;
  QToolButton *m_openButton;
  QToolButton *m_foldButton;
  bool m_open = false;
};
