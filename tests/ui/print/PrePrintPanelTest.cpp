#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "settings/SettingsStore.h"
#include "support/Fakes.h"
#include "support/TempHome.h"
#include "support/ViewParts.h"
#include "ui/print/PrePrintPanel.h"
#include "ui/print/TypingAnimation.h"
#include "ui/widgets/WarningText.h"

namespace {

struct PanelHarness {
  TempHome home;
  FakePrompts prompts;
  FakeSounds sounds;
  FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30))};
  bool muted = false;
  QString settingsFile = home.path() + QStringLiteral("/Tesmar.ini");
  PrePrintPanel panel{{settingsFile, &prompts, &sounds, [this] { return muted; }, &clock}};

  // The flag as the file holds it: "absent", "0" or "1".
  QString flag(const char *key) const {
    const SettingsStore store(settingsFile);
    const QString name = QString::fromLatin1(key);
    if (!store.keyExists(QStringLiteral("PRINT"), name)) return QStringLiteral("absent");
    return store.readString(QStringLiteral("PRINT"), name);
  }
  // Opens the panel and, once it shows, runs the answer.
  bool askAndDo(const std::function<void()> &answer) {
    QTimer::singleShot(0, &panel, answer);
    return panel.ask(QStringLiteral("Imprimante mémorisée : Laser (600 DPI)"), QColor(0xFF, 0xF0, 0xF0));
  }
};

TEST(PrePrintPanel, ShowsThePrinterTheLineAndTheWarning) {
  PanelHarness h;
  h.panel.prepare(QStringLiteral("Imprimante mémorisée : Laser (600 DPI)"), QColor(0xFF, 0xF0, 0xF0));
  EXPECT_EQ(h.panel.windowTitle(), QStringLiteral("Panneau de pré-impression..."));
  EXPECT_EQ(part<QLabel>(h.panel, QStringLiteral("LabelImprimante"))->text(),
            QStringLiteral("Imprimante mémorisée : Laser (600 DPI)"));
  EXPECT_EQ(h.panel.palette().color(QPalette::Window), QColor(0xFF, 0xF0, 0xF0));
  EXPECT_FALSE(part<QCheckBox>(h.panel, QStringLiteral("CheckBoxPanel"))->isChecked());
  bool warned = false;
  for (QLabel *label : h.panel.findChildren<QLabel *>()) {
    if (label->text().startsWith(QStringLiteral("EN  CLIQUANT  SUR  LE  BOUTON  \"OUI\",  VOUS  ACCEPTEZ"))) {
      warned = label->styleSheet() == warningTextStyle();
    }
  }
  EXPECT_TRUE(warned);
  EXPECT_EQ(part<QPlainTextEdit>(h.panel, QStringLiteral("Memo1"))->focusPolicy(), Qt::NoFocus);
}

// "Oui" writes DirectAccept = 1 and keeps the line for the next print; "Non"
// unticks the box (PanelShow = 0) and writes DirectAccept = 0; Escape writes
// nothing.
TEST(PrePrintPanel, TheAnswersWriteTheFlags) {
  PanelHarness h;
  EXPECT_FALSE(h.askAndDo([&h] { QTest::keyClick(&h.panel, Qt::Key_Escape); }));
  EXPECT_EQ(h.flag("PanelShow"), QStringLiteral("absent"));
  EXPECT_EQ(h.flag("DirectAccept"), QStringLiteral("absent"));

  EXPECT_TRUE(h.askAndDo([&h] {
    QTest::keyClicks(part<QLineEdit>(h.panel, QStringLiteral("EditLigneOptionnelle")),
                     QStringLiteral("Loyer"));
    part<QCheckBox>(h.panel, QStringLiteral("CheckBoxPanel"))->click();
    part<QPushButton>(h.panel, QStringLiteral("BtnOui"))->click();
  }));
  EXPECT_EQ(h.flag("PanelShow"), QStringLiteral("1"));
  EXPECT_EQ(h.flag("DirectAccept"), QStringLiteral("1"));
  EXPECT_EQ(h.panel.journalLine(), QStringLiteral("Loyer"));
  EXPECT_EQ(h.sounds.played.count(Sound::Son007), 5);

  EXPECT_FALSE(h.askAndDo([&h] {
    EXPECT_TRUE(part<QCheckBox>(h.panel, QStringLiteral("CheckBoxPanel"))->isChecked());  // as the file says
    EXPECT_EQ(part<QLineEdit>(h.panel, QStringLiteral("EditLigneOptionnelle"))->text(),
              QStringLiteral("Loyer"));
    part<QPushButton>(h.panel, QStringLiteral("BtnNon"))->click();
  }));
  EXPECT_EQ(h.flag("PanelShow"), QStringLiteral("0"));
  EXPECT_EQ(h.flag("DirectAccept"), QStringLiteral("0"));
}

TEST(PrePrintPanel, TypingTheLineIsSilentWhenSoundsAreMuted) {
  PanelHarness h;
  h.muted = true;
  h.panel.prepare(QString(), Qt::white);
  QTest::keyClicks(part<QLineEdit>(h.panel, QStringLiteral("EditLigneOptionnelle")), QStringLiteral("abc"));
  EXPECT_TRUE(h.sounds.played.isEmpty());
}

// The longest pause between two characters.
constexpr int kLongestPause = 200;

// The reminder is typed on the window's thread at the clock's pace, ends with
// a line break and frees the box; a second start while it types does nothing.
TEST(TypingAnimation, TypesTheMessageOnceAtATime) {
  FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30))};
  QPlainTextEdit memo;
  ASSERT_TRUE(TypingAnimation::start(&memo, QStringLiteral("Abc."), clock));
  EXPECT_TRUE(memo.isReadOnly());
  EXPECT_FALSE(TypingAnimation::start(&memo, QStringLiteral("Autre"), clock));
  EXPECT_EQ(memo.toPlainText(), QStringLiteral(" "));  // nothing typed before the first step
  clock.advance(0);
  EXPECT_EQ(memo.toPlainText(), QStringLiteral("A "));
  clock.advance(4 * kLongestPause);
  EXPECT_FALSE(memo.isReadOnly());
  EXPECT_EQ(memo.toPlainText(), QStringLiteral("Abc.\n"));
  EXPECT_EQ(clock.pending(), 0);

  // The panel empties its box at each opening; the animation still running
  // keeps it, and no second one starts.
  PanelHarness h;
  h.panel.prepare(QString(), Qt::white);
  ASSERT_TRUE(part<QPlainTextEdit>(h.panel, QStringLiteral("Memo1"))->isReadOnly());
  h.panel.prepare(QString(), Qt::white);
  h.clock.advance(int(PrePrintPanel::reminderText().size() + 1) * kLongestPause);
  ASSERT_FALSE(part<QPlainTextEdit>(h.panel, QStringLiteral("Memo1"))->isReadOnly());
  EXPECT_EQ(part<QPlainTextEdit>(h.panel, QStringLiteral("Memo1"))
                ->toPlainText()
                .count(QStringLiteral("Ne pas oublier")),
            1);
}

// A box that goes away while the message is typed ends the animation with it.
TEST(TypingAnimation, StopsWithItsBox) {
  FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30))};
  auto memo = std::make_unique<QPlainTextEdit>();
  ASSERT_TRUE(TypingAnimation::start(memo.get(), QStringLiteral("Abc."), clock));
  clock.advance(kLongestPause);
  memo.reset();
  EXPECT_EQ(clock.pending(), 0);
  clock.advance(10 * kLongestPause);
}

TEST(TypingAnimation, Delays) {
  EXPECT_EQ(TypingAnimation::delayAfter(u'a', 1, 7), 50);
  EXPECT_EQ(TypingAnimation::delayAfter(u'é', 1, 7), 200);
  EXPECT_EQ(TypingAnimation::delayAfter(u'.', 1, 7), 200);
  EXPECT_EQ(TypingAnimation::delayAfter(u'a', 6, 0), 200);  // every third rank with the step 0
  EXPECT_EQ(TypingAnimation::delayAfter(u'a', 7, 0), 50);
}

}  // namespace
