/*
 * Formats cheque dates and timestamps with a French locale and supplies the mini calendar's and
 * current-week notice's texts. It also decides what the beneficiary, place and date fields do on
 * keys, typed characters and erasing. datePattern picks the Qt pattern from the style and from
 * where the date is written, and the date and week functions read the day from a Clock or a given
 * QDate. The key, character and erase functions only return decisions for the window to carry out.
 */
#include "amount/DateFields.h"

#include <QCoreApplication>
#include <QLocale>

#include "base/Clock.h"

namespace {

const QLocale &french() {
  // Built once on the first call and shared by every formatting function here.
  static const QLocale locale(QLocale::French, QLocale::France);
  return locale;
}

QString datePattern(DateStyle style, DateSource source) {
  const bool atStart = source == DateSource::Start;
  switch (style) {
    case DateStyle::Default:
      // untranslated: date pattern
      return QStringLiteral("d MMMM yyyy");
    case DateStyle::Spaces:
      // untranslated: date patterns
      return atStart ? QStringLiteral("d M yyyy") : QStringLiteral("d MM yyyy");
    case DateStyle::Dashes:
      return atStart ? QStringLiteral("d-M-yyyy") : QStringLiteral("d-MM-yyyy");
    case DateStyle::Slashes:
      // From the calendar the day has no leading zero; at start and from the menu both day and
      // month have two digits.
      return source == DateSource::Calendar ? QStringLiteral("d/MM/yyyy") : QStringLiteral("dd/MM/yyyy");
  }
  // untranslated: date pattern
  return QStringLiteral("d MMMM yyyy");
}

}  // namespace

QString TypedBeneficiary(const QString &beneficiaryField) {
  return beneficiaryField.left(FieldLimits::TypedBeneficiary);
}

DateStyle dateStyleFromSetting(int value) {
  // Values 1 to 4 map directly onto the enum's numbering; 0, negatives and anything above 4 give
  // Default.
  return value >= 1 && value <= 4 ? static_cast<DateStyle>(value) : DateStyle::Default;
}

QString dateStyleCaption(DateStyle style) {
  switch (style) {
    case DateStyle::Default:
      // Only the default caption goes through translation; the other three show their pattern by
      // example.
      return QCoreApplication::translate("DateFields", "14 mai 2007 (par défaut)");
    case DateStyle::Spaces:
      return QStringLiteral("14 05 2007");
    case DateStyle::Dashes:
      return QStringLiteral("14-05-2007");
    case DateStyle::Slashes:
      return QStringLiteral("14/05/2007");
  }
  return {};
}

QString formatDate(const QDate &date, DateStyle style, DateSource source) {
  return french().toString(date, datePattern(style, source));
}

QString todayText(const Clock &clock, DateStyle style, DateSource source) {
  return formatDate(clock.today(), style, source);
}

QString preciseTimestamp(const QDateTime &moment) {
  // untranslated: timestamp written in the journal
  return french().toString(moment, QStringLiteral("d MMMM yyyy 'à' HH:mm:ss"));
}

QString preciseTimestamp(const Clock &clock) {
  return preciseTimestamp(clock.now());
}

int journalWeekNumber(const QDate &date) {
  const int week = date.weekNumber();
  // ISO week 53 is reported as 1, so in such a week this number and weekLabel's differ.
  return week == 53 ? 1 : week;
}

int journalWeekNumber(const Clock &clock) {
  return journalWeekNumber(clock.today());
}

namespace CalendarTexts {

QString weekLabel(const QDate &today) {
  return QCoreApplication::translate("DateFields", "Nous sommes en semaine ") +
         QString::number(today.weekNumber());
}

QString dayLabel(const QDate &today) {
  return QCoreApplication::translate("DateFields", "Jour %1 de cette année %2")
      .arg(today.dayOfYear())
      .arg(today.year());
}

QString preview(const QString &place, const QString &date) {
  return QCoreApplication::translate("DateFields", "A ") + place +
         QCoreApplication::translate("DateFields", ", le ") + date;
}

QString helpTitle() {
  return QStringLiteral("Ondrevo");
}

QString helpText() {
  return QCoreApplication::translate(
      "DateFields",
      "   PRINCIPE DE FONCTIONNEMENT\r\n\r\n"
      "-  Le bouton de droite avance d'une semaine.\r\n"
      "-  Le bouton de gauche recule d'une semaine.\r\n"
      "-  Un clic sur le nom du mois présente la liste des mois de l'année.\r\n"
      "-  Un clic sur le numéro de l'année permet de choisir une autre année.\r\n"
      "-  Un clic droite dans le mini-calendrier permet de revenir au jour\r\n"
      "    courant.\r\n\r\n"
      "-  Un clic sur \"Aujourd'hui\" (ré)inscrit le jour courant.");
}

QString validateCaption() {
  return QCoreApplication::translate("DateFields", "Valider date");
}
QString todayCaption() {
  return QCoreApplication::translate("DateFields", "Aujourd'hui");
}

QString title() {
  return QCoreApplication::translate("DateFields", "Mini-calendrier");
}

}  // namespace CalendarTexts

CurrentWeekNotice currentWeekNotice(const QDate &today) {
  // The text starts with a line break. The notice lasts 2010 milliseconds and is 110 pixels high.
  return {QStringLiteral("Ondrevo"),
          QCoreApplication::translate("DateFields", "\r\nSemaine en cours numéro ") +
              QString::number(journalWeekNumber(today)),
          201 * 10, 110};
}

UserMessage currentWeekMessage(const Clock &clock) {
  const CurrentWeekNotice notice = currentWeekNotice(clock.today());
  return UserMessage::notice(notice.title, notice.text, notice.milliseconds).afterBeep(Beep::Information);
}

FieldAction fieldKeyAction(ChequeField field, FieldKey key) {
  switch (key) {
    case FieldKey::Escape:
      return FieldAction::CloseProgram;
    case FieldKey::Enter:
      // Enter in the date field goes to the amount; in the other two fields it moves on in tab
      // order.
      return field == ChequeField::Date ? FieldAction::FocusAmount : FieldAction::NextInTabOrder;
    case FieldKey::Up:
      // Up steps back and Down steps forward through amount, beneficiary, place and date, wrapping
      // through the amount at both ends.
      switch (field) {
        case ChequeField::Beneficiary:
          return FieldAction::FocusAmount;
        case ChequeField::Place:
          return FieldAction::FocusBeneficiary;
        case ChequeField::Date:
          return FieldAction::FocusPlace;
      }
      break;
    case FieldKey::Down:
      switch (field) {
        case ChequeField::Beneficiary:
          return FieldAction::FocusPlace;
        case ChequeField::Place:
          return FieldAction::FocusDate;
        case ChequeField::Date:
          return FieldAction::FocusAmount;
      }
      break;
  }
  return FieldAction::NextInTabOrder;
}

TypedCharacter fieldCharacterTyped(QChar c) {
  TypedCharacter out;
  // Carriage return and line feed are refused. Every other character is accepted, and playKeySound
  // keeps its default of true.
  out.accept = c != u'\r' && c != u'\n';
  return out;
}

BeneficiaryErase beneficiaryErasure(const EraseInputs &state) {
  BeneficiaryErase out;
  if (state.resetZones) {
    // An empty amount or "0" counts as nothing to erase.
    const bool amountHeld = !state.amount.isEmpty() && state.amount != u"0";
    // With reset zones, the sound plays only if some field holds something, yet every clearing
    // flag is set regardless.
    out.playEraseSound = !state.beneficiary.isEmpty() || amountHeld || !state.stubLine1.isEmpty() ||
                         !state.stubLine2.isEmpty();
    out.clearBeneficiary = out.resetAmount = out.clearWordsLines = out.clearStubLines = true;
  } else if (!state.beneficiary.isEmpty()) {
    out.playEraseSound = out.clearBeneficiary = true;
  }
  return out;
}
