#pragma once

#include <QDialog>

#include "amount/DateFields.h"

class Clock;
class Prompts;
class Sounds;
class QCalendarWidget;
class QLabel;

// The modal mini calendar that writes a date into the date field. A click on
// a day or an arrow key released in the calendar chooses its date; "Valider
// date" accepts with the chosen date (or the calendar's own when nothing was
// chosen); Escape closes without change.
class MiniCalendar final : public QDialog {
  Q_OBJECT
 public:
  MiniCalendar(const QString &place, DateStyle style, const Clock &clock, Sounds &sounds, Prompts &prompts,
               QWidget *parent = nullptr);

  // The text for the date field once accepted.
  QString chosenDate() const { return m_chosen; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void choose(const QDate &date);
  void validate();
  void showHelp();
  void moveByWeeks(int weeks);
  void backToToday();
  void rewireNavigation();

  QString m_place;
  DateStyle m_style;
  const Clock &m_clock;
  Sounds &m_sounds;
  Prompts &m_prompts;
  QCalendarWidget *m_calendar = nullptr;
  QLabel *m_preview = nullptr;
  QWidget *m_days = nullptr;  // the calendar's table of days
  QString m_chosen;
};
