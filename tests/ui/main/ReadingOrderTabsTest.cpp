#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <vector>

#include "ui/journal/JournalLinesView.h"
#include "ui/main/ReadingOrderTabs.h"

namespace {

// A form built out of reading order: the bottom row first, the right column
// before the left one, with a spin box and the Yes/No of a button box.
struct Form {
  QDialog dialog;
  QLineEdit *name = new QLineEdit;
  QLineEdit *place = new QLineEdit;
  QSpinBox *copies = new QSpinBox;
  QDialogButtonBox *buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No);
  ReadingOrderTabs tabs{{}};

  Form() {
    auto *grid = new QGridLayout(&dialog);
    grid->addWidget(buttons, 2, 0, 1, 2);
    grid->addWidget(place, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Nom")), 0, 0);
    grid->addWidget(copies, 1, 1);
    grid->addWidget(name, 1, 0);
    QApplication::instance()->installEventFilter(&tabs);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    name->setFocus();
  }
  QWidget *yes() const { return buttons->button(QDialogButtonBox::Yes); }
  QWidget *no() const { return buttons->button(QDialogButtonBox::No); }
};

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The widget with the keyboard, or the spin box whose field has it.
QWidget *stop() {
  QWidget *focus = QApplication::focusWidget();
  if (auto *spin = qobject_cast<QSpinBox *>(focus->parentWidget())) return spin;
  return focus;
}

}  // namespace

TEST(ReadingOrderTabs, TabGoesRoundInReadingOrderAndShiftTabBack) {
  Form form;
  EXPECT_EQ(form.tabs.ring(&form.dialog),
            (QList<QWidget *>{form.place, form.name, form.copies, form.yes(), form.no()}));
  const std::vector<QWidget *> forward = {form.copies, form.yes(), form.no(), form.place, form.name};
  for (QWidget *expected : forward) {
    press(Qt::Key_Tab);
    EXPECT_EQ(stop(), expected);
  }
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(stop(), form.place);
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(stop(), form.no());
}

// Hidden and disabled controls are no stops; the order follows the window as it shows.
TEST(ReadingOrderTabs, OnlyWhatCanTakeTheKeyboardIsVisited) {
  Form form;
  form.copies->hide();
  form.no()->setEnabled(false);
  EXPECT_EQ(form.tabs.ring(&form.dialog), (QList<QWidget *>{form.place, form.name, form.yes()}));
  press(Qt::Key_Tab);
  EXPECT_EQ(stop(), form.yes());
  press(Qt::Key_Tab);
  EXPECT_EQ(stop(), form.place);
}

// A drawn list (the journal's lines) is one stop, reached by Tab like a field.
TEST(ReadingOrderTabs, ADrawnListIsOneStop) {
  QDialog dialog;
  auto *search = new QLineEdit;
  auto *lines = new JournalLinesView;
  auto *layout = new QGridLayout(&dialog);
  layout->addWidget(lines, 0, 0);
  layout->addWidget(search, 1, 0);
  ReadingOrderTabs tabs{{}};
  QApplication::instance()->installEventFilter(&tabs);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  search->setFocus();
  EXPECT_EQ(tabs.ring(&dialog), (QList<QWidget *>{lines, search}));
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), lines);
}
