/*
 * Drives the MiniCalendar dialog through its Qt child widgets, looked up by object name, and
 * checks its labels, the date text it returns, and the beeps and prompts it records. Each test
 * builds a fresh Calendar fixture whose clock is pinned to 31 December 2020 at 10:00, so "today"
 * and every week and day number derived from it are fixed. The dialog is shown on construction so
 * that key and mouse events reach it.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "support/Fakes.h"
#include "ui/widgets/MiniCalendar.h"

using namespace Qt::StringLiterals;

namespace {

// Members are built in declaration order, so the clock and fakes exist before the dialog
// constructor receives them.
struct Calendar {
  FixedClock clock{QDateTime(QDate(2020, 12, 31), QTime(10, 0))};
  FakeSounds sounds;
  FakePrompts prompts;
  MiniCalendar dialog;

  explicit Calendar(DateStyle style = DateStyle::Default) : dialog(u"Lyon"_s, style, clock, sounds, prompts) {
    dialog.show();
  }
  QString label(const char *name) const {
    return dialog.findChild<QLabel *>(QString::fromLatin1(name))->text();
  }
  QPushButton *button(const char *name) const {
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
  }
  QCalendarWidget *calendar() const { return dialog.findChild<QCalendarWidget *>(u"Calendrier"_s); }
  // Uses the object name Qt gives the table view inside QCalendarWidget, which takes the arrow
  // keys and day clicks.
  QWidget *view() const { return dialog.findChild<QWidget *>(u"qt_calendar_calendarview"_s); }
};

TEST(MiniCalendar, OpensOnTodayWithItsLabels) {
  Calendar c;
  EXPECT_EQ(c.calendar()->selectedDate(), QDate(2020, 12, 31));
  EXPECT_EQ(c.calendar()->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
  // 2020 is a leap year that starts on a Wednesday, so 31 December is in ISO week 53 and is day
  // 366.
  EXPECT_EQ(c.label("LabelSemaine"), u"Nous sommes en semaine 53"_s);
  EXPECT_EQ(c.label("LabelJour"), u"Jour 366 de cette année 2020"_s);
  EXPECT_EQ(c.label("LabelApercu"), u"A Lyon, le 31 décembre 2020"_s);
  EXPECT_EQ(c.button("btnValiderDate")->text(), u"Valider date"_s);
}

TEST(MiniCalendar, ClickOnADayChoosesItInTheCurrentStyle) {
  const struct {
    DateStyle style;
    QString text;
  } cases[] = {{DateStyle::Default, u"5 décembre 2020"_s},
               {DateStyle::Spaces, u"5 12 2020"_s},
               {DateStyle::Dashes, u"5-12-2020"_s},
               {DateStyle::Slashes, u"5/12/2020"_s}};
  // Each style needs its own dialog because the style is fixed at construction; the same click
  // must show in the preview and come back unchanged from chosenDate.
  for (const auto &k : cases) {
    Calendar c(k.style);
    emit c.calendar()->clicked(QDate(2020, 12, 5));
    EXPECT_EQ(c.label("LabelApercu"), u"A Lyon, le "_s + k.text);
    EXPECT_EQ(c.sounds.beeps, QList<Beep>{Beep::Information});
    c.button("btnValiderDate")->click();
    EXPECT_EQ(c.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(c.dialog.chosenDate(), k.text);
  }
}

TEST(MiniCalendar, ArrowKeyReleaseChoosesTheNewDate) {
  Calendar c(DateStyle::Slashes);
  QWidget *view = c.view();
  ASSERT_NE(view, nullptr);
  // Right from 31 December crosses into 2021; the Slashes style writes the day unpadded but the
  // month as two digits.
  QTest::keyClick(view, Qt::Key_Right);
  EXPECT_EQ(c.calendar()->selectedDate(), QDate(2021, 1, 1));
  EXPECT_EQ(c.label("LabelApercu"), u"A Lyon, le 1/01/2021"_s);
  // Up moves back seven days, from 1 January 2021 to 25 December 2020.
  QTest::keyClick(view, Qt::Key_Up);
  EXPECT_EQ(c.label("LabelApercu"), u"A Lyon, le 25/12/2020"_s);
  // One beep per arrow key shows that each key chose a date.
  EXPECT_EQ(c.sounds.beeps.size(), 2);
  // Other keys choose nothing.
  QTest::keyClick(view, Qt::Key_PageDown);
  EXPECT_EQ(c.sounds.beeps.size(), 2);
}

TEST(MiniCalendar, ValidateWithoutChoiceTakesTheCalendarDate) {
  Calendar c(DateStyle::Spaces);
  // No click is emitted here, so validating must fall back to the calendar's selected date.
  c.calendar()->setSelectedDate(QDate(2021, 2, 3));
  c.button("btnValiderDate")->click();
  EXPECT_EQ(c.dialog.result(), QDialog::Accepted);
  EXPECT_EQ(c.dialog.chosenDate(), u"3 02 2021"_s);
}

TEST(MiniCalendar, EscapeClosesWithoutChange) {
  Calendar c;
  // A day is chosen first to show that Escape still rejects after a choice.
  emit c.calendar()->clicked(QDate(2020, 12, 5));
  QTest::keyClick(&c.dialog, Qt::Key_Escape);
  EXPECT_FALSE(c.dialog.isVisible());
  EXPECT_EQ(c.dialog.result(), QDialog::Rejected);
}

TEST(MiniCalendar, NavigationMovesByAWeekAndRightClickReturnsToToday) {
  Calendar c;
  auto *next = c.calendar()->findChild<QToolButton *>(u"qt_calendar_nextmonth"_s);
  auto *previous = c.calendar()->findChild<QToolButton *>(u"qt_calendar_prevmonth"_s);
  ASSERT_TRUE(next && previous);
  // The month button moves by a week: 31 December plus 7 days is 7 January 2021, and two steps
  // back give 24 December.
  next->click();
  EXPECT_EQ(c.calendar()->selectedDate(), QDate(2021, 1, 7));
  previous->click();
  previous->click();
  EXPECT_EQ(c.calendar()->selectedDate(), QDate(2020, 12, 24));
  EXPECT_EQ(c.label("LabelApercu"), u"A Lyon, le 24 décembre 2020"_s);

  QWidget *viewport = c.view()->findChild<QWidget *>(u"qt_scrollarea_viewport"_s);
  ASSERT_NE(viewport, nullptr);
  // A right click in the day grid returns to the clock's today.
  QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_EQ(c.calendar()->selectedDate(), QDate(2020, 12, 31));

  c.calendar()->setSelectedDate(QDate(2020, 6, 1));
  c.button("btnAujourdhui")->click();
  EXPECT_EQ(c.calendar()->selectedDate(), QDate(2020, 12, 31));
}

TEST(MiniCalendar, HelpButtonExplainsTheCalendar) {
  Calendar c;
  c.button("btnAide")->click();
  // ASSERT stops the test before indexing if no prompt was recorded.
  ASSERT_EQ(c.prompts.shown.size(), 1);
  EXPECT_EQ(c.prompts.shown[0].title, u"Ondrevo"_s);
  EXPECT_EQ(c.prompts.shown[0].icon, PromptIcon::Information);
  EXPECT_EQ(c.prompts.shown[0].text, CalendarTexts::helpText());
}

}  // namespace
