/*
 * Checks the date and message helpers with Google Test: formatDate for each style and source,
 * French month names, the mapping from a stored setting to a style, today's text and timestamps
 * read from a FixedClock, and the journal week against the calendar's ISO week. It also checks the
 * calendar labels, the key-to-action table of the cheque fields and what erasing the beneficiary
 * clears. Each test compares results with literal strings or flags, so the expected values act as
 * the specification.
 */
#include <gtest/gtest.h>

#include "amount/DateFields.h"
#include "support/Fakes.h"

using namespace Qt::StringLiterals;

namespace {

// One parameterised row: name becomes the instance's suffix, and expected is the exact text
// formatDate must return for date in that style and source.
struct DateCase {
  const char *name;
  QDate date;
  DateStyle style;
  DateSource source;
  QString expected;
};

class DateStyles : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateStyles, FormatByStyleAndSource) {
  const DateCase &c = GetParam();
  EXPECT_EQ(formatDate(c.date, c.style, c.source), c.expected);
}

const QDate k5May2007(2007, 5, 5);
const QDate k14Nov2007(2007, 11, 14);

// The rows show that the source changes only zero-padding. For 5 May 2007, Spaces gives "5 5 2007"
// from Start but "5 05 2007" from Menu. Slashes pads day and month from Start and Menu, but only
// the month from Calendar.
INSTANTIATE_TEST_SUITE_P(
    Styles, DateStyles,
    ::testing::Values(
        DateCase{"DefautStart", k5May2007, DateStyle::Default, DateSource::Start, u"5 mai 2007"_s},
        DateCase{"DefautCalendar", k14Nov2007, DateStyle::Default, DateSource::Calendar,
                 u"14 novembre 2007"_s},
        DateCase{"EspaceStart", k5May2007, DateStyle::Spaces, DateSource::Start, u"5 5 2007"_s},
        DateCase{"EspaceMenu", k5May2007, DateStyle::Spaces, DateSource::Menu, u"5 05 2007"_s},
        DateCase{"EspaceCalendar", k14Nov2007, DateStyle::Spaces, DateSource::Calendar, u"14 11 2007"_s},
        DateCase{"TiretsStart", k5May2007, DateStyle::Dashes, DateSource::Start, u"5-5-2007"_s},
        DateCase{"TiretsMenu", k5May2007, DateStyle::Dashes, DateSource::Menu, u"5-05-2007"_s},
        DateCase{"SlachStart", k5May2007, DateStyle::Slashes, DateSource::Start, u"05/05/2007"_s},
        DateCase{"SlachMenu", k5May2007, DateStyle::Slashes, DateSource::Menu, u"05/05/2007"_s},
        DateCase{"SlachCalendar", k5May2007, DateStyle::Slashes, DateSource::Calendar, u"5/05/2007"_s}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// Each month 1..12 in Default style must give its lower-case French name with its accents, e.g.
// month 8 gives "1 août 2025".
TEST(DateStyles, FrenchMonthNames) {
  const QString months[] = {u"janvier"_s,   u"février"_s, u"mars"_s,     u"avril"_s,
                            u"mai"_s,       u"juin"_s,    u"juillet"_s,  u"août"_s,
                            u"septembre"_s, u"octobre"_s, u"novembre"_s, u"décembre"_s};
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(formatDate(QDate(2025, m, 1), DateStyle::Default, DateSource::Menu),
              u"1 "_s + months[m - 1] + u" 2025"_s);
  }
}

// An out-of-range setting falls back to Default: 5 maps there like 0. Captions show each style
// applied to 14 May 2007.
TEST(DateStyles, SettingAndCaptions) {
  EXPECT_EQ(dateStyleFromSetting(0), DateStyle::Default);
  EXPECT_EQ(dateStyleFromSetting(3), DateStyle::Dashes);
  EXPECT_EQ(dateStyleFromSetting(4), DateStyle::Slashes);
  EXPECT_EQ(dateStyleFromSetting(5), DateStyle::Default);
  EXPECT_EQ(dateStyleCaption(DateStyle::Default), u"14 mai 2007 (par défaut)"_s);
  EXPECT_EQ(dateStyleCaption(DateStyle::Dashes), u"14-05-2007"_s);
}

// todayText takes the day from the injected clock, so the result does not depend on the real date;
// Start and Menu differ only in month padding.
TEST(DateStyles, TodayFromTheClock) {
  const FixedClock clock(QDateTime(k5May2007, QTime(23, 59)));
  EXPECT_EQ(todayText(clock, DateStyle::Dashes, DateSource::Start), u"5-5-2007"_s);
  EXPECT_EQ(todayText(clock, DateStyle::Dashes, DateSource::Menu), u"5-05-2007"_s);
}

// The time is padded to two digits per field but the day is not: 9:05:03 on 7 March gives "7 mars
// 2025 à 09:05:03". The clock overload uses the same format.
TEST(PreciseTimestamp, DayMonthYearAndTime) {
  EXPECT_EQ(preciseTimestamp(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3))), u"7 mars 2025 à 09:05:03"_s);
  const FixedClock clock(QDateTime(QDate(2024, 12, 31), QTime(21, 0, 59)));
  EXPECT_EQ(preciseTimestamp(clock), u"31 décembre 2024 à 21:00:59"_s);
}

// journalWeekNumber follows ISO weeks except that week 53 becomes 1, while weekLabel keeps the ISO
// number. 31 Dec 2020 is ISO week 53, so the journal gives 1. 30 Dec 2024 already falls in ISO
// week 1.
TEST(JournalWeekNumber, IsoWeekWithFiftyThreeAsOne) {
  struct Case {
    QDate date;
    int week;     // journalWeekNumber
    int isoWeek;  // shown by the calendar
  };
  const Case cases[] = {
      {QDate(2020, 12, 31), 1, 53}, {QDate(2021, 1, 3), 1, 53},  {QDate(2021, 1, 4), 1, 1},
      {QDate(2007, 5, 14), 20, 20}, {QDate(2024, 12, 30), 1, 1}, {QDate(2026, 12, 28), 1, 53},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(journalWeekNumber(c.date), c.week) << c.date.toString().toStdString();
    EXPECT_EQ(CalendarTexts::weekLabel(c.date), u"Nous sommes en semaine "_s + QString::number(c.isoWeek));
  }
}

TEST(CalendarTexts, Labels) {
  EXPECT_EQ(CalendarTexts::dayLabel(QDate(2020, 12, 31)), u"Jour 366 de cette année 2020"_s);
  EXPECT_EQ(CalendarTexts::preview(u"Lyon"_s, u"5 mai 2007"_s), u"A Lyon, le 5 mai 2007"_s);
  EXPECT_TRUE(
      CalendarTexts::helpText().startsWith(u"   PRINCIPE DE FONCTIONNEMENT\r\n\r\n-  Le bouton de droite"_s));
  EXPECT_TRUE(CalendarTexts::helpText().endsWith(
      u"jour\r\n    courant.\r\n\r\n-  Un clic sur \"Aujourd'hui\" (ré)inscrit le jour courant."_s));
}

// The message uses the journal number, so 31 Dec 2020 shows week 1 rather than 53.
TEST(CurrentWeek, BeepsThenShowsTheWeekForAboutTwoSeconds) {
  const FixedClock clock(QDateTime(QDate(2020, 12, 31), QTime(12, 0)));
  const UserMessage week = currentWeekMessage(clock);
  EXPECT_EQ(week.beep, Beep::Information);
  EXPECT_EQ(week.shown, UserMessage::Shown::Notice);
  EXPECT_EQ(week.title, u"Ondrevo"_s);
  EXPECT_EQ(week.text, u"\r\nSemaine en cours numéro 1"_s);
  EXPECT_EQ(week.noticeMilliseconds, 2010);
}

// Enter on Beneficiary and Place follows tab order, while Date jumps to the amount. Up and Down
// move between amount, beneficiary, place and date. Escape closes the program from each field
// listed.
TEST(FieldKeys, Table) {
  using enum ChequeField;
  using enum FieldKey;
  using enum FieldAction;
  struct Case {
    ChequeField field;
    FieldKey key;
    FieldAction action;
  };
  const Case cases[] = {
      {Beneficiary, Enter, NextInTabOrder}, {Beneficiary, Up, FocusAmount}, {Beneficiary, Down, FocusPlace},
      {Place, Enter, NextInTabOrder},       {Place, Up, FocusBeneficiary},  {Place, Down, FocusDate},
      {Date, Enter, FocusAmount},           {Date, Up, FocusPlace},         {Date, Down, FocusAmount},
      {Beneficiary, Escape, CloseProgram},  {Place, Escape, CloseProgram},  {Date, Escape, CloseProgram},
  };
  for (const Case &c : cases) EXPECT_EQ(fieldKeyAction(c.field, c.key), c.action);

  // A typed carriage return is refused but still plays the key sound.
  EXPECT_FALSE(fieldCharacterTyped(u'\r').accept);
  EXPECT_TRUE(fieldCharacterTyped(u'\r').playKeySound);
  EXPECT_TRUE(fieldCharacterTyped(u'é').accept);
}

TEST(EraseBeneficiary, WhatIsCleared) {
  struct Case {
    const char *name;
    EraseInputs state;
    bool sound, beneficiary, amount, others;
  };
  // With the first flag set (the ResetZones rows), every zone is reset, but the sound plays only
  // if something was held: an amount other than "0", a stub text or a beneficiary. Without it,
  // only the beneficiary is cleared, and the sound plays only when there is one.
  const Case cases[] = {
      {"ResetZonesNothingHeld", {true, u"0"_s, {}, {}, {}}, false, true, true, true},
      {"ResetZonesAmountHeld", {true, u"12,50"_s, {}, {}, {}}, true, true, true, true},
      {"ResetZonesStubHeld", {true, u"0"_s, {}, {}, u"loyer"_s}, true, true, true, true},
      {"ResetZonesBeneficiaryHeld", {true, u"0"_s, u"Dupont"_s, {}, {}}, true, true, true, true},
      {"BeneficiaryOnly", {false, u"12"_s, u"Dupont"_s, u"a"_s, {}}, true, true, false, false},
      {"NothingToErase", {false, u"12"_s, {}, u"a"_s, {}}, false, false, false, false},
  };
  for (const Case &c : cases) {
    const BeneficiaryErase e = beneficiaryErasure(c.state);
    EXPECT_EQ(e.playEraseSound, c.sound) << c.name;
    EXPECT_EQ(e.clearBeneficiary, c.beneficiary) << c.name;
    EXPECT_EQ(e.resetAmount, c.amount) << c.name;
    EXPECT_EQ(e.clearWordsLines, c.others) << c.name;
    EXPECT_EQ(e.clearStubLines, c.others) << c.name;
    // In every row, the typed beneficiary is cleared and focus returns to the beneficiary field.
    EXPECT_TRUE(e.clearTypedBeneficiary && e.focusBeneficiary) << c.name;
  }
}

// Text longer than 150 characters is cut to 150; shorter text is kept as is.
TEST(TypedBeneficiary, CutTo150) {
  EXPECT_EQ(TypedBeneficiary(QString(200, u'a')).size(), 150);
  EXPECT_EQ(TypedBeneficiary(u"Dupont"_s), u"Dupont"_s);
}

}  // namespace
