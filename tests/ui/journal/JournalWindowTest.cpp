/*
 * Drives the journal window over a temporary home, fake prompts, sounds and shell, and a state
 * naming BNP and account 1. CSV choices are written at once into the settings file's SHOW/Csv
 * integer, and a fresh window reads them back. Journals are copied from test data into the user
 * folder under a chosen name, so the file the window finds depends on the format, account and
 * journalUnique in state. Viewing, opening through the shell, searching and exporting then work on
 * that copy.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "TestPaths.h"
#include "settings/SettingsStore.h"
#include "support/Fakes.h"
#include "support/TempHome.h"
#include "ui/journal/JournalLinesView.h"
#include "ui/journal/JournalWindow.h"

namespace {

class JournalWindowTest : public ::testing::Test {
 protected:
  TempHome home;
  FakePrompts prompts;
  FakeSounds sounds;
  FakeShell shell;
  // The state is initialized by position. Tests change account or journalUnique before open() to
  // point the window at another journal.
  JournalWindowState state{false, false, FormatNames::of(FormatId::BNP), 1, false};

  void SetUp() override { QDir().mkpath(home.folders().user); }
  std::unique_ptr<JournalWindow> open() {
    return std::make_unique<JournalWindow>(prompts, sounds, shell, home.folders(), state);
  }
  // Copies the two-entry sample under the given name; the name decides which journal the window
  // treats it as.
  void putJournal(const QString &name) {
    QFile::copy(QStringLiteral(ONDREVO_TEST_DATA_DIR "/journal/deux_ecritures.TXT"),
                home.folders().user + u'/' + name);
  }
  // Reads the integer, defaulting to 0 when the key is missing, opening the file afresh on each
  // call.
  int storedCsv() const {
    return SettingsStore(home.folders().settingsFile())
        .readInteger(QStringLiteral("SHOW"), QStringLiteral("Csv"), 0);
  }
};

TEST_F(JournalWindowTest, CsvChoicesAreWrittenAtOnce) {
  const auto w = open();
  EXPECT_EQ(w->csvCaption(), QStringLiteral(" Fichier CSV sur format : BNP PARIBAS "));
  EXPECT_EQ(w->csvChoice(), (CsvLayout::Choice{CsvLayout::Separator::Semicolon, false}));
  w->findChild<QRadioButton *>(QStringLiteral("rbVirg"))->click();
  // Each click stores the whole choice: comma alone gives 3, comma with the optional line gives 4,
  // and tab with the line gives 6.
  EXPECT_EQ(storedCsv(), 3);
  w->findChild<QCheckBox *>(QStringLiteral("cbLineOpti"))->click();
  EXPECT_EQ(storedCsv(), 4);
  w->findChild<QRadioButton *>(QStringLiteral("rbTab"))->click();
  EXPECT_EQ(storedCsv(), 6);

  const auto again = open();
  // A new window reads the stored 6 back as Tab with the optional line.
  EXPECT_EQ(again->csvChoice(), (CsvLayout::Choice{CsvLayout::Separator::Tab, true}));
}

TEST_F(JournalWindowTest, DoubleClickOnTheFrameSelectsTheCompactLayout) {
  const auto w = open();
  // A double click on Panel2 stores 77 and beeps once.
  QTest::mouseDClick(w->findChild<QFrame *>(QStringLiteral("Panel2")), Qt::LeftButton);
  EXPECT_EQ(storedCsv(), 77);
  EXPECT_EQ(sounds.beeps, QList<Beep>{Beep::Information});
  const auto again = open();  // 77 shows as ";" without the optional line
  EXPECT_EQ(again->csvChoice(), (CsvLayout::Choice{CsvLayout::Separator::Semicolon, false}));
}

TEST_F(JournalWindowTest, AJournalThatNoProgramOpensIsToldByName) {
  putJournal(QStringLiteral("J_BABNP1.TXT"));
  // The fake shell reports that no program opened the document, so the window must tell the user
  // which file it tried.
  shell.documentsOpen = false;
  const auto w = open();
  w->findChild<QPushButton *>(QStringLiteral("RbPanel2"))->click();
  const QString file = home.folders().inUser(QStringLiteral("J_BABNP1.TXT"));
  EXPECT_EQ(shell.opened, QStringList{file});
  ASSERT_EQ(prompts.shown.size(), 1);
  EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Error);
  EXPECT_TRUE(prompts.shown[0].text.contains(file));
  // The error prompt holds the full path, so the user can find the file.
  EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("Aucun programme permettant de l'ouvrir")));
}

TEST_F(JournalWindowTest, ToggleTwiceReturnsAndTheLampFollows) {
  const auto w = open();
  // Each emission carries the new activation state as its only argument.
  QSignalSpy spy(w.get(), &JournalWindow::journalActivationChanged);
  EXPECT_EQ(w->activationText(), QStringLiteral("Journal non activé"));
  w->toggleActivation();
  EXPECT_EQ(w->activationText(), QStringLiteral("Journal activé"));
  EXPECT_TRUE(w->journalActive());
  w->toggleActivation();
  EXPECT_FALSE(w->journalActive());
  ASSERT_EQ(spy.count(), 2);
  EXPECT_TRUE(spy.at(0).at(0).toBool());
  EXPECT_FALSE(spy.at(1).at(0).toBool());
}

TEST_F(JournalWindowTest, ViewShowsTheJournalThatApplies) {
  putJournal(QStringLiteral("J_BABNP1.TXT"));
  const auto w = open();
  w->show();
  // Showing loads the journal into the view; the sample ends with its date line.
  EXPECT_TRUE(w->viewText().endsWith(QStringLiteral("Date : 2 janvier 2021")));
  EXPECT_TRUE(prompts.shown.isEmpty());

  state.account = 2;  // nothing written on account 2 yet
  const auto other = open();
  other->show();
  EXPECT_TRUE(other->viewText().isEmpty());
  // The missing journal is reported once, by a prompt when the window is shown, and its view stays
  // empty.
  EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Ce journal n'est pas encore créé !")});
  // For the missing journal the shell is asked nothing; for the existing one it is asked to open
  // that file's path.
  other->showViewPanel();
  EXPECT_TRUE(shell.opened.isEmpty());
  w->showViewPanel();
  EXPECT_EQ(shell.opened, QStringList{home.folders().user + QStringLiteral("/J_BABNP1.TXT")});
}

// The search goes up from the line chosen (from the end at first), Enter or a button.
TEST_F(JournalWindowTest, SearchChoosesTheLineWithTheText) {
  putJournal(QStringLiteral("J_BABNP1.TXT"));
  const auto w = open();
  w->show();
  auto *view = w->findChild<JournalLinesView *>(QStringLiteral("RichEditJournal"));
  auto *search = w->findChild<QLineEdit *>(QStringLiteral("journalSearch"));
  auto *status = w->findChild<QLabel *>(QStringLiteral("journalSearchStatus"));
  ASSERT_TRUE(view && search && status);
  EXPECT_TRUE(view->atEnd());
  // Each step types a text and searches with Enter or a named button, then checks the chosen line
  // and the status.
  const struct {
    const char *typed;
    const char *button;  // nullptr: Enter in the field
    QString chosen;      // empty: nothing more found, the choice stays
    QString told;
  } steps[] = {
      {"chèque n°", nullptr, QStringLiteral("Chèque n° 1235"), {}},
      {"chèque n°", "journalFindOlder", QStringLiteral("Chèque n° 0001234"), {}},
      {"chèque n°", "journalFindOlder", {}, QStringLiteral("« chèque n° » n'apparaît plus dans ce sens.")},
      {"martin", "journalFindNewer", QStringLiteral("Bénéficiaire : Martin, Jean"), {}},
  };
  QString chosen;
  for (const auto &step : steps) {
    search->setText(QString::fromUtf8(step.typed));
    if (step.button) {
      w->findChild<QPushButton *>(QLatin1String(step.button))->click();
    } else {
      QTest::keyClick(search, Qt::Key_Return);
    }
    // A failed search keeps the previous choice, so the expected line carries over from the last
    // step that found one.
    if (!step.chosen.isEmpty()) chosen = step.chosen;
    EXPECT_EQ(view->chosenText(), chosen) << step.typed;
    EXPECT_EQ(status->text(), step.told) << step.typed;
  }
}

TEST_F(JournalWindowTest, ExportUsesTheStoredLayout) {
  putJournal(QStringLiteral("Journal.TXT"));
  // journalUnique makes the window read Journal.TXT and export to JournalUnique.csv on the
  // desktop.
  state.journalUnique = true;
  const auto w = open();
  // The click stores the layout first; the export must follow that stored choice, compared file
  // against file.
  w->findChild<QCheckBox *>(QStringLiteral("cbLineOpti"))->click();
  w->exportCsvFile();
  EXPECT_EQ(TempHome::readFile(home.folders().desktop + QStringLiteral("/JournalUnique.csv")),
            TempHome::readFile(QStringLiteral(ONDREVO_TEST_DATA_DIR "/journal/csv_layout2.csv")));
  ASSERT_FALSE(prompts.shown.isEmpty());
  // The export ends by showing a prompt of kind "notice".
  EXPECT_EQ(prompts.shown.last().kind, QStringLiteral("notice"));
}

TEST_F(JournalWindowTest, HelpAndWarningTexts) {
  const auto w = open();
  w->showDuplicatesWarning();
  w->showManageHelp();
  w->showActivateHelp();
  EXPECT_EQ(prompts.titles(), (QStringList{QStringLiteral("Gare aux doublons..."),
                                           QStringLiteral("Gérer le journal des écritures..."),
                                           QStringLiteral("Activation du journal des écritures...")}));
  EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Warning);
  // The manage help ends with the user folder path and a slash, telling where journals are kept.
  EXPECT_TRUE(prompts.shown[1].text.endsWith(home.folders().user + u'/'));
}

}  // namespace
