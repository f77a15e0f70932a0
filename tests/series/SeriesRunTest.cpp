/*
 * Tests SeriesRun, which takes a checked series file through a RoadDesk one cheque per tick, in a
 * debug mode that only converts each line or a direct mode that prints it. The Series fixture
 * wires the run to a desk whose page source counts pages and returns a RecordingDevice, and whose
 * record hook writes the journal and advances the stored cheque number through ChequeRecorder.
 * Each test launches the run, calls tick() by hand in place of a timer, and reads the outcome from
 * the run's phase, the page count, the journal, the settings file and the messages kept in told.
 * Direct mode refuses a faulty file at launch, before any page; debug mode meets each fault when
 * it reaches that line.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "cheque/ChequeRecorder.h"
#include "formats/FormatLayouts.h"
#include "series/SeriesRun.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"
#include "support/Fakes.h"
#include "support/FixedMeasure.h"
#include "support/RecordingDevice.h"
#include "support/TempHome.h"

namespace {

// Three cheques between the tags, a title line before them and a comment after the end; the first
// beneficiary is written as Windows-1252 bytes and is expected back as accented text.
const QByteArray kThreeCheques =
    "Loyers\r\n<START>\r\n"
    "<BEN>Soci\xe9t\xe9 Durand</BEN> <SOM>48,75</SOM> <PRINT>\r\n"
    "<BEN>Garage Martin</BEN> <SOM>1250</SOM> <PRINT>\r\n"
    "<BEN>Mme Leroy</BEN> <SOM>300,50</SOM> <PRINT>\r\n"
    "</END>\r\n// fin\r\n";

// A series on a BNP cheque, account 1 at number 77, journal on, in a private home.
struct Series {
  TempHome home;
  ToldMessages told;
  // A fixed clock makes what the recorder writes independent of when the test runs.
  FixedClock clock{QDateTime(QDate(2027, 1, 5), QTime(9, 0, 0))};
  AppSettings settings;
  FormatLayouts layouts;
  FrontFaceFonts fonts;
  FixedMeasure measure;
  // Members are built in declaration order, so road and recorder must stay below the objects they
  // are given, or they would receive unbuilt ones.
  ChequeRoad road{{settings, layouts, fonts, measure}};
  ChequeRecorder recorder{settings, home.folders(), clock};
  RecordingDevice device;
  // Counts each call to the desk's page source, that is each page the run asked for, even one that
  // then fails.
  int pages = 0;
  // desk and run are built in the constructor once the settings are in place; run holds *desk and
  // is destroyed first, being declared after it.
  std::unique_ptr<RoadDesk> desk;
  std::unique_ptr<SeriesRun> run;
  QString path = QDir(home.path()).filePath(QStringLiteral("serie.txt"));

  Series() {
    // Gives account 1 the stored cheque number 77 that direct runs advance.
    TempHome::writeFile(home.folders().settingsFile(),
                        "[CHOIX BANQUE]\r\nCompte1BNP=FR761234567\r\nCheque1BNP=77\r\n");
    // With the journal on, each recorded cheque adds an entry to the file that journal() reads.
    settings.setBoolean(Key::Journal, true);
    ChequeDraft start;
    start.format = FormatId::BNP;
    start.account = {1, QStringLiteral("FR761234567"), QStringLiteral("77")};
    start.place = QStringLiteral("Paris");
    start.date = QStringLiteral("5 janvier 2027");
    start.journalLine = QStringLiteral("Loyers de janvier");
    PrintControl control;
    // Recording goes through this hook once per printed cheque, which moves the stored number and
    // writes the journal; debug runs never reach it, as the unchanged 77 shows.
    control.record = [this](ChequeDraft &printed) { return told.keep(recorder.record(printed)); };
    desk = std::make_unique<RoadDesk>(
        road, start,
        [this]() -> PageDevice & {
          ++pages;
          return device;
        },
        control);
    // Messages from the run go to told, where tests read titles and texts in order of arrival.
    run = std::make_unique<SeriesRun>([this](const UserMessage &message) { told.add(message); }, *desk);
    TempHome::writeFile(path, kThreeCheques);
  }
  QString journal() const {
    // The journal of this format and account 1 is decoded with TextCodec, so it reads whether
    // written as Windows-1252 or UTF-8.
    return TextCodec::decode(TempHome::readFile(home.folders().inUser(QStringLiteral("J_BABNP1.TXT"))));
  }
  QString storedChequeNumber() const {
    // A fresh SettingsStore reads the number as it is on disk.
    return SettingsStore(home.folders().settingsFile())
        .readString(QStringLiteral("CHOIX BANQUE"), QStringLiteral("Cheque1BNP"));
  }
  // Ticks until the run is over, at most limit times.
  int tickToEnd(int limit = 10) {
    int ticks = 0;
    // The limit ends a run that would never stop; each tick taken while running expects the timer
    // to be on.
    while (run->running() && ticks < limit) {
      EXPECT_TRUE(run->timerOn());
      run->tick();
      ++ticks;
    }
    return ticks;
  }
};

// Launch loads the first cheque and each tick converts one and moves on: one tick here, then two
// more to end three cheques, with no page asked for.
TEST(SeriesRun, DebugRunConvertsEachLineAndEndsWithItsCongratulation) {
  Series s;
  EXPECT_EQ(s.run->interval(), SeriesRun::kOpeningInterval);
  ASSERT_TRUE(s.run->launch(s.path, SeriesMode::Debug, false));
  EXPECT_EQ(s.run->interval(), SeriesRun::kDebugInterval);
  EXPECT_EQ(s.run->total(), 3);
  EXPECT_EQ(s.run->currentCheque().beneficiary, QStringLiteral("Société Durand"));
  EXPECT_EQ(s.run->statusText(), QStringLiteral("Débuggage en cours du chèque numéro 1 sur 3"));
  s.run->tick();
  EXPECT_EQ(s.run->processed(), 1);
  EXPECT_EQ(s.run->currentCheque().amount, QStringLiteral("1250"));
  EXPECT_EQ(s.tickToEnd(), 2);

  EXPECT_EQ(s.run->phase(), SeriesRun::Phase::Finished);
  EXPECT_EQ(s.pages, 0);  // nothing printed
  EXPECT_TRUE(s.device.calls.isEmpty());
  // The draft keeps the last cheque converted, whose amount 300,50 gives the words checked here.
  EXPECT_TRUE(s.desk->draft().words.line1.contains(QStringLiteral("TROIS CENTS EUROS")));
  ASSERT_EQ(s.told.shown.size(), 1);
  EXPECT_EQ(s.told.shown[0].title, QStringLiteral("MODE DEBUG"));
  EXPECT_EQ(s.told.shown[0].text, QStringLiteral("Félicitations !\r\n\r\nMode débug terminé avec succès "
                                                 "simulant l'impression de 3 chèques."));
  // Debug never records, so the stored number stays 77.
  EXPECT_EQ(s.storedChequeNumber(), QStringLiteral("77"));
}

// Three ticks print three cheques on three pages; the first tick keeps the opening interval and
// later ones take the direct interval.
TEST(SeriesRun, DirectRunPrintsJournalsAndAdvancesEachCheque) {
  Series s;
  ASSERT_TRUE(s.run->launch(s.path, SeriesMode::Direct, false));
  EXPECT_EQ(s.run->interval(), SeriesRun::kOpeningInterval);  // the first cheque waits what was left
  EXPECT_EQ(s.tickToEnd(), 3);
  EXPECT_EQ(s.run->interval(), SeriesRun::kDirectInterval);

  EXPECT_EQ(s.pages, 3);
  EXPECT_EQ(s.journal().count(QStringLiteral("Loyers de janvier")), 3);
  EXPECT_TRUE(s.journal().contains(QStringLiteral("Bénéficiaire : Société Durand\r\n")));
  // The cheques take numbers 77, 78 and 79, so the stored next number ends at 80.
  EXPECT_TRUE(s.journal().contains(QStringLiteral("Chèque n° 79\r\n")));
  EXPECT_EQ(s.storedChequeNumber(), QStringLiteral("80"));
  EXPECT_EQ(s.told.titles().constLast(), QStringLiteral("MODE IMPRESSION DIRECTE"));
  EXPECT_EQ(s.told.texts().constLast(), QStringLiteral("Gestion terminée de l'impression de 3 chèques."));
  // The run empties the draft's journal line when it ends.
  EXPECT_TRUE(s.desk->draft().journalLine.isEmpty());
}

// A pause asked before a tick shows its message during that tick with the timer off, then prints
// that tick's cheque and resumes, clearing the request and turning the timer back on.
TEST(SeriesRun, PauseWaitsForOkThenPrintsTheChequeOfThatTick) {
  Series s;
  ASSERT_TRUE(s.run->launch(s.path, SeriesMode::Direct, false));
  s.run->requestPause();
  EXPECT_EQ(s.run->blinkText(true), QStringLiteral("Séquence en pause..."));
  std::vector<bool> timerDuringPause;
  // The change handler records the timer state at each change the run announces, so the first
  // entry is the state while the pause message is shown.
  s.run->setChangeHandler([&] { timerDuringPause.push_back(s.run->timerOn()); });
  s.run->tick();
  ASSERT_FALSE(s.told.shown.isEmpty());
  EXPECT_EQ(s.told.shown[0].title, QStringLiteral("Pause en cours d'impression..."));
  EXPECT_EQ(timerDuringPause.front(), false);  // the timer is off while the message waits
  EXPECT_EQ(s.pages, 1);
  EXPECT_FALSE(s.run->pauseRequested());
  EXPECT_TRUE(s.run->timerOn());
  EXPECT_EQ(s.run->blinkText(true), QStringLiteral("Séquence d'impression"));
}

// After stop(), a further tick prints nothing: one page, and the stored number one step past 77.
TEST(SeriesRun, StopPrintsNothingMore) {
  Series s;
  ASSERT_TRUE(s.run->launch(s.path, SeriesMode::Direct, false));
  s.run->tick();
  s.run->stop();
  EXPECT_FALSE(s.run->timerOn());
  s.run->tick();
  EXPECT_EQ(s.pages, 1);
  EXPECT_EQ(s.run->phase(), SeriesRun::Phase::Stopped);
  EXPECT_EQ(s.run->blinkText(true), QStringLiteral("Séquence stoppée..."));
  EXPECT_EQ(s.storedChequeNumber(), QStringLiteral("78"));
  EXPECT_TRUE(s.desk->draft().journalLine.isEmpty());
}

TEST(SeriesRun, DirectRunRefusesAFileWithABadFifthLineBeforePrintingAnything) {
  Series s;
  TempHome::writeFile(
      s.path,
      "<START>\r\n<BEN>A</BEN> <SOM>10</SOM> <PRINT>\r\n<BEN>B</BEN> <SOM>20</SOM> <PRINT>\r\n"
      "<BEN>C</BEN> <SOM>30</SOM> <PRINT>\r\n<BEN>D</BEN> <SOM>4.0</SOM> <PRINT>\r\n</END>\r\n");
  EXPECT_FALSE(s.run->launch(s.path, SeriesMode::Direct, false));
  EXPECT_EQ(s.run->phase(), SeriesRun::Phase::Failed);
  EXPECT_EQ(s.pages, 0);
  EXPECT_EQ(s.storedChequeNumber(), QStringLiteral("77"));
  ASSERT_EQ(s.told.shown.size(), 1);
  EXPECT_EQ(s.told.shown[0].icon, PromptIcon::Error);
  EXPECT_TRUE(s.told.shown[0].text.contains(QStringLiteral("Ligne 5 : Il existe un POINT DÉCIMAL")))
      << s.told.shown[0].text.toStdString();

  // The debug run keeps finding it as it comes, after four cheques were converted.
  s.told.shown.clear();
  ASSERT_TRUE(s.run->launch(s.path, SeriesMode::Debug, false));
  s.tickToEnd();
  EXPECT_EQ(s.run->processed(), 3);
  EXPECT_EQ(s.run->phase(), SeriesRun::Phase::Failed);
  EXPECT_TRUE(s.told.texts().constLast().contains(QStringLiteral("POINT DÉCIMAL")));
}

// A file refused on many lines says so in one message of fair size: the first
// lines with their reasons, then how many in all.
TEST(SeriesRun, ManyRefusedLinesAreToldInOneShortMessage) {
  Series s;
  QByteArray file = "<START>\r\n";
  for (int i = 0; i < 30; ++i) file += "<BEN>A</BEN> <SOM>4.0</SOM> <PRINT>\r\n";
  file += "</END>\r\n";
  TempHome::writeFile(s.path, file);
  EXPECT_FALSE(s.run->launch(s.path, SeriesMode::Direct, false));
  EXPECT_EQ(s.pages, 0);
  ASSERT_EQ(s.told.shown.size(), 1);
  const QString &text = s.told.shown[0].text;
  EXPECT_TRUE(text.contains(QStringLiteral("Ligne 2 : Il existe un POINT DÉCIMAL"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Ligne 11 : ")));
  EXPECT_FALSE(text.contains(QStringLiteral("Ligne 12 : "))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("[…] et 20 autres, 30 en tout.")));
}

// The second cheque's page fails to begin: the run fails at cheque 2 of 3, only the first is
// journaled and recorded (78), and a later tick adds nothing, the failed attempt having counted as
// page 2.
TEST(SeriesRun, APrintFailureStopsAtThatChequeAndSaysWhichOne) {
  Series s;
  ASSERT_TRUE(s.run->launch(s.path, SeriesMode::Direct, false));
  s.run->tick();
  s.device.beginSucceeds = false;
  s.run->tick();
  EXPECT_EQ(s.run->phase(), SeriesRun::Phase::Failed);
  EXPECT_FALSE(s.run->timerOn());
  EXPECT_EQ(s.run->statusText(),
            QStringLiteral("Échec de l'impression du chèque numéro 2 sur 3 : série arrêtée à ce chèque."));
  EXPECT_EQ(s.journal().count(QStringLiteral("Loyers de janvier")), 1);
  EXPECT_EQ(s.storedChequeNumber(), QStringLiteral("78"));
  s.run->tick();
  EXPECT_EQ(s.pages, 2);
}

// One debug launch case: the file bytes and the start expected of the first message shown.
struct LaunchCase {
  QByteArray file;
  QString expectedStart;  // the start of the first message
};

TEST(SeriesRun, DebugLaunchAndLineChecksStopWithTheirMessages) {
  // Each fault is told with the line it was found on; for a missing slash that is the last cheque
  // line before the faulty end tag.
  const LaunchCase cases[] = {
      {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n<START>\r\n<BEN>A</BEN><SOM>1</SOM><PRINT>\r\n</END>\r\n",
       QStringLiteral("LA STRUCTURE DE CE FICHIER EST INVALIDE !")},
      {"<START>\r\n<BEN>A</BEN> <SOM>1</SOM> <PRINT>\r\n<END>\r\n",
       SeriesTexts::lineMessage(QStringLiteral("<BEN>A</BEN> <SOM>1</SOM> <PRINT>"),
                                SeriesTexts::endSlashMissing())},
      {"<START>\r\n<BEN>A</BEN> <SOM>1</SOM>\r\n</END>\r\n",
       SeriesTexts::lineMessage(QStringLiteral("<BEN>A</BEN> <SOM>1</SOM>"),
                                SeriesTexts::firstLineTagMissing(4))},
      {"<START>\r\n<BEN>A</BEN> <SOM>1</SOM> <PRINT>\r\n// note\r\n</END>\r\n",
       QStringLiteral("BALISE FERMANTE \"</END>\" EN EMPLACEMENT DOUTEUX...")},
      {"<START>\r\n<BEN></BEN> <SOM>1</SOM> <PRINT>\r\n</END>\r\n",
       SeriesTexts::lineMessage(QStringLiteral("<BEN></BEN> <SOM>1</SOM> <PRINT>"),
                                SeriesTexts::greaterSignError())},
      {"<START>\r\n<BEN>A</BEN> <SOM>0,50</SOM> <PRINT>\r\n</END>\r\n",
       QStringLiteral(
           "STRUCTURE INVALIDE DÉTECTÉE DANS CETTE LIGNE DE FICHIER :\r\n\r\n<BEN>A</BEN> <SOM>0,50</SOM> "
           "<PRINT>\r\n\r\n-  Il existe le CHIFFRE \"0\"")},
  };
  for (const LaunchCase &c : cases) {
    Series s;
    TempHome::writeFile(s.path, c.file);
    // A case may fail at launch or on a later tick, so the launch result is not checked;
    // tickToEnd() returns at once when the run is not running.
    [[maybe_unused]] const bool started = s.run->launch(s.path, SeriesMode::Debug, false);
    s.tickToEnd();
    EXPECT_EQ(s.run->phase(), SeriesRun::Phase::Failed) << c.file.toStdString();
    ASSERT_FALSE(s.told.shown.isEmpty()) << c.file.toStdString();
    EXPECT_TRUE(s.told.shown[0].text.startsWith(c.expectedStart)) << s.told.shown[0].text.toStdString();
    EXPECT_EQ(s.told.shown[0].title, QStringLiteral("ERREUR DÉTECTÉE DANS LE FICHIER TEXTE..."));
    EXPECT_EQ(s.run->blinkText(true), QStringLiteral("Erreur détectée..."));
  }
}

// A missing file gives only the path error, and fileGone() reports it after launch() fails.
TEST(SeriesRun, AFileGoneIsSaidAndHidesTheLaunch) {
  Series s;
  QFile::remove(s.path);
  EXPECT_FALSE(s.run->launch(s.path, SeriesMode::Debug, false));
  EXPECT_TRUE(s.run->fileGone());
  EXPECT_EQ(s.told.titles(), QStringList{QStringLiteral("ERREUR DE CHEMIN...")});
  EXPECT_EQ(s.told.texts(), QStringList{QStringLiteral("Ce fichier n'existe plus ou a été déplacé !")});
}

}  // namespace
