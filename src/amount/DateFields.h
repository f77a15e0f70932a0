#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include "amount/EraseInputs.h"
#include "base/UserMessage.h"

class Clock;

// The beneficiary, place and date fields of the cheque.

namespace FieldLimits {
inline constexpr int Beneficiary = 117;
inline constexpr int TypedBeneficiary = 150;
inline constexpr int Place = 30;
inline constexpr int Date = 24;
}  // namespace FieldLimits

// The beneficiary without tags: the field's text cut to 150 characters.
QString TypedBeneficiary(const QString &beneficiaryField);

// --- Dates ------------------------------------------------------------------

// The four date styles of the "Format date" menu (setting "Datage").
enum class DateStyle { Default = 1, Spaces = 2, Dashes = 3, Slashes = 4 };
// 0 and unknown values give the first style.
DateStyle dateStyleFromSetting(int value);
QString dateStyleCaption(DateStyle style);  // "14 mai 2007 (par défaut)", ...

// Where a date is written: at start, after a choice in the menu, from the
// mini calendar. Styles 2 and 3 write the month without a leading zero at
// start only; style 4 writes the short date except from the calendar.
enum class DateSource { Start, Menu, Calendar };

// French month names; the short date is day/month/year with slashes and a
// two-digit day and month ("05/05/2007"), as French regional settings write it.
QString formatDate(const QDate &date, DateStyle style, DateSource source);
QString todayText(const Clock &clock, DateStyle style, DateSource source);

// "d mmmm yyy à hh:mm:ss": "7 mars 2025 à 09:05:03".
QString preciseTimestamp(const QDateTime &moment);
QString preciseTimestamp(const Clock &clock);

// The ISO 8601 week number of the date, week 53 given as 1.
int journalWeekNumber(const QDate &date);
int journalWeekNumber(const Clock &clock);

// --- Mini calendar ----------------------------------------------------------

namespace CalendarTexts {
QString weekLabel(const QDate &today);  // "Nous sommes en semaine " + ISO week (53 stays 53)
QString dayLabel(const QDate &today);   // "Jour " + day of year + " de cette année " + year
QString preview(const QString &place, const QString &date);  // "A " + place + ", le " + date
QString helpTitle();
QString helpText();
QString validateCaption();  // "Valider date"
QString todayCaption();     // "Aujourd'hui"
QString title();            // "Mini-calendrier"
}  // namespace CalendarTexts

// --- Current week -----------------------------------------------------------

struct CurrentWeekNotice {
  QString title;
  QString text;
  int milliseconds = 0;
  int height = 0;  // pixels
};
CurrentWeekNotice currentWeekNotice(const QDate &today);
// "Semaine courante": the information beep, then the passing notice.
UserMessage currentWeekMessage(const Clock &clock);

// --- Keys of the three fields -----------------------------------------------

enum class ChequeField { Beneficiary, Place, Date };
enum class FieldKey { Enter, Up, Down, Escape };
enum class FieldAction { NextInTabOrder, FocusAmount, FocusBeneficiary, FocusPlace, FocusDate, CloseProgram };

FieldAction fieldKeyAction(ChequeField field, FieldKey key);

// A character typed in one of the three fields: the key sound plays (unless
// muted) and the Enter character is dropped.
struct TypedCharacter {
  bool playKeySound = true;
  bool accept = true;
};
TypedCharacter fieldCharacterTyped(QChar c);

// --- Erasing the beneficiary ------------------------------------------------

// What erasing the beneficiary clears. The typed beneficiary is always
// emptied and the focus goes to the beneficiary field.
struct BeneficiaryErase {
  bool playEraseSound = false;
  bool clearBeneficiary = false;  // with its length message
  bool resetAmount = false;       // to "0"
  bool clearWordsLines = false;
  bool clearStubLines = false;
  bool clearTypedBeneficiary = true;
  bool focusBeneficiary = true;
};
BeneficiaryErase beneficiaryErasure(const EraseInputs &state);
