#include "ui/formats/FormatPage.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <array>

#include "formats/BankFormat.h"
#include "formats/LayoutParameters.h"

namespace {

struct FieldRow {
  const char *label;  // marked for translation, translated where shown
  int horizontal;
  int vertical;
  int length;  // 0: no length beside it
};

// The seven fields of a page, in the order they are shown; the third words
// line only on the three-line format.
constexpr std::array<FieldRow, 7> kRows = {{
    {QT_TRANSLATE_NOOP("FormatPage", "Ligne 1 en lettres  :"), 1, 7, 13},
    {QT_TRANSLATE_NOOP("FormatPage", "Ligne 2 en lettres  :"), 2, 8, 14},
    {QT_TRANSLATE_NOOP("FormatPage", "Ligne 3 en lettres  :"), 30, 31, 15},
    {QT_TRANSLATE_NOOP("FormatPage", "Ligne bénéficiaire :"), 3, 9, 16},
    {QT_TRANSLATE_NOOP("FormatPage", "Champ chiffres :"), 4, 10, 0},
    {QT_TRANSLATE_NOOP("FormatPage", "Ligne du lieu    :"), 5, 11, 0},
    {QT_TRANSLATE_NOOP("FormatPage", "Ligne de date  :"), 6, 12, 0},
}};

// A layout field: whole numbers of at most its digits. One above the maximum
// may be typed whole, and is brought back to the maximum when the field is left.
class LayoutSpinBox : public QSpinBox {
 public:
  explicit LayoutSpinBox(int digits) : m_digits(digits) {}

  QValidator::State validate(QString &input, int &pos) const override {
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state == QValidator::Invalid && aboveMaximum(input)) return QValidator::Intermediate;
    return state;
  }

  void fixup(QString &input) const override {
    if (aboveMaximum(input)) {
      input = QString::number(maximum());
      return;
    }
    QSpinBox::fixup(input);
  }

 private:
  bool aboveMaximum(const QString &input) const {
    if (input.isEmpty() || input.size() > m_digits) return false;
    for (const QChar c : input)
      if (c < u'0' || c > u'9') return false;
    return input.toInt() > maximum();
  }

  int m_digits;
};

// A row of the page's groups.
constexpr int kFieldHeight = 19;

// A group at least as wide as its title where the style, or the skin, draws it.
class TitledGroupBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

  QSize minimumSizeHint() const override {
    QSize size = QGroupBox::minimumSizeHint();
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, QWIDGETSIZE_MAX, size.height());
    const QRect title = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    // As much room after the title as before it.
    size.setWidth(std::max(size.width(), title.right() + 1 + title.left()));
    return size;
  }
};

QGroupBox *group(const QString &title, const QString &hint) {
  auto *box = new TitledGroupBox(title);
  box->setToolTip(hint);
  return box;
}

}  // namespace

FormatPage::FormatPage(FormatId id, QWidget *parent) : QWidget(parent), m_format(id) {
  setToolTip(bankFormat(id).pageHint);
}

void FormatPage::ensureBuilt() {
  if (m_reset) return;
  build();
  if (m_layout) showLayout(*m_layout);
  // Made on a page already on screen: the fields show at once rather than on
  // the layout's next round.
  if (isVisible()) {
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) child->show();
    layout()->activate();
  }
}

void FormatPage::showEvent(QShowEvent *event) {
  ensureBuilt();
  QWidget::showEvent(event);
}

void FormatPage::build() {
  const BankFormat &format = bankFormat(m_format);

  // A tool button: as wide as its caption, beside the two groups.
  m_reset = new QToolButton;
  m_reset->setText(tr("Défaut"));
  m_reset->setObjectName(format.resetButton);
  m_reset->setToolTip(
      tr("Remise aux valeurs du réglage par défaut, correspondant à seulement ce format de chèques"));
  connect(m_reset, &QToolButton::clicked, this, [this] { emit resetRequested(m_format); });

  auto *align = new QToolButton;
  align->setText(tr("Aligner…"));
  align->setObjectName(QStringLiteral("BtnAlignement") + format.fieldSuffix);
  align->setAccessibleName(tr("Aligner les champs sur mon chèque"));
  align->setToolTip(
      tr("Aligner les champs sur mon chèque : les placer à la souris sur un scan ou une photo "
         "de votre propre chèque"));
  connect(align, &QToolButton::clicked, this, [this] { emit alignmentRequested(m_format); });

  QGroupBox *horizontal = group(tr(" Réglages horizontaux en millimètres "),
                                tr("Distances à partir du côté gauche du chèque (sauf les longueurs "
                                   "de lignes)"));
  QGroupBox *vertical =
      group(tr(" Réglages verticaux en millimètres "), tr("Distances à partir du haut du chèque"));
  auto *horizontalGrid = new QGridLayout(horizontal);
  auto *verticalGrid = new QGridLayout(vertical);
  // Rows kept tight: the seven rows of the three-line format show whole in
  // the fold-out panel's height, without scrolling.
  for (QGridLayout *grid : {horizontalGrid, verticalGrid}) {
    grid->setContentsMargins(6, 0, 6, 0);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(4);
  }
  int row = 0;
  for (const FieldRow &field : kRows) {
    if (!format.hasParameter(field.horizontal)) continue;
    const QString label = QCoreApplication::translate("FormatPage", field.label);
    // Each field is read with its row's caption and its axis.
    const QString name = label.trimmed().remove(u':').trimmed();
    addField(horizontalGrid, row, 0, label, makeField(field.horizontal),
             tr("%1, distance horizontale").arg(name));
    if (field.length != 0)
      addField(horizontalGrid, row, 2, tr("Longueur : "), makeField(field.length),
               tr("%1, longueur").arg(name));
    addField(verticalGrid, row, 0, label, makeField(field.vertical), tr("%1, distance verticale").arg(name));
    ++row;
  }

  // The two groups side by side, the reset button beside them at the top.
  auto *columns = new QHBoxLayout(this);
  columns->setContentsMargins(2, 0, 2, 0);
  columns->setSpacing(4);
  columns->addWidget(horizontal, 0, Qt::AlignTop);
  columns->addWidget(vertical, 0, Qt::AlignTop);
  auto *buttons = new QVBoxLayout;
  buttons->setSpacing(2);
  buttons->addWidget(m_reset, 0, Qt::AlignLeft);
  buttons->addWidget(align, 0, Qt::AlignLeft);
  columns->addLayout(buttons);
  columns->setAlignment(buttons, Qt::AlignTop);
  columns->addStretch(1);
}

void FormatPage::addField(QGridLayout *grid, int row, int column, const QString &caption, QSpinBox *field,
                          const QString &name) {
  auto *label = new QLabel(caption);
  label->setBuddy(field);
  field->setAccessibleName(name);
  grid->addWidget(label, row, column);
  grid->addWidget(field, row, column + 1);
}

QSpinBox *FormatPage::makeField(int parameter) {
  const LayoutParameter info = layoutParameter(parameter);
  auto *spin = new LayoutSpinBox(info.digits);
  spin->setObjectName(QStringLiteral("Edit%1Bq%2").arg(parameter).arg(bankFormat(m_format).fieldSuffix));
  spin->setRange(0, info.maximum);
  spin->setToolTip(info.hint);
  spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  spin->setFixedWidth(info.digits == 3 ? 54 : 46);
  // Taller only when a larger font needs it.
  spin->setFixedHeight(std::max(kFieldHeight, spin->fontMetrics().height() + 4));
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

void FormatPage::showLayout(const FormatLayout &layout) {
  m_layout = layout;
  for (const auto &[parameter, spin] : m_fields) {
    const QSignalBlocker block(spin);
    spin->setValue(layout[parameter]);
  }
}
