#include "ui/main/FoldOutPanel.h"

#include <QMenu>
#include <QToolButton>

#include "ui/main/ChequeFacePanel.h"
#include "ui/main/OptionsPanel.h"
#include "ui/widgets/FieldEdit.h"

FoldOutPanel::FoldOutPanel(QWidget *window, QMenu *optionsMenu, ChequeFacePanel *face)
    : QObject(window),
      m_window(window),
      m_optionsMenu(optionsMenu),
      m_face(face),
      m_pages(new OptionsPanel),
      m_openButton(new QToolButton),
      m_foldButton(new QToolButton) {
  m_pages->hide();
  m_openButton->setObjectName(QStringLiteral("BtnReglagesChq"));
  m_openButton->setText(QStringLiteral("Options"));
  m_openButton->setToolTip(QStringLiteral("Options de réglages du format de chèques en cours..."));
  connect(m_openButton, &QToolButton::clicked, this, &FoldOutPanel::openRequested);
  m_foldButton->setObjectName(QStringLiteral("BtnOngletsUp"));
  m_foldButton->setText(QStringLiteral("Relever ce volet"));
  m_foldButton->setToolTip(QStringLiteral("Cacher ces options de réglages..."));
  m_foldButton->hide();
  connect(m_foldButton, &QToolButton::clicked, this, &FoldOutPanel::fold);
}

bool FoldOutPanel::isOpen() const {
  return m_window->height() >= ExpandedHeight;
}

void FoldOutPanel::setOpen(bool open) {
  m_pages->setVisible(open);
  m_openButton->setVisible(!open);
  m_foldButton->setVisible(open);
  m_window->setFixedHeight(open ? ExpandedHeight : CollapsedHeight);
}

void FoldOutPanel::fold() {
  setOpen(false);
  for (QAction *entry : m_optionsMenu->actions()) entry->setEnabled(true);
  m_face->amountEdit->setFocus();
}

void FoldOutPanel::toggle(QWidget *page) {
  if (isOpen() && m_pages->currentWidget() == page) {
    setOpen(false);
    return;
  }
  m_pages->setCurrentWidget(page);
  setOpen(true);
}
