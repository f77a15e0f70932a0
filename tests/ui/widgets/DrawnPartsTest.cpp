// What the widgets painted by hand tell assistive technology: role, name,
// value and state through their interface, and the events when they change.
#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "formats/BankFormat.h"
#include "formats/FormatLayouts.h"
#include "print/FieldAlignment.h"
#include "print/FrontFace.h"
#include "support/Fakes.h"
#include "support/TempHome.h"
#include "support/ViewParts.h"
#include "ui/accessories/BackupDropZone.h"
#include "ui/accessories/BigDigitsWindow.h"
#include "ui/journal/AccountBand.h"
#include "ui/journal/JournalLinesView.h"
#include "ui/lists/ListDropDown.h"
#include "ui/platform/QtPorts.h"
#include "ui/print/AlignmentView.h"
#include "ui/print/MentionPage.h"
#include "ui/print/PrePrintPanel.h"
#include "ui/widgets/DrawnAccessible.h"
#include "ui/widgets/MiniCalendar.h"

namespace {

// The events sent to assistive technology while it lives. Qt sends none until
// a screen reader turns accessibility on: the test turns it on itself.
class AccessibleEvents {
 public:
  // value is filled only for ValueChanged events and changed only for StateChanged; for every
  // other type both stay empty.
  struct Event {
    const QObject *object;
    QAccessible::Event type;
    QVariant value;
    QAccessible::State changed;
  };

  // The drawn widgets' accessibility is installed first, then this object becomes the one recorder
  // and the handler is hooked, and only then is the platform turned active so that Qt starts
  // sending events. A single static slot holds the recorder, so only one may live at a time.
  AccessibleEvents() {
    installDrawnAccessibility();
    current() = this;
    QAccessible::installUpdateHandler(&AccessibleEvents::record);
    platform()->setActive(true);
  }
  // Undone in reverse order; once current is null, any event still arriving is dropped by record.
  ~AccessibleEvents() {
    platform()->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    current() = nullptr;
  }
  AccessibleEvents(const AccessibleEvents &) = delete;
  AccessibleEvents &operator=(const AccessibleEvents &) = delete;

  // Returns the matching events in the order they arrived, so a test can check both how many there
  // were and the first one's value.
  std::vector<Event> of(const QObject *object, QAccessible::Event type) const {
    std::vector<Event> found;
    for (const Event &e : m_events)
      if (e.object == object && e.type == type) found.push_back(e);
    return found;
  }
  void clear() { m_events.clear(); }

 private:
  // Q_ASSERT checks only in debug builds; the tests rely on the platform integration having an
  // accessibility backend.
  static QPlatformAccessibility *platform() {
    QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    Q_ASSERT(accessibility);
    return accessibility;
  }
  // A function-local static, because the update handler is a plain function pointer and cannot
  // capture the instance.
  static AccessibleEvents *&current() {
    static AccessibleEvents *events = nullptr;
    return events;
  }
  // The event's type decides which subclass it is cast to, and only that subclass's field is
  // copied.
  static void record(QAccessibleEvent *event) {
    if (!current()) return;
    Event e{event->object(), event->type(), {}, {}};
    if (event->type() == QAccessible::ValueChanged)
      e.value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    if (event->type() == QAccessible::StateChanged)
      e.changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
    current()->m_events.push_back(e);
  }

  std::vector<Event> m_events;
};

// EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that returns a
// value; callers that go on using the interface check it for null themselves.
QAccessibleInterface *speech(QObject *object) {
  QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(iface, nullptr);
  return iface;
}

QString readText(QAccessibleInterface *iface) {
  QAccessibleTextInterface *text = iface->textInterface();
  // A placeholder for a missing text interface makes the value comparison fail visibly instead of
  // passing on two empty strings.
  return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

// What one drawn widget should say.
struct Spoken {
  Spoken() = default;
  Spoken(QAccessible::Role r, QString n, QString v, QString d = {})
      : role(r), name(std::move(n)), value(std::move(v)), description(std::move(d)) {}
  QAccessible::Role role = QAccessible::NoRole;
  QString name;
  QString value;
  // A default QString is null, so a case that leaves it out skips the check, while an empty but
  // non-null string is still compared.
  QString description;  // not checked when null
};

// The value is checked twice, through the Value text and through the text interface, so both
// routes must say the same.
void expectSpoken(QObject *object, const Spoken &expected) {
  SCOPED_TRACE(object->objectName().toStdString());
  QAccessibleInterface *iface = speech(object);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), expected.role);
  EXPECT_EQ(iface->text(QAccessible::Name), expected.name);
  EXPECT_EQ(iface->text(QAccessible::Value), expected.value);
  EXPECT_EQ(readText(iface), expected.value);
  if (!expected.description.isNull()) {
    EXPECT_EQ(iface->text(QAccessible::Description), expected.description);
  }
}

// A change of what a widget shows reaches assistive technology once, with the new value.
void expectValueTold(const AccessibleEvents &events, QObject *object, const QString &value) {
  const auto told = events.of(object, QAccessible::ValueChanged);
  ASSERT_EQ(told.size(), 1U) << object->objectName().toStdString();
  EXPECT_EQ(told.front().value.toString(), value);
  EXPECT_EQ(events.of(object, QAccessible::TextUpdated).size(), 1U);
}

TEST(DrawnParts, AccountBandTellsTheAccountAndItsNumbers) {
  AccessibleEvents events;
  AccountBand band;
  QSignalSpy asked(&band, &AccountBand::accountsRequested);
  // Shows account 2, so among the three radio indicators only the second is checked.
  band.showAccount({2, QStringLiteral("30004 00123"), QStringLiteral("0000457")});

  expectSpoken(part<QWidget>(band, QStringLiteral("PanelHintRB")),
               {QAccessible::StaticText, QStringLiteral("Compte en cours"), QStringLiteral("Compte 2")});
  expectSpoken(
      part<QWidget>(band, QStringLiteral("RbPanelNumeroCpt")),
      {QAccessible::StaticText, QStringLiteral("Numéro du compte en cours"), QStringLiteral("30004 00123")});
  QWidget *chequeNumber = part<QWidget>(band, QStringLiteral("RbPanelNumeroChq"));
  expectSpoken(chequeNumber, {QAccessible::StaticText, QStringLiteral("Numéro du prochain chèque"),
                              QStringLiteral("0000457")});
  for (int account = 1; account <= 3; ++account) {
    QAccessibleInterface *radio = speech(part<QWidget>(band, QStringLiteral("RbRBCpt%1").arg(account)));
    EXPECT_EQ(radio->role(), QAccessible::RadioButton);
    EXPECT_EQ(radio->text(QAccessible::Name), QStringLiteral("Compte %1").arg(account));
    EXPECT_EQ(bool(radio->state().checked), account == 2);
    // An indicator: nothing to press.
    EXPECT_EQ(radio->actionInterface(), nullptr);
  }

  // The numbers are clicked to reach the accounts: the press action does the same.
  QAccessibleActionInterface *press = speech(chequeNumber)->actionInterface();
  ASSERT_NE(press, nullptr);
  press->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(asked.count(), 1);

  // Cleared so that only the events of the switch to account 3 are counted.
  events.clear();
  band.showAccount({3, QStringLiteral("30004 00999"), QStringLiteral("0000001")});
  expectValueTold(events, part<QWidget>(band, QStringLiteral("PanelHintRB")), QStringLiteral("Compte 3"));
  expectValueTold(events, chequeNumber, QStringLiteral("0000001"));
  // The radio unchecked and the one checked each send one state change that includes checked;
  // radio 1 sends nothing.
  for (const char *radio : {"RbRBCpt2", "RbRBCpt3"}) {
    const auto told = events.of(part<QWidget>(band, QString::fromLatin1(radio)), QAccessible::StateChanged);
    ASSERT_EQ(told.size(), 1U) << radio;
    EXPECT_TRUE(told.front().changed.checked);
  }
  EXPECT_TRUE(events.of(part<QWidget>(band, QStringLiteral("RbRBCpt1")), QAccessible::StateChanged).empty());
}

// On Linux Qt names a drop-down by its entry (and a label tied to it): the
// list it holds is its description.
TEST(DrawnParts, ListDropDownsSayWhichListAndTheEntryChosen) {
  AccessibleEvents events;
  QWidget face;
  face.resize(400, 300);
  for (const auto &[kind, name] : {std::pair{ListKind::Beneficiaries, "Liste des bénéficiaires"},
                                   std::pair{ListKind::Amounts, "Liste des sommes"}}) {
    // Each drop-down lives for one pass of the loop on the same face, so the two kinds are checked
    // one after the other.
    ListDropDown dropDown(kind, &face);
    face.show();
    dropDown.showEntries({QStringLiteral("Boulangerie Martin"), QStringLiteral("EDF")});
    QAccessibleInterface *iface = speech(&dropDown);
    EXPECT_EQ(iface->role(), QAccessible::ComboBox);
    EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(name));
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("Boulangerie Martin"));
    EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
    // The drawn rows are read from their text.
    QAccessibleInterface *rows = speech(dropDown.view());
    ASSERT_NE(rows, nullptr);
    QStringList read;
    for (int i = 0; i < rows->childCount(); ++i) read << rows->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(read.contains(QStringLiteral("EDF"))) << read.join(u'|').toStdString();
    // The popup is closed before the drop-down is destroyed at the end of the pass.
    dropDown.hidePopup();
  }
}

TEST(DrawnParts, BigDigitsReadTheAmountShown) {
  AccessibleEvents events;
  BigDigitsWindow window;
  window.setPrinterLine(QStringLiteral("Laser (600 DPI)"));
  window.setText(QStringLiteral("1 234,56"));
  // The printer line is read as the window's description and the amount as its value.
  expectSpoken(&window, {QAccessible::Window, QStringLiteral("Affichage géant"), QStringLiteral("1 234,56"),
                         QStringLiteral("Laser (600 DPI)")});
  expectValueTold(events, &window, QStringLiteral("1 234,56"));
  // Drawing ahead with other characters tells nothing.
  window.drawCharactersAhead();
  window.setText(QStringLiteral("1 234,56"));
  // Still the single event from the first setText, since the value did not change.
  EXPECT_EQ(events.of(&window, QAccessible::ValueChanged).size(), 1U);
  EXPECT_EQ(speech(part<QWidget>(window, QStringLiteral("btnClose")))->text(QAccessible::Name),
            QStringLiteral("Fermer l'affichage géant"));
}

TEST(DrawnParts, SlantedMentionReadsItsTextAndAngle) {
  AccessibleEvents events;
  MentionPreview preview;
  bool opened = false;
  preview.doubleClicked = [&opened] { opened = true; };
  // A mention slanted by 15 degrees; the angle is spoken in the description, and the text is the
  // value.
  preview.setMention(QStringLiteral("Non endossable"), 12, 15, Qt::black);
  expectSpoken(&preview, {QAccessible::Graphic, QStringLiteral("Libellé incliné"),
                          QStringLiteral("Non endossable"), QStringLiteral("Incliné de 15°")});
  expectValueTold(events, &preview, QStringLiteral("Non endossable"));
  events.clear();
  // Changing only the angle, from 15 to 30, tells a description change and no value change.
  preview.setMention(QStringLiteral("Non endossable"), 12, 30, Qt::black);
  EXPECT_TRUE(events.of(&preview, QAccessible::ValueChanged).empty());
  EXPECT_EQ(events.of(&preview, QAccessible::DescriptionChanged).size(), 1U);
  // The press action runs the same doubleClicked hook as a double click.
  speech(&preview)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(opened);
}

TEST(DrawnParts, JournalLinesReadTheCurrentLine) {
  AccessibleEvents events;
  QStringListModel model({QStringLiteral("01/12/2026;Chèque 1"), QStringLiteral("02/12/2026;Chèque 2"),
                          QStringLiteral("03/12/2026;Chèque 3")});
  JournalLinesView view;
  view.setObjectName(QStringLiteral("lines"));
  view.resize(300, 200);
  view.setModel(&model);
  // showRow takes a 0-based index while the description counts from 1: row 1 is read as "Ligne 2
  // sur 3".
  view.showRow(1);
  expectSpoken(&view, {QAccessible::List, QStringLiteral("Lignes du journal"),
                       QStringLiteral("02/12/2026;Chèque 2"), QStringLiteral("Ligne 2 sur 3")});
  EXPECT_TRUE(speech(&view)->state().multiSelectable);
  events.clear();
  // Moving down to the last row tells the new value once and the new position in one description
  // change.
  QTest::keyClick(&view, Qt::Key_Down);
  expectValueTold(events, &view, QStringLiteral("03/12/2026;Chèque 3"));
  EXPECT_EQ(events.of(&view, QAccessible::DescriptionChanged).size(), 1U);
  EXPECT_EQ(speech(&view)->text(QAccessible::Description), QStringLiteral("Ligne 3 sur 3"));
}

TEST(DrawnParts, AlignmentViewReadsWhatIsSelected) {
  AccessibleEvents events;
  FieldAlignment alignment(FormatId::BNP, FormatLayouts().layout(FormatId::BNP),
                           chequePrintFonts(true, QString(), 0, 0, 0, 0));
  // The alignment is built for one bank format with its stock layout and print fonts, and the view
  // works on it.
  AlignmentView view(alignment);
  view.showFields(QImage());
  view.selectField(0);
  const QString line = view.statusLine();
  ASSERT_FALSE(line.isEmpty());
  // The value is whatever statusLine returns for the selection, so the test pins no fixed wording,
  // only that the two agree and change together.
  expectSpoken(&view, {QAccessible::Canvas, QStringLiteral("Vue du chèque et des champs"), line});
  events.clear();
  view.selectField(1);
  expectValueTold(events, &view, view.statusLine());
}

TEST(DrawnParts, BackupZoneReadsTheFileChosen) {
  AccessibleEvents events;
  QListWidget list;
  BackupDropZone zone(&list);
  // Before any path is set, the value is empty.
  expectSpoken(&zone, {QAccessible::StaticText, QStringLiteral("Sauvegarde choisie"), QString()});
  zone.setPath(QStringLiteral("/home/anne/Ondrevo/Sauvegardes/2026-12-01"));
  expectSpoken(&zone, {QAccessible::StaticText, QStringLiteral("Sauvegarde choisie"),
                       QStringLiteral("/home/anne/Ondrevo/Sauvegardes/2026-12-01")});
  expectValueTold(events, &zone, QStringLiteral("/home/anne/Ondrevo/Sauvegardes/2026-12-01"));
}

// The reminder typed letter by letter is told whole at once, busy while it types.
TEST(DrawnParts, TypedReminderIsBusyUntilTyped) {
  AccessibleEvents events;
  TempHome home;
  FakePrompts prompts;
  FakeSounds sounds;
  FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30))};
  // The panel is given an ini path inside the temporary home, the fakes, a callback returning
  // false and the fixed clock.
  PrePrintPanel panel{
      {home.path() + QStringLiteral("/Tesmar.ini"), &prompts, &sounds, [] { return false; }, &clock}};
  auto *memo = part<QPlainTextEdit>(panel, QStringLiteral("Memo1"));
  panel.prepare(QStringLiteral("Laser"), Qt::white);

  QAccessibleInterface *iface = speech(memo);
  EXPECT_EQ(iface->role(), QAccessible::StaticText);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Rappel"));
  EXPECT_EQ(iface->text(QAccessible::Description), PrePrintPanel::reminderText().trimmed());
  EXPECT_TRUE(iface->state().busy);
  EXPECT_TRUE(iface->state().readOnly);
  // Counts the state changes that include busy, whichever way busy went.
  auto busyTold = [&] {
    int count = 0;
    for (const auto &e : events.of(memo, QAccessible::StateChanged)) count += e.changed.busy ? 1 : 0;
    return count;
  };
  // One busy change is told when the typing starts.
  EXPECT_EQ(busyTold(), 1);

  // Sixty seconds on the fixed clock finish the typing: busy drops, a second change is told and
  // the text reads whole.
  clock.advance(60 * 1000);
  EXPECT_FALSE(iface->state().busy);
  EXPECT_EQ(busyTold(), 2);
  EXPECT_EQ(readText(iface).trimmed(), PrePrintPanel::reminderText().trimmed());
}

// A passing notice is an alert: assistive technology reads it though it never takes the focus.
TEST(DrawnParts, PassingNoticeIsAnAlert) {
  AccessibleEvents events;
  FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30))};
  QtPrompts prompts(clock);
  const QString title = QStringLiteral("Ondrevo - Impression...");
  const QString text = QStringLiteral("Le fichier PDF a été enregistré sur le bureau.");
  QWidget *notice = nullptr;
  QAccessibleInterface *seen = nullptr;
  Spoken read{};
  // The queued call can only run while notice spins an event loop, so it finds the notice already
  // shown and reads it then. Advancing the clock by the notice's 2000 ms is what lets notice
  // return.
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
          if (w->isVisible() && w->windowTitle() == title) notice = w;
        if (notice) {
          seen = speech(notice);
          read = {seen->role(), seen->text(QAccessible::Name), seen->text(QAccessible::Value),
                  seen->text(QAccessible::Description)};
        }
        clock.advance(2000);
      },
      Qt::QueuedConnection);
  prompts.notice(title, text, 2000);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(read.role, QAccessible::AlertMessage);
  EXPECT_EQ(read.name, title);
  EXPECT_EQ(read.value, text);
  EXPECT_EQ(read.description, text);
  // The notice sends exactly one Alert event, though it never takes the focus.
  EXPECT_EQ(events.of(notice, QAccessible::Alert).size(), 1U);
}

TEST(DrawnParts, MiniCalendarDescribesTheChosenDate) {
  AccessibleEvents events;
  FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30))};
  FakeSounds sounds;
  FakePrompts prompts;
  MiniCalendar calendar(QStringLiteral("Paris"), DateStyle::Default, clock, sounds, prompts);
  // The day grid is found by the object name Qt gives a QCalendarWidget's view, not by a name the
  // calendar sets.
  QWidget *days = calendar.findChild<QWidget *>(QStringLiteral("qt_calendar_calendarview"));
  ASSERT_NE(days, nullptr);
  EXPECT_EQ(speech(days)->text(QAccessible::Name), QStringLiteral("Calendrier"));
  EXPECT_EQ(speech(part<QWidget>(calendar, QStringLiteral("btnAide")))->text(QAccessible::Name),
            QStringLiteral("Aide du calendrier"));
  // Shown first, because the key must reach a visible grid to move the date.
  calendar.show();
  // Moving one day on sets a chosen date, which becomes the grid's description with one change
  // told.
  QTest::keyClick(days, Qt::Key_Right);
  EXPECT_FALSE(calendar.chosenDate().isEmpty());
  EXPECT_EQ(speech(days)->text(QAccessible::Description), calendar.chosenDate());
  EXPECT_EQ(events.of(days, QAccessible::DescriptionChanged).size(), 1U);
}

}  // namespace
