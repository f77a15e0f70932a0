/*
 * Builds the modal date picker around a QCalendarWidget, with week and day labels, a preview line
 * and three buttons. Every way of moving the selection (a click on a day, an arrow key released in
 * the table of days, the previous and next buttons, "today" or a right click) ends in choose().
 * choose() formats the date into m_chosen, rewrites the preview, updates the table's accessible
 * description and beeps. validate() accepts with m_chosen, or with the calendar's selection when
 * nothing was chosen, and the caller reads chosenDate() afterwards.
 */
#include "ui/widgets/MiniCalendar.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/Clock.h"
#include "base/Prompts.h"
#include "base/Sounds.h"

MiniCalendar::MiniCalendar(const QString &place, DateStyle style, const Clock &clock, Sounds &sounds,
                           Prompts &prompts, QWidget *parent)
    : QDialog(parent), m_place(place), m_style(style), m_clock(clock), m_sounds(sounds), m_prompts(prompts) {
  setWindowTitle(CalendarTexts::title());
  setModal(true);
  // Read once, so the labels, the selection and the preview all start from the same day.
  const QDate today = clock.today();

  auto *weekLabel = new QLabel(CalendarTexts::weekLabel(today), this);
  weekLabel->setObjectName(QStringLiteral("LabelSemaine"));
  auto *dayLabel = new QLabel(CalendarTexts::dayLabel(today), this);
  dayLabel->setObjectName(QStringLiteral("LabelJour"));

  m_calendar = new QCalendarWidget(this);
  // untranslated: object name
  m_calendar->setObjectName(QStringLiteral("Calendrier"));
  // French names, weeks starting on Monday and ISO week numbers in the side column.
  m_calendar->setLocale(QLocale(QLocale::French, QLocale::France));
  m_calendar->setFirstDayOfWeek(Qt::Monday);
  m_calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
  // Nothing is chosen yet: m_chosen stays empty until choose() runs, which is what validate()
  // checks.
  m_calendar->setSelectedDate(today);
  // Needs m_calendar to exist; its arrow buttons are found by their object names inside it.
  rewireNavigation();
  connect(m_calendar, &QCalendarWidget::clicked, this, &MiniCalendar::choose);
  // Found by Qt's internal object name; when it is absent, m_days stays null, choose() skips the
  // description, and arrow keys and right clicks are not watched.
  if (QWidget *view = m_calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_calendarview"))) {
    // Its cells say only the day: the whole chosen date is its description.
    view->setAccessibleName(tr("Calendrier"));
    m_days = view;
    view->installEventFilter(this);
    // Mouse presses land on the scroll area's viewport rather than on the view, so the right click
    // is only seen if the viewport is filtered too.
    if (QWidget *viewport = view->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport")))
      viewport->installEventFilter(this);
  }

  // Uses DateStyle::Default, not m_style, until the first choose() rewrites it.
  m_preview = new QLabel(
      CalendarTexts::preview(place, formatDate(today, DateStyle::Default, DateSource::Calendar)), this);
  m_preview->setObjectName(QStringLiteral("LabelApercu"));

  auto *todayButton = new QPushButton(CalendarTexts::todayCaption(), this);
  todayButton->setObjectName(QStringLiteral("btnAujourdhui"));
  connect(todayButton, &QPushButton::clicked, this, &MiniCalendar::backToToday);
  auto *helpButton = new QPushButton(QStringLiteral("?"), this);
  helpButton->setObjectName(QStringLiteral("btnAide"));
  helpButton->setAccessibleName(tr("Aide du calendrier"));
  connect(helpButton, &QPushButton::clicked, this, &MiniCalendar::showHelp);
  auto *validateButton = new QPushButton(CalendarTexts::validateCaption(), this);
  validateButton->setObjectName(QStringLiteral("btnValiderDate"));
  // The default button, so Return pressed where the focused child does not take it runs
  // validate().
  validateButton->setDefault(true);
  connect(validateButton, &QPushButton::clicked, this, &MiniCalendar::validate);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(todayButton);
  buttons->addWidget(helpButton);
  buttons->addStretch();
  buttons->addWidget(validateButton);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(weekLabel);
  layout->addWidget(dayLabel);
  layout->addWidget(m_calendar);
  layout->addWidget(m_preview);
  layout->addLayout(buttons);
}

// The calendar's previous and next buttons move by a week here, as the help says.
void MiniCalendar::rewireNavigation() {
  // Qt's internal names for the month arrows, paired with the number of weeks each now moves.
  const struct {
    const char16_t *name;
    int weeks;
  } buttons[] = {{u"qt_calendar_prevmonth", -1}, {u"qt_calendar_nextmonth", 1}};
  for (const auto &b : buttons) {
    auto *button = m_calendar->findChild<QToolButton *>(QString::fromUtf16(b.name));
    if (!button) continue;
    // Drops every existing receiver of clicked, including the calendar's own month step; without
    // it both the month and the week step would run on one click.
    disconnect(button, &QToolButton::clicked, nullptr, nullptr);
    const int weeks = b.weeks;
    connect(button, &QToolButton::clicked, this, [this, weeks] { moveByWeeks(weeks); });
  }
}

// Clicks that move the calendar choose the date they show, as a click on a day does.
void MiniCalendar::moveByWeeks(int weeks) {
  // The multiplication is done in qint64 to match addDays(); -1 takes a Wednesday to the Wednesday
  // before.
  m_calendar->setSelectedDate(m_calendar->selectedDate().addDays(qint64{7} * weeks));
  // Reads the selection back instead of reusing the computed date, so the text describes what the
  // calendar really holds.
  choose(m_calendar->selectedDate());
}

void MiniCalendar::backToToday() {
  m_calendar->setSelectedDate(m_clock.today());
  choose(m_calendar->selectedDate());
}

bool MiniCalendar::eventFilter(QObject *watched, QEvent *event) {
  // Acts on release: the calendar has already moved its selection on the key press, so
  // selectedDate() is the new day. The event is not consumed.
  if (event->type() == QEvent::KeyRelease) {
    switch (static_cast<QKeyEvent *>(event)->key()) {
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Up:
      case Qt::Key_Down:
        choose(m_calendar->selectedDate());
        break;
      default:
        break;
    }
  } else if (event->type() == QEvent::MouseButtonPress &&
             static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    backToToday();
    // Consumed, so the calendar does not also select the day under the pointer.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void MiniCalendar::choose(const QDate &date) {
  // Unlike the preview built in the constructor, this uses the dialog's own style.
  m_chosen = formatDate(date, m_style, DateSource::Calendar);
  m_preview->setText(CalendarTexts::preview(m_place, m_chosen));
  if (m_days) m_days->setAccessibleDescription(m_chosen);  // which tells assistive technology
  m_sounds.beep(Beep::Information);
}

void MiniCalendar::validate() {
  // Covers accepting with no choice made, for example right after opening.
  if (m_chosen.isEmpty()) m_chosen = formatDate(m_calendar->selectedDate(), m_style, DateSource::Calendar);
  m_sounds.beep(Beep::Default);
  accept();
}

void MiniCalendar::showHelp() {
  m_prompts.information(CalendarTexts::helpTitle(), CalendarTexts::helpText());
}
