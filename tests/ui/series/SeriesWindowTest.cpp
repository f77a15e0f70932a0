/*
 * These tests drive the series window end to end through the main window harness. A series file is
 * written into the user folder, the window is opened from its menu action, and runs are stepped by
 * calling runTick instead of waiting on the timer. Results are read back from the prompts, the PDF
 * files on the desktop, the journal file and the account band's next cheque number.
 * withSeriesWindow does the opening, choosing and closing in a fixed order, and each test's checks
 * run inside its callback while the window is up.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "WindowHarness.h"
#include "settings/TextCodec.h"
#include "support/ViewParts.h"
#include "ui/journal/AccountBand.h"
#include "ui/main/ChequeEditor.h"
#include "ui/main/SeriesCommands.h"
#include "ui/series/SeriesConfirmation.h"
#include "ui/series/SeriesWindow.h"
#include "ui/widgets/ClickableLabel.h"

namespace {

// Settings text with one account whose next cheque number is 77; each cheque printed in direct
// mode moves it on by one, so three prints give 80 and one gives 78.
const QByteArray kBnp =
    "[CHOIX BANQUE]\r\nBanque=4\r\nCompte=1\r\nCompte1BNP=FR761234567\r\nCheque1BNP=77\r\n"
    "NumCptEnCours=FR761234567\r\nNumChqEnCours=77\r\n[SHOW]\r\nJournal=1\r\n";

// Three lines, each with a beneficiary, an amount and a print tag, between the start and end
// markers. Amounts use a comma for decimals. The accented letters are single bytes, and the test
// expects them read back as the accented name.
const QByteArray kThreeCheques =
    "<START>\r\n<BEN>Soci\xe9t\xe9 Durand</BEN> <SOM>48,75</SOM> <PRINT>\r\n"
    "<BEN>Garage Martin</BEN> <SOM>1250</SOM> <PRINT>\r\n<BEN>Mme Leroy</BEN> <SOM>300,50</SOM> <PRINT>\r\n"
    "</END>\r\n";

// The window's controls, by their names.
QPushButton *chooseButton(const SeriesWindow &w) {
  // Every control is looked up by the object name the window gives it, so a renamed control fails
  // these helpers.
  return part<QPushButton>(w, QStringLiteral("BtnChercherFichier"));
}

QPushButton *editButton(const SeriesWindow &w) {
  return part<QPushButton>(w, QStringLiteral("BtnEditerFichier"));
}

QPushButton *debugButton(const SeriesWindow &w) {
  return part<QPushButton>(w, QStringLiteral("BtnPrintChq_DEBUG"));
}

QPushButton *directButton(const SeriesWindow &w) {
  return part<QPushButton>(w, QStringLiteral("BtnPrintChq_DIRECT"));
}

QPushButton *pauseButton(const SeriesWindow &w) {
  return part<QPushButton>(w, QStringLiteral("BtnPause"));
}

QPushButton *stopButton(const SeriesWindow &w) {
  return part<QPushButton>(w, QStringLiteral("BtnStop_Print"));
}

QPushButton *helpButton(const SeriesWindow &w) {
  return part<QPushButton>(w, QStringLiteral("BtnAide"));
}

QLineEdit *beneficiaryBox(const SeriesWindow &w) {
  return part<QLineEdit>(w, QStringLiteral("EditBEN"));
}

QLabel *processedLabel(const SeriesWindow &w) {
  return part<QLabel>(w, QStringLiteral("LabelNbTraites"));
}

QProgressBar *gauge(const SeriesWindow &w) {
  return part<QProgressBar>(w, QStringLiteral("Gauge1"));
}

QLabel *titleLabel(const SeriesWindow &w) {
  return part<QLabel>(w, QStringLiteral("LabelTitre"));
}

QLabel *blinkLabel(const SeriesWindow &w) {
  return part<QLabel>(w, QStringLiteral("LabelCligno"));
}

// Tests step the run with runTick themselves, so the timer is only inspected, for its interval and
// whether it is active.
QTimer *runTimer(const SeriesWindow &w) {
  return part<QTimer>(w, QStringLiteral("TimerBoucle"));
}

// In direct mode each cheque printed leaves a PDF on the desktop, so counting them counts prints;
// a debug run leaves none.
QStringList pdfs(const WindowHarness &h) {
  return QDir(h.folders().desktop).entryList({QStringLiteral("*.pdf")});
}

// The journal of the account in the settings, decoded with the program's text codec so accented
// text compares as written.
QString journal(const WindowHarness &h) {
  return TextCodec::decode(TempHome::readFile(h.folders().inUser(QStringLiteral("J_BABNP1.TXT"))));
}

// Opens the series window from the menu with a series file of the user
// folder chosen; drive runs on it, then the window closes.
void withSeriesWindow(WindowHarness &h, const QByteArray &file,
                      const std::function<void(SeriesWindow &)> &drive) {
  // The file chooser set below returns this path whatever it is asked, so the file must be written
  // here first.
  QString path = h.folders().inUser(QStringLiteral("Loyers.txt"));
  TempHome::writeFile(path, file);
  FaceWidgets(h.face()).placeEdit->setText(QStringLiteral("Paris"));
  SeriesCommands *series = h.window->findChild<SeriesCommands *>();
  series->setWaitingNotice(false);
  bool driven = false;
  // The checks run from the seriesWindowShown handler while the window is up. The handler ends by
  // rejecting the window, and driven is checked right after trigger, so the handler must have run
  // before trigger returns.
  const QMetaObject::Connection shown = QObject::connect(series, &SeriesCommands::seriesWindowShown, [&] {
    SeriesWindow &w = *series->seriesWindow();
    // The chooser ignores both of its arguments.
    w.setFileChooser([path](const QString &, const QString &) { return path; });
    chooseButton(w)->click();
    drive(w);
    w.reject();
    driven = true;
  });
  h.window->findChild<QAction *>(QStringLiteral("SerieAuto"))->trigger();
  // Disconnected so that a later opening with the same harness does not run this drive again.
  QObject::disconnect(shown);
  EXPECT_TRUE(driven);
}

// Each call stands for one firing of the run timer.
void tick(SeriesWindow &w, int times) {
  for (int i = 0; i < times; ++i) w.runTick();
}

TEST(SeriesWindow, DebugThenDirectRunOfThreeLines) {
  WindowHarness h(kBnp);
  withSeriesWindow(h, kThreeCheques, [&h](SeriesWindow &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Mode séries automatiques"));
    EXPECT_TRUE(debugButton(w)->isVisible());
    EXPECT_TRUE(directButton(w)->isVisible());
    // The answer is queued before the click, so the launch question finds its Yes waiting.
    h.prompts.answers.push_back(PromptAnswer::Yes);
    debugButton(w)->click();
    EXPECT_EQ(h.prompts.shown.last().text, QStringLiteral("Lancer le mode de débuggage rapide ?"));
    EXPECT_EQ(titleLabel(w)->text(), QStringLiteral("Débuggage rapide d'une série de 3 chèques"));
    EXPECT_TRUE(runTimer(w)->isActive());
    EXPECT_EQ(runTimer(w)->interval(), 1000);
    EXPECT_EQ(beneficiaryBox(w)->text(), QStringLiteral("Société Durand"));
    EXPECT_EQ(FaceWidgets(h.face()).beneficiaryEdit->text(), QStringLiteral("Société Durand"));
    // Three ticks process the three lines, and the last one ends the rehearsal with the success
    // prompt. No PDF is written.
    tick(w, 3);
    EXPECT_EQ(h.prompts.shown.last().text,
              QStringLiteral("Félicitations !\r\n\r\nMode débug terminé avec succès "
                             "simulant l'impression de 3 chèques."));
    EXPECT_TRUE(pdfs(h).isEmpty());
    EXPECT_FALSE(debugButton(w)->isVisible());
    EXPECT_TRUE(directButton(w)->isVisible());  // after a rehearsal, the real run
    EXPECT_EQ(titleLabel(w)->text(), QStringLiteral("Imprimer automatiquement une série de chèques"));

    // The callback stands in for the confirmation dialog: it sees the dialog's parts, types the
    // optional line, and its true return launches the run.
    w.setConfirm([](SeriesConfirmation &c) {
      EXPECT_EQ(c.objectName(), QStringLiteral("Lancer_Serie_Auto"));
      EXPECT_TRUE(part<QLabel>(c, QStringLiteral("LabelImprimante"))
                      ->text()
                      .startsWith(QStringLiteral("Imprimante mémorisée : ")));
      WindowHarness::typeText(part<QLineEdit>(c, QStringLiteral("EditLigneOptionnelle")),
                              QStringLiteral("Loyers de janvier"));
      return true;
    });
    directButton(w)->click();
    EXPECT_EQ(titleLabel(w)->text(), QStringLiteral("Imprimer automatiquement une série de 3 chèques"));
    EXPECT_EQ(runTimer(w)->interval(), 1000);  // the first cheque waits what the debug run left
    w.runTick();
    // Only the first cheque waits one second; from the second tick on the interval is ten seconds.
    EXPECT_EQ(runTimer(w)->interval(), 10000);
    EXPECT_EQ(processedLabel(w)->text(), QStringLiteral("1"));
    EXPECT_EQ(gauge(w)->value(), 1);
    tick(w, 2);
    EXPECT_EQ(h.prompts.shown.last().title, QStringLiteral("MODE IMPRESSION DIRECTE"));
    EXPECT_EQ(h.prompts.shown.last().text, QStringLiteral("Gestion terminée de l'impression de 3 chèques."));
    EXPECT_FALSE(runTimer(w)->isActive());
  });
  EXPECT_EQ(pdfs(h).size(), 3);
  // The optional line typed in the confirmation goes into the journal once for each of the three
  // cheques.
  EXPECT_EQ(journal(h).count(QStringLiteral("Ligne optionnelle : Loyers de janvier")), 3);
  EXPECT_TRUE(journal(h).contains(QStringLiteral("Bénéficiaire : Garage Martin\r\n")));
  // 77 plus the three cheques printed gives 80.
  EXPECT_EQ(h.window->findChild<AccountBand *>()->chequeNumberText(), QStringLiteral("80"));
  // Closing empties the face's beneficiary and sets its amount to 0.
  EXPECT_TRUE(FaceWidgets(h.face()).beneficiaryEdit->text().isEmpty());
  EXPECT_EQ(FaceWidgets(h.face()).amountEdit->text(), QStringLiteral("0"));
  // Closing also clears the draft's journal line that the confirmation handed over.
  EXPECT_TRUE(h.editor()->draft().journalLine.isEmpty());
}

TEST(SeriesWindow, ABadFifthLinePrintsNothingInDirectMode) {
  WindowHarness h(kBnp);
  withSeriesWindow(h,
                   "<START>\r\n<BEN>A</BEN> <SOM>10</SOM> <PRINT>\r\n<BEN>B</BEN> <SOM>20</SOM> <PRINT>\r\n"
                   "<BEN>C</BEN> <SOM>30</SOM> <PRINT>\r\n<BEN>D</BEN> <SOM>4.0</SOM> <PRINT>\r\n</END>\r\n",
                   [&h](SeriesWindow &w) {
                     w.setConfirm([](SeriesConfirmation &) { return true; });
                     directButton(w)->click();
                     EXPECT_TRUE(h.prompts.shown.last().text.contains(QStringLiteral("Ligne 5 :")));
                     EXPECT_FALSE(runTimer(w)->isActive());
                     EXPECT_EQ(blinkLabel(w)->text(), QStringLiteral("Erreur détectée..."));
                     EXPECT_TRUE(chooseButton(w)->isEnabled());
                     EXPECT_FALSE(pauseButton(w)->isEnabled());
                     // Ticks after the failure must print nothing, which the empty desktop checked
                     // after closing confirms.
                     tick(w, 2);
                   });
  EXPECT_TRUE(pdfs(h).isEmpty());
  EXPECT_EQ(h.window->findChild<AccountBand *>()->chequeNumberText(), QStringLiteral("77"));
}

// When a debug run stops on a line, the window shows that line, as the face
// does, and counts the lines processed before it stopped.
TEST(SeriesWindow, AnErrorShowsTheLineItIsAboutAndTheLinesProcessed) {
  // In the first case the dotted amount is refused when the second line is loaded, at tick 1, with
  // one line processed. In the second case the missing print tag is found only when that line is
  // processed, at tick 2, with two lines processed.
  const struct {
    const char *name;
    QByteArray secondLine;
    int ticks;
    const char *amount;
    int processed;
  } cases[] = {
      {"amount refused when the line comes", "<BEN>Beta</BEN> <SOM>12.50</SOM> <PRINT>", 1, "12.50", 1},
      {"tag missing once the line is processed", "<BEN>Beta</BEN> <SOM>20</SOM>", 2, "20", 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    WindowHarness h(kBnp);
    withSeriesWindow(
        h,
        "<START>\r\n<BEN>Alpha</BEN> <SOM>10,00</SOM> <PRINT>\r\n" + c.secondLine +
            "\r\n<BEN>Gamma</BEN> <SOM>30</SOM> <PRINT>\r\n</END>\r\n",
        [&h, &c](SeriesWindow &w) {
          h.prompts.answers.push_back(PromptAnswer::Yes);
          debugButton(w)->click();
          EXPECT_EQ(beneficiaryBox(w)->text(), QStringLiteral("Alpha"));
          tick(w, c.ticks);
          // ASSERT, so the window's state is read only when the run has really failed.
          ASSERT_EQ(w.run().phase(), SeriesRun::Phase::Failed);
          EXPECT_TRUE(h.prompts.shown.last().text.contains(QStringLiteral("Beta")));
          EXPECT_EQ(beneficiaryBox(w)->text(), QStringLiteral("Beta"));
          EXPECT_TRUE(FaceWidgets(h.face()).beneficiaryEdit->text().startsWith(QStringLiteral("Beta")));
          EXPECT_EQ(part<QLineEdit>(w, QStringLiteral("EditSOM"))->text(), QString::fromLatin1(c.amount));
          EXPECT_EQ(processedLabel(w)->text(), QString::number(c.processed));
          EXPECT_EQ(gauge(w)->value(), c.processed);
        });
  }
}

// Pausing disables the pause button until the next tick. That tick still prints its cheque and
// then shows the pause prompt. Stopping ends the run, so later ticks print nothing and the number
// moves from 77 to 78 only.
TEST(SeriesWindow, PauseWaitsThenStopEndsTheRun) {
  WindowHarness h(kBnp);
  withSeriesWindow(h, kThreeCheques, [&h](SeriesWindow &w) {
    w.setConfirm([](SeriesConfirmation &) { return true; });
    directButton(w)->click();
    pauseButton(w)->click();
    EXPECT_FALSE(pauseButton(w)->isEnabled());
    EXPECT_EQ(blinkLabel(w)->text(), QStringLiteral("Séquence en pause..."));
    w.runTick();
    EXPECT_TRUE(h.prompts.titles().contains(QStringLiteral("Pause en cours d'impression...")));
    EXPECT_EQ(pdfs(h).size(), 1);  // OK given: the cheque of that tick printed
    EXPECT_TRUE(pauseButton(w)->isEnabled());
    stopButton(w)->click();
    EXPECT_FALSE(runTimer(w)->isActive());
    EXPECT_EQ(blinkLabel(w)->text(), QStringLiteral("Séquence stoppée..."));
    EXPECT_FALSE(stopButton(w)->isVisible());
    tick(w, 2);
    EXPECT_EQ(pdfs(h).size(), 1);
  });
  EXPECT_EQ(h.window->findChild<AccountBand *>()->chequeNumberText(), QStringLiteral("78"));
}

TEST(SeriesWindow, NoStartsNothingAndHelpAndEditAnswer) {
  WindowHarness h(kBnp);
  withSeriesWindow(h, kThreeCheques, [&h](SeriesWindow &w) {
    // The callback types a line and then declines, so the run must not start, yet the typed line
    // still reaches the editor's draft.
    w.setConfirm([](SeriesConfirmation &c) {
      WindowHarness::typeText(part<QLineEdit>(c, QStringLiteral("EditLigneOptionnelle")),
                              QStringLiteral("x"));
      return false;
    });
    directButton(w)->click();
    EXPECT_FALSE(w.run().running());
    EXPECT_TRUE(directButton(w)->isVisible());
    EXPECT_EQ(h.editor()->draft().journalLine, QStringLiteral("x"));  // handed whatever the answer
    helpButton(w)->click();
    EXPECT_EQ(h.prompts.shown.last().title, QStringLiteral("Module Séries Automatiques d'Ondrevo"));
    EXPECT_TRUE(h.prompts.shown.last().text.startsWith(QStringLiteral("PRINCIPE DE FONCTIONNEMENT\r\n")));
    // Opening the file for editing goes through the shell once and hides the direct launch button.
    editButton(w)->click();
    EXPECT_EQ(h.shell.opened.size(), 1);
    EXPECT_FALSE(directButton(w)->isVisible());
  });
  EXPECT_TRUE(pdfs(h).isEmpty());
}

// With no program to open the series file, "Editer..." says which file, and
// the window stays ready: launch buttons shown, the file still chosen.
TEST(SeriesWindow, EditingWithNoProgramKeepsTheWindowReady) {
  WindowHarness h(kBnp);
  // Makes the shell fail to open documents, so editing takes its error path.
  h.shell.documentsOpen = false;
  withSeriesWindow(h, kThreeCheques, [&h](SeriesWindow &w) {
    // Cleared so that only the prompt raised by the edit is counted below.
    h.prompts.shown.clear();
    editButton(w)->click();
    const QString file = h.folders().inUser(QStringLiteral("Loyers.txt"));
    EXPECT_EQ(h.shell.opened, QStringList{file});
    ASSERT_EQ(h.prompts.shown.size(), 1);
    EXPECT_EQ(h.prompts.shown[0].icon, PromptIcon::Error);
    EXPECT_TRUE(h.prompts.shown[0].text.contains(QDir::toNativeSeparators(file)));
    EXPECT_TRUE(h.prompts.shown[0].text.contains(QStringLiteral("Aucun programme permettant de l'ouvrir")));
    EXPECT_TRUE(debugButton(w)->isVisible());
    EXPECT_TRUE(directButton(w)->isVisible());
    h.prompts.answers.push_back(PromptAnswer::Yes);
    debugButton(w)->click();
    // The file chosen before the failed edit is still used: the debug run starts on its first
    // line.
    EXPECT_TRUE(w.run().running());
    EXPECT_EQ(beneficiaryBox(w)->text(), QStringLiteral("Société Durand"));
  });
}

}  // namespace
