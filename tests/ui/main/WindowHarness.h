#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "accessories/ProgramRestart.h"
#include "base/FirstRun.h"
#include "support/Fakes.h"
#include "support/TempHome.h"
#include "ui/main/ChequeEditor.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/main/FaceWidgets.h"
#include "ui/main/MainWindow.h"
#include "ui/main/PrintCommands.h"
#include "ui/widgets/FieldEdit.h"

// A main window with fake ports in a private home, shown offscreen, from a
// settings file given as bytes. Tests of the start itself take the home
// without settings file or window (NoWindow) and build the window from
// services() when they have written what they need.
struct WindowHarness {
  TempHome home;
  FakePrompts prompts;
  FakeSounds sounds;
  FakeShell shell;
  ProgramRestart restart;
  FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30, 5))};
  std::unique_ptr<MainWindow> window;

  struct NoWindow {};

  explicit WindowHarness(const QByteArray &ini = "[CHOIX BANQUE]\r\nBanque=4\r\n") {
    TempHome::writeFile(settingsFile(), ini);
    installFirstRunFiles();
    window = std::make_unique<MainWindow>(services());
    window->show();
    QCoreApplication::processEvents();
    // The print system answers the start's question off the window's thread;
    // tests begin once it has.
    window->findChild<PrintCommands *>()->settlePrinters();
    field()->setFocus();
  }
  explicit WindowHarness(NoWindow) { installFirstRunFiles(); }
  ~WindowHarness() {
    if (window && window->isVisible()) window->close();
  }
  WindowHarness(const WindowHarness &) = delete;
  WindowHarness &operator=(const WindowHarness &) = delete;

  MainWindowServices services() {
    MainWindowServices s{home.folders(), &prompts, &sounds, &shell, &clock};
    s.farewellMilliseconds = 0;
    s.restart = &restart;
    s.tipAtStart = false;                    // tests of the tip window ask for it
    s.bigDigitsAfterPaintMilliseconds = -1;  // tests of the display made ahead ask for it
    s.printersAskedApart = false;            // the program's own test asks through the command line
    s.picturesReadApart = false;             // pictures are read at once, on the test's thread
    return s;
  }
  Folders folders() const { return home.folders(); }
  QString settingsFile() const { return home.folders().settingsFile(); }
  ChequeFacePanel *face() const { return window->findChild<ChequeFacePanel *>(); }
  ChequeEditor *editor() const { return window->findChild<ChequeEditor *>(); }
  FieldEdit *field() const { return FaceWidgets(face()).amountEdit; }
  void type(const QString &keys) { QTest::keyClicks(field(), keys); }
  void erase() { QTest::mouseClick(FaceWidgets(face()).amountEraser, Qt::LeftButton); }
  void validate() { QTest::mouseClick(FaceWidgets(face()).validateButton, Qt::LeftButton); }
  // Erases the amount, types it, fills the beneficiary and validates.
  void fill(const QString &amount, const QString &beneficiary) {
    erase();
    type(amount);
    FaceWidgets(face()).beneficiaryEdit->clear();
    typeText(FaceWidgets(face()).beneficiaryEdit, beneficiary);
    validate();
  }
  // Types text key by key, letters outside ASCII included.
  static void typeText(QWidget *widget, const QString &text) {
    for (const QChar c : text)
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }

 private:
  // The files the installation puts in the all-users folder for the first run.
  void installFirstRunFiles() {
    for (const QString &name : firstRunFiles()) TempHome::writeFile(home.folders().common + u'/' + name, "x");
  }
};

// Runs `act` on the modal window once one shows.
inline void whenModal(std::function<void(QWidget *)> act) {
  QTimer::singleShot(10, [act = std::move(act)]() mutable {
    if (QWidget *modal = QApplication::activeModalWidget()) {
      act(modal);
    } else {
      whenModal(std::move(act));
    }
  });
}
