#include "ui/accessories/TipDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "accessories/TipsOfTheDay.h"

QAction *TipDialog::addMenuEntry(QMenu *menu) {
  menu->addSeparator();
  QAction *entry = menu->addAction(QStringLiteral("Astuce du jour"));
  entry->setObjectName(QStringLiteral("ppmAstuceDuJour"));
  return entry;
}

TipDialog::TipDialog(int firstTip, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("JvTip"));
  setWindowTitle(TipsOfTheDay::title());
  auto *layout = new QVBoxLayout(this);
  auto *header = new QLabel(TipsOfTheDay::header(), this);
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSize(14);
  font.setBold(true);
  header->setFont(font);
  layout->addWidget(header);
  tipLabel = new QLabel(this);
  tipLabel->setObjectName(QStringLiteral("lblTip"));
  tipLabel->setWordWrap(true);
  tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  tipLabel->setMinimumSize(380, 110);
  layout->addWidget(tipLabel, 1);
  auto *row = new QHBoxLayout;
  showAgainBox = new QCheckBox(TipsOfTheDay::showAgainText(), this);
  showAgainBox->setChecked(true);
  nextButton = new QPushButton(QStringLiteral("Suivant"), this);
  closeButton = new QPushButton(QStringLiteral("Fermer"), this);
  closeButton->setDefault(true);
  row->addWidget(showAgainBox, 1);
  row->addWidget(nextButton);
  row->addWidget(closeButton);
  layout->addLayout(row);
  connect(nextButton, &QPushButton::clicked, this, [this] { showTip(TipsOfTheDay::next(m_index)); });
  connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
  showTip(TipsOfTheDay::firstFor(firstTip));
}

bool TipDialog::showAgain() const {
  return showAgainBox->isChecked();
}

void TipDialog::showTip(int index) {
  m_index = index;
  tipLabel->setText(TipsOfTheDay::tips().at(index));
}
