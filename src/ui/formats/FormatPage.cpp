#include "ui/formats/FormatPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

#include "formats/BankFormat.h"
#include "formats/LayoutParameters.h"

namespace {

struct FieldRow {
  const char16_t *label;
  int horizontal;
  int vertical;
  int length;  // 0: no length beside it
};

// The seven fields of a page, in the order they are shown; the third words
// line only on the three-line format.
constexpr std::array<FieldRow, 7> kRows = {{
    {u"Ligne 1 en lettres  :", 1, 7, 13},
    {u"Ligne 2 en lettres  :", 2, 8, 14},
    {u"Ligne 3 en lettres  :", 30, 31, 15},
    {u"Ligne bénéficiaire :", 3, 9, 16},
    {u"Champ chiffres :", 4, 10, 0},
    {u"Ligne du lieu    :", 5, 11, 0},
    {u"Ligne de date  :", 6, 12, 0},
}};

QGroupBox *group(const QString &title, const QString &hint) {
  auto *box = new QGroupBox(title);
  box->setToolTip(hint);
  return box;
}

}  // namespace

FormatPage::FormatPage(FormatId id, QWidget *parent) : QWidget(parent), m_format(id) {
  const BankFormat &format = bankFormat(id);
  setToolTip(format.pageHint);

  m_reset = new QPushButton(QStringLiteral("Défaut"));
  m_reset->setObjectName(format.resetButton);
  m_reset->setToolTip(QStringLiteral(
      "Remise aux valeurs du réglage par défaut, correspondant à seulement ce format de chèques"));
  connect(m_reset, &QPushButton::clicked, this, [this] { emit resetRequested(m_format); });

  QGroupBox *horizontal =
      group(QStringLiteral(" Réglages horizontaux en millimètres "),
            QStringLiteral("Distances à partir du côté gauche du chèque (sauf les longueurs "
                           "de lignes)"));
  QGroupBox *vertical = group(QStringLiteral(" Réglages verticaux en millimètres "),
                              QStringLiteral("Distances à partir du haut du chèque"));
  auto *horizontalGrid = new QGridLayout(horizontal);
  auto *verticalGrid = new QGridLayout(vertical);
  for (QGridLayout *grid : {horizontalGrid, verticalGrid}) {
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(2);
  }
  int row = 0;
  for (const FieldRow &field : kRows) {
    if (!format.hasParameter(field.horizontal)) continue;
    const QString label = QString::fromUtf16(field.label);
    horizontalGrid->addWidget(new QLabel(label), row, 0);
    horizontalGrid->addWidget(makeField(field.horizontal), row, 1);
    if (field.length != 0) {
      horizontalGrid->addWidget(new QLabel(QStringLiteral("Longueur : ")), row, 2);
      horizontalGrid->addWidget(makeField(field.length), row, 3);
    }
    verticalGrid->addWidget(new QLabel(label), row, 0);
    verticalGrid->addWidget(makeField(field.vertical), row, 1);
    ++row;
  }

  // The fields scroll within the fold-out panel's height.
  auto *content = new QWidget;
  auto *columns = new QHBoxLayout(content);
  columns->setContentsMargins(4, 2, 4, 2);
  columns->addWidget(horizontal, 0, Qt::AlignTop);
  auto *right = new QVBoxLayout;
  right->addWidget(vertical);
  right->addWidget(m_reset, 0, Qt::AlignLeft);
  right->addStretch(1);
  columns->addLayout(right);
  columns->addStretch(1);
  auto *scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(content);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
}

QSpinBox *FormatPage::makeField(int parameter) {
  const LayoutParameter info = layoutParameter(parameter);
  auto *spin = new QSpinBox;
  spin->setObjectName(QStringLiteral("Edit%1Bq%2").arg(parameter).arg(bankFormat(m_format).fieldSuffix));
  spin->setRange(0, info.maximum);
  spin->setToolTip(info.hint);
  spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  spin->setFixedWidth(info.digits == 3 ? 54 : 46);
  spin->setAccelerated(true);
  if (info.axis == ParameterAxis::Length) {
    QPalette yellow = spin->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 0));
    yellow.setColor(QPalette::Text, QColor(0, 0, 0));
    spin->setPalette(yellow);
  }
  connect(spin, &QSpinBox::valueChanged, this,
          [this, parameter](int value) { emit parameterChanged(m_format, parameter, value); });
  // An emptied field takes its emptied value at once; nothing empty ever reaches the layout.
  connect(spin->findChild<QLineEdit *>(), &QLineEdit::textEdited, this,
          [this, spin, parameter](const QString &text) {
            if (!text.isEmpty()) return;
            const int value = emptiedParameterValue(m_format, parameter);
            const bool same = spin->value() == value;
            spin->setValue(value);
            spin->selectAll();
            if (same) emit parameterChanged(m_format, parameter, value);
          });
  m_fields[parameter] = spin;
  return spin;
}

QSpinBox *FormatPage::field(int parameter) const {
  const auto it = m_fields.find(parameter);
  return it == m_fields.end() ? nullptr : it->second;
}

void FormatPage::showLayout(const FormatLayout &layout) {
  for (const auto &[parameter, spin] : m_fields) {
    const QSignalBlocker block(spin);
    spin->setValue(layout[parameter]);
  }
}
