/*
 * Shows and hides the options pages under the cheque face and sizes the window to match. setOpen
 * is the one switch: it shows or hides the pages, swaps which of the two buttons shows, fixes the
 * window's height and width, and emits opened only when opening. The window's layout requests are
 * watched, so any later change in what it holds fits the size again.
 */
#include "ui/main/FoldOutPanel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

#include "ui/main/ChequeFacePanel.h"
#include "ui/main/OptionsPanel.h"
#include "ui/widgets/FieldEdit.h"

FoldOutPanel::FoldOutPanel(QWidget *window, QMenu *optionsMenu, ChequeFacePanel *face, OptionsPanel *pages,
                           QBoxLayout *buttonBand)
    : QObject(window),
      m_window(window),
      m_optionsMenu(optionsMenu),
      m_face(face),
      m_pages(pages),
      m_openButton(new QToolButton),
      m_foldButton(new QToolButton) {
  // The area starts folded, matching m_open being false.
  m_pages->hide();
  m_openButton->setObjectName(QStringLiteral("BtnReglagesChq"));
  m_openButton->setText(tr("Options"));
  m_openButton->setToolTip(tr("Options de réglages du format de chèques en cours..."));
  m_foldButton->setObjectName(QStringLiteral("BtnOngletsUp"));
  m_foldButton->setText(tr("Relever ce volet"));
  m_foldButton->setToolTip(tr("Cacher ces options de réglages..."));
  m_foldButton->hide();
  connect(m_openButton, &QToolButton::clicked, this, &FoldOutPanel::openRequested);
  connect(m_foldButton, &QToolButton::clicked, this, &FoldOutPanel::fold);
  if (buttonBand) {
    buttonBand->addWidget(m_openButton);
    buttonBand->addWidget(m_foldButton);
  }
  // A part shown or hidden, or grown, asks the window for a new layout.
  m_window->installEventFilter(this);
}

bool FoldOutPanel::isOpen() const {
  return m_open;
}

bool FoldOutPanel::shows(const QWidget *page) const {
  return m_open && m_pages->currentWidget() == page;
}

void FoldOutPanel::addPage(QWidget *page, const QString &title) {
  m_pages->addTab(page, title);
}

void FoldOutPanel::setOpen(bool open) {
  m_open = open;
  m_pages->setVisible(open);
  m_openButton->setVisible(!open);
  m_foldButton->setVisible(open);
  // Sizing follows the visibility change, so minimumSizeHint already counts the pages or their
  // absence.
  fitSize();
  if (open) emit opened();
}

void FoldOutPanel::fitSize() {
  // The fixed height is the larger of the designed one and the layout's minimum: open with a 600
  // minimum gives 600 rather than 592, folded with a 380 minimum stays 410.
  const int designed = m_open ? ExpandedHeight : CollapsedHeight;
  const QSize least = m_window->minimumSizeHint();
  m_window->setFixedHeight(std::max(designed, least.height()));
  // Wider than the face only when larger fonts need it.
  m_window->setFixedWidth(std::max(ChequeFacePanel::Width + DesignedSideMargins, least.width()));
}

bool FoldOutPanel::eventFilter(QObject *watched, QEvent *event) {
  if (watched == m_window && event->type() == QEvent::LayoutRequest) fitSize();
  // The event is not swallowed, so the layout request still reaches the window.
  return QObject::eventFilter(watched, event);
}

void FoldOutPanel::fold() {
  setOpen(false);
  // Every entry of the options menu is enabled, whatever state it was left in.
  for (QAction *entry : m_optionsMenu->actions()) entry->setEnabled(true);
  m_face->focusAmount();
}

void FoldOutPanel::toggle(QWidget *page) {
  // Folding here skips the menu and focus work that fold() does.
  if (isOpen() && m_pages->currentWidget() == page) {
    setOpen(false);
    return;
  }
  m_pages->setCurrentWidget(page);
  setOpen(true);
}

void FoldOutPanel::openOn(QWidget *page) {
  // A null page keeps the current page, so the area opens again where it was left.
  if (page) m_pages->setCurrentWidget(page);
  setOpen(true);
}
