#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <vector>

#include "WindowHarness.h"
#include "qtdevice/FileSizeLimit.h"
#include "ui/journal/AccountBand.h"
#include "ui/main/PrintCommands.h"
#include "ui/widgets/ClickableLabel.h"

namespace {

const QByteArray kBnpWithJournal =
    "[CHOIX BANQUE]\r\nBanque=4\r\nCompte=1\r\nCompte1BNP=FR761234567\r\nCheque1BNP=77\r\n"
    "NumCptEnCours=FR761234567\r\nNumChqEnCours=77\r\n[SHOW]\r\nJournal=1\r\n";

// The window built on its home once the settings are written, with the
// desktop folder given.
void openWindow(WindowHarness &h, const QByteArray &ini, const QString &desktop) {
  TempHome::writeFile(h.settingsFile(), ini);
  MainWindowServices services = h.services();
  services.folders.desktop = desktop;
  h.window = std::make_unique<MainWindow>(services);
  h.window->show();
  QCoreApplication::processEvents();
  h.field()->setFocus();
}

QStringList filesIn(const QString &folder, const QStringList &patterns) {
  return QDir(folder).entryList(patterns, QDir::Files | QDir::Hidden);
}

// With no printer, the PDF goes to the desktop, made when missing; when it
// cannot be made, to the user folder, and the notice says so.
TEST(PrintToPdf, ADesktopFolderIsMadeOrTheUserFolderTakesThePdf) {
  struct Case {
    const char *name;
    QString desktop;  // under the home
    bool onDesktop;
  };
  const std::vector<Case> cases = {
      {"missing desktop", QStringLiteral("/Bureau absent"), true},
      {"desktop under a file", QStringLiteral("/fichier/Bureau"), false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WindowHarness h(WindowHarness::NoWindow{});
    TempHome::writeFile(h.home.path() + QStringLiteral("/fichier"), "pas un dossier");
    const QString desktop = h.home.path() + c.desktop;
    openWindow(h, kBnpWithJournal, desktop);
    h.fill(QStringLiteral("12"), QStringLiteral("Dupont"));
    h.window->findChild<PrintCommands *>()->printCheque();

    const QString folder = c.onDesktop ? desktop : h.folders().user;
    const QStringList pdfs = filesIn(folder, {QStringLiteral("*.pdf")});
    ASSERT_EQ(pdfs.size(), 1);
    const QString notice = h.prompts.texts().last();
    EXPECT_TRUE(notice.contains(QDir(folder).filePath(pdfs[0]))) << notice.toStdString();
    EXPECT_EQ(notice.contains(QStringLiteral("sur votre bureau")), c.onDesktop);
    if (!c.onDesktop) {
      EXPECT_TRUE(
          notice.contains(QStringLiteral("le dossier du bureau « %1 » ne peut pas être créé").arg(desktop)))
          << notice.toStdString();
      EXPECT_TRUE(notice.contains(QStringLiteral("dossier utilisateur personnel")));
    }
    EXPECT_EQ(h.window->findChild<AccountBand *>()->chequeNumberText(), QStringLiteral("78"));
  }
}

// A print that did not reach its page shows the failure and records
// nothing: no journal entry, the number unchanged, no file left.
TEST(PrintToPdf, AFailedPrintRecordsNothing) {
  struct Case {
    const char *name;
    QByteArray extraSettings;
    bool fullDisk;
    QStringList message;  // parts of the error shown
  };
  const std::vector<Case> cases = {
      {"disk full while the PDF is written", {}, true, {QStringLiteral("n'a pas été écrit entièrement")}},
      {"cheque past the foot of the sheet",
       "[PRINT]\r\nOrientation=6\r\nA4BasY=9000\r\n",
       false,
       {QStringLiteral("hors de la feuille"), QStringLiteral("« Impression basse A4 sur préimprimé »"),
        QStringLiteral("« A4BasY », 9000 points")}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WindowHarness h(WindowHarness::NoWindow{});
    openWindow(h, kBnpWithJournal + c.extraSettings, h.folders().desktop);
    // The first-run letterhead of the harness is no RTF: none is printed here.
    QFile::remove(h.folders().inUser(QStringLiteral("Entete.rtf")));
    h.fill(QStringLiteral("12"), QStringLiteral("Dupont"));
    ASSERT_TRUE(FaceWidgets(h.face()).printButton->isVisible());
    {
      std::optional<FileSizeLimit::Scoped> limit;
      if (c.fullDisk) limit.emplace(4096);
      h.window->findChild<PrintCommands *>()->printCheque();
    }
    ASSERT_FALSE(h.prompts.shown.isEmpty());
    const FakePrompts::Shown &shown = h.prompts.shown.last();
    EXPECT_EQ(shown.icon, PromptIcon::Error);
    for (const QString &part : c.message) EXPECT_TRUE(shown.text.contains(part)) << shown.text.toStdString();
    EXPECT_TRUE(filesIn(h.folders().desktop, {}).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(h.folders().inUser(QStringLiteral("J_BABNP1.TXT"))));
    EXPECT_EQ(h.window->findChild<AccountBand *>()->chequeNumberText(), QStringLiteral("77"));
  }
}

}  // namespace
