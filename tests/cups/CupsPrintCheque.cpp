// Prints a sample cheque on a CUPS queue through QtPageDevice, or checks the
// page that queue produced.
//
//   cups_print_cheque print <queue>   exit 0 when printed, 3 when refused (French message on stderr)
//   cups_print_cheque check <file.pdf> exit 0 when every field is on the page
//   cups_print_cheque choose <home> <queue>  in the main window, chooses the queue in the
//                                            printer choice, then closes the window
//   cups_print_cheque window <home>          in the main window, prints a cheque at once;
//                                            exit 0 when printed, 3 when refused
//   cups_print_cheque printers               the printers as Qt's print system lists them,
//                                            as "ondrevo-cli imprimantes" writes them
//   cups_print_cheque follow <home> <queue> <answer>...  in the main window with the journal on,
//                                            prints cheque 77 on the queue, answering the
//                                            questions in turn (oui/non), follows its job until
//                                            it ends or is reported, then prints the journal's
//                                            entries, the next number and the questions
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <cstdio>

#include "base/FirstRun.h"
#include "print/JobFollower.h"
#include "print/PrintJob.h"
#include "qtdevice/QtPageDevice.h"
#include "qtdevice/QtPrinterSystem.h"
#include "support/Fakes.h"
#include "support/PdfWords.h"
#include "support/TempHome.h"
#include "ui/main/ChequeFacePanel.h"
#include "ui/main/FaceWidgets.h"
#include "ui/main/MainWindow.h"
#include "ui/main/PrintCommands.h"
#include "ui/widgets/FieldEdit.h"

namespace {

ChequePrint sampleCheque() {
  ChequePrint c;
  const std::pair<int, int> bnp[] = {{1, 47}, {2, 5},  {3, 5},  {4, 132}, {5, 87},  {6, 130},
                                     {7, 22}, {8, 28}, {9, 34}, {10, 32}, {11, 45}, {12, 45}};
  for (auto [n, v] : bnp) c.layout.set(n, v);
  c.texts.line1 = QStringLiteral("Douze euros et");
  c.texts.line2 = QStringLiteral("cinquante centimes");
  c.texts.beneficiary = QStringLiteral("Dupont");
  c.texts.figuresText = QStringLiteral("12,50");
  c.texts.place = QStringLiteral("Paris");
  c.texts.date = QStringLiteral("05/03/2024");
  c.texts.fonts = chequePrintFonts(true, {}, 9, 12, 14, 8);
  return c;
}

// First word of each field and its position in millimetres once corrected.
struct Expected {
  const char16_t *word;
  int xMm, yMm;
};
const Expected kExpected[] = {
    {u"Douze", 47, 20},     {u"cinquante", 5, 26}, {u"Dupont", 5, 31},
    {u"***12,50", 133, 29}, {u"Paris", 88, 43},    {u"05/03/2024", 131, 43},
};

int print(const QString &queue) {
  const auto device = QtPageDevice::forPrinter(queue);
  const PrintOutcome result = printFrontPage(FormatId::BNP, sampleCheque(), *device, {});
  std::printf("dpi %d offsets %d %d\n", device->dpiX(), device->physicalOffsetX(), device->physicalOffsetY());
  if (result.status == PrintOutcome::Status::Printed) return 0;
  std::fprintf(stderr, "%s\n", qUtf8Printable(result.message));
  return 3;
}

// Positions on the page in points; a millimetre is 72 / 25.4 points. The
// tolerance is one dot at 300 dpi, whatever the queue's resolution.
int check(const QString &pdf) {
  const PdfPage page = readPdfPage(pdf);
  int missing = 0;
  for (const Expected &e : kExpected) {
    const QString word = QString::fromUtf16(e.word);
    const auto found = page.find(word);
    if (!found) {
      std::fprintf(stderr, "absent : %s\n", qUtf8Printable(word));
      ++missing;
      continue;
    }
    const double x = e.xMm * 72 / 25.4, y = e.yMm * 72 / 25.4;
    const bool placed = std::abs(found->xMin - x) <= 0.24 && std::abs(found->yMin - y) <= 0.24;
    std::printf("%s at (%.2f, %.2f) pt, expected (%.2f, %.2f)%s\n", qUtf8Printable(word), found->xMin,
                found->yMin, x, y, placed ? "" : " : MAL PLACÉ");
    if (!placed) ++missing;
  }
  return missing == 0 ? 0 : 1;
}

// The main window on a home folder kept between runs, as a user's program
// from one start to the next.
struct WindowRun {
  FakePrompts prompts;
  FakeSounds sounds;
  FakeShell shell;
  FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30, 5))};
  std::unique_ptr<MainWindow> window;

  explicit WindowRun(const QString &home) {
    MainWindowServices services{folders(home), &prompts, &sounds, &shell, &clock};
    services.farewellMilliseconds = 0;
    // The files an installation puts in the all-users folder for the first run.
    for (const QString &name : firstRunFiles())
      TempHome::writeFile(services.folders.common + u'/' + name, "x");
    const QString settings = services.folders.settingsFile();
    if (!QFileInfo::exists(settings)) {
      TempHome::writeFile(settings,
                          "[CHOIX BANQUE]\r\nBanque=4\r\n[PRINT]\r\nPanelShow=1\r\nDirectAccept=1\r\n");
    }
    window = std::make_unique<MainWindow>(services);
    window->show();
    QCoreApplication::processEvents();
  }
  static Folders folders(const QString &home) {
    Folders f;
    f.user = home + QStringLiteral("/data/Ondrevo");
    f.common = home + QStringLiteral("/common");
    f.install = home + QStringLiteral("/install");
    f.desktop = home + QStringLiteral("/Bureau");
    f.temp = home + QStringLiteral("/tmp");
    return f;
  }
  int errors() const {
    int n = 0;
    for (const FakePrompts::Shown &shown : prompts.shown) {
      if (shown.icon == PromptIcon::Error) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(shown.text));
        ++n;
      }
    }
    return n;
  }
};

int choose(const QString &home, const QString &queue) {
  WindowRun run(home);
  bool found = false;
  QTimer::singleShot(0, [&found, &queue] {
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto *list = dialog->findChild<QListWidget *>();
    const QList<QListWidgetItem *> items = list->findItems(queue, Qt::MatchExactly);
    if (!items.isEmpty()) {
      found = true;
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
    }
    dialog->reject();
  });
  run.window->findChild<PrintCommands *>()->choosePrinter();
  run.window->close();
  std::printf("chosen: %s\n", qUtf8Printable(run.window->findChild<PrintCommands *>()->currentPrinter()));
  return found && run.errors() == 0 ? 0 : 1;
}

int printFromWindow(const QString &home) {
  WindowRun run(home);
  ChequeFacePanel *face = run.window->findChild<ChequeFacePanel *>();
  QTest::mouseClick(FaceWidgets(face).amountEraser, Qt::LeftButton);
  QTest::keyClicks(FaceWidgets(face).amountEdit, QStringLiteral("12"));
  QTest::keyClicks(FaceWidgets(face).beneficiaryEdit, QStringLiteral("Dupont"));
  QTest::mouseClick(FaceWidgets(face).validateButton, Qt::LeftButton);
  std::printf("printer: %s\n", qUtf8Printable(run.window->findChild<PrintCommands *>()->currentPrinter()));
  if (!FaceWidgets(face).printButton->isVisible()) return 1;
  run.window->findChild<PrintCommands *>()->printCommand();
  const int errors = run.errors();
  run.window->close();
  return errors == 0 ? 0 : 3;
}

// Prints from the window and follows the job as the window does, the clock
// stepped by hand while the private server works.
int followFromWindow(const QString &home, const QString &queue, const QStringList &answers) {
  TempHome::writeFile(WindowRun::folders(home).settingsFile(),
                      "[CHOIX BANQUE]\r\nBanque=4\r\nCompte=1\r\nCompte1BNP=FR761234567\r\nCheque1BNP=77\r\n"
                      "NumCptEnCours=FR761234567\r\nNumChqEnCours=77\r\n[SHOW]\r\nJournal=1\r\n"
                      "[PRINT]\r\nPanelShow=1\r\nDirectAccept=1\r\nPrinterName=" +
                          queue.toUtf8() + "\r\n");
  // The journal is there already: its creation is not announced.
  TempHome::writeFile(WindowRun::folders(home).user + QStringLiteral("/J_BABNP1.TXT"), {});
  WindowRun run(home);
  for (const QString &answer : answers)
    run.prompts.answers.push_back(answer == u"oui" ? PromptAnswer::Yes : PromptAnswer::No);
  ChequeFacePanel *face = run.window->findChild<ChequeFacePanel *>();
  QTest::mouseClick(FaceWidgets(face).amountEraser, Qt::LeftButton);
  QTest::keyClicks(FaceWidgets(face).amountEdit, QStringLiteral("12"));
  QTest::keyClicks(FaceWidgets(face).beneficiaryEdit, QStringLiteral("Dupont"));
  QTest::mouseClick(FaceWidgets(face).validateButton, Qt::LeftButton);
  auto *print = run.window->findChild<PrintCommands *>();
  print->printCommand();
  auto *follower = run.window->findChild<JobFollower *>();
  const auto reported = [&run] { return run.prompts.texts().filter(QStringLiteral("Le travail")).size(); };
  // Until the job ends or is reported: about thirty seconds at most.
  for (int i = 0; i < 600 && print->chequesPrinting() > 0 && reported() == 0; ++i) {
    run.clock.advance(JobFollower::kIntervalMilliseconds);
    follower->waitForAnswers(5000);
    QCoreApplication::processEvents();
    QThread::msleep(50);
  }
  const QString journal = QString::fromLatin1(
      TempHome::readFile(WindowRun::folders(home).user + QStringLiteral("/J_BABNP1.TXT")));
  std::printf("entrees: %lld\n", static_cast<long long>(journal.count(QStringLiteral("Somme en euros"))));
  std::printf("marque: %d\n", journal.contains(QStringLiteral("NON IMPRIM")) ? 1 : 0);
  std::printf("en cours: %d\n", print->chequesPrinting());
  for (const QString &text : run.prompts.texts())
    std::printf("invite: %s\n", qUtf8Printable(text.simplified()));
  run.window->close();
  std::printf("numero: %s\n",
              qUtf8Printable(QString::fromLatin1(TempHome::readFile(WindowRun::folders(home).settingsFile()))
                                 .section(QStringLiteral("Cheque1BNP="), 1)
                                 .section(u'\r', 0, 0)));
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  const QStringList args = QApplication::arguments();
  if (args.size() == 3 && args[1] == u"print") return print(args[2]);
  if (args.size() == 3 && args[1] == u"check") return check(args[2]);
  if (args.size() == 4 && args[1] == u"choose") return choose(args[2], args[3]);
  if (args.size() == 3 && args[1] == u"window") return printFromWindow(args[2]);
  if (args.size() == 2 && args[1] == u"printers") {
    std::fputs(qUtf8Printable(printersListing(QtPrinterSystem())), stdout);
    return 0;
  }
  if (args.size() >= 4 && args[1] == u"follow") return followFromWindow(args[2], args[3], args.mid(4));
  std::fprintf(stderr, "usage : cups_print_cheque print <file d'attente> | check <fichier.pdf>\n");
  return 2;
}
