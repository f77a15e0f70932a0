/*
 * A tip-of-the-day dialog. showTip keeps the current index and shows that tip. "Suivant" shows the
 * tip that TipsOfTheDay::next gives after the current index, and "Fermer" accepts. The caller
 * reads tipIndex() and showAgain() after the dialog closes.
 */
#include "ui/accessories/TipDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "accessories/TipsOfTheDay.h"

// Adds a separator and the entry at the end of the menu; the caller connects the returned action.
QAction *TipDialog::addMenuEntry(QMenu *menu) {
  menu->addSeparator();
  QAction *entry = menu->addAction(tr("Astuce du jour"));
  entry->setObjectName(QStringLiteral("ppmAstuceDuJour"));
  return entry;
}

TipDialog::TipDialog(int firstTip, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("JvTip"));
  setWindowTitle(TipsOfTheDay::title());
  auto *layout = new QVBoxLayout(this);
  auto *header = new QLabel(TipsOfTheDay::header(), this);
  // untranslated: font family
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSize(14);
  font.setBold(true);
  header->setFont(font);
  layout->addWidget(header);
  m_tipLabel = new QLabel(this);
  m_tipLabel->setObjectName(QStringLiteral("lblTip"));
  m_tipLabel->setWordWrap(true);
  m_tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_tipLabel->setMinimumSize(380, 110);
  layout->addWidget(m_tipLabel, 1);
  auto *row = new QHBoxLayout;
  m_showAgainBox = new QCheckBox(TipsOfTheDay::showAgainText(), this);
  // Checked by default, so the dialog opens again at the next start unless the user unchecks it.
  m_showAgainBox->setChecked(true);
  m_nextButton = new QPushButton(tr("Suivant"), this);
  m_closeButton = new QPushButton(tr("Fermer"), this);
  m_closeButton->setDefault(true);
  row->addWidget(m_showAgainBox, 1);
  row->addWidget(m_nextButton);
  row->addWidget(m_closeButton);
  layout->addLayout(row);
  connect(m_nextButton, &QPushButton::clicked, this, [this] { showTip(TipsOfTheDay::next(m_index)); });
  connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
  // The first tip shown is the one that TipsOfTheDay::firstFor gives for the number passed in.
  showTip(TipsOfTheDay::firstFor(firstTip));
}

bool TipDialog::showAgain() const {
  return m_showAgainBox->isChecked();
}

void TipDialog::showTip(int index) {
  m_index = index;
  // The index must be valid for the tips list, because at() does not check the range for the
  // caller.
  m_tipLabel->setText(TipsOfTheDay::tips().at(index));
}
