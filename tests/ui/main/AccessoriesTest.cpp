/*
 * Tests the main window's accessories: the update check against a local HTTP server and the
 * captions it shows, the big-digits display, skins, custom colours, the sound switch, the tip
 * dialog and the validate button's border. WindowHarness supplies a temporary home, a settings
 * file, a manual clock and fake prompts, sounds and shell. Several tests write the settings before
 * building the window themselves (NoWindow), so what the window reads when constructed is under
 * test. Results are checked through widgets found by object name and by reading the settings file
 * back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "TestPaths.h"
#include "WindowHarness.h"
#include "accessories/Appearance.h"
#include "accessories/BigDigits.h"
#include "settings/SettingsStore.h"
#include "support/LocalHttpServer.h"
#include "support/ViewParts.h"
#include "support/WaitFor.h"
#include "ui/accessories/BigDigitsPage.h"
#include "ui/accessories/BigDigitsWindow.h"
#include "ui/accessories/TipDialog.h"
#include "ui/accessories/UpdateVersionDialog.h"
#include "ui/journal/AccountBand.h"
#include "ui/main/AppearanceCommands.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/UpdateCommands.h"
#include "ui/platform/QtHttp.h"
#include "ui/widgets/WinColor.h"

namespace {

// The plain caption, shown when no temporary text is appended.
const QString kCaption = QStringLiteral("Ondrevo 4.10.0 - Impression de chèques");
// How long the answer stays in the caption, at most.
constexpr int kLongestAnswerCaption = 700;
// The caption the window carries while an update check is under way.
const QString kSearching =
    kCaption + QStringLiteral(" - Recherche mise à jour d'Ondrevo, veuillez patienter...");

// The real fetches, and the pages the browser was asked to open.
class RecordingHttp final : public Http {
 public:
  // Fetches go to a real QtHttp on the harness clock, so requests reach LocalHttpServer; only
  // opening the browser is faked.
  explicit RecordingHttp(const Clock &clock) : http(clock, 2000) {}
  QtHttp http;
  QList<QUrl> opened;
  void get(const QUrl &url, qint64 limit, QObject *context,
           std::function<void(const HttpReply &)> done) override {
    http.get(url, limit, context, std::move(done));
  }
  // Records the URL and reports success without starting a browser, so tests can check which page
  // was asked for.
  bool openInBrowser(const QUrl &url) override {
    opened.append(url);
    return true;
  }
};

// A main window asking the update server at `server`, with every caption it showed.
struct UpdateWindow {
  // Built without a window so the settings file can be written before the MainWindow reads it; it
  // must come before http, which takes its clock.
  WindowHarness h{WindowHarness::NoWindow{}};
  RecordingHttp http{h.clock};
  std::unique_ptr<MainWindow> window;
  QStringList captions;

  explicit UpdateWindow(const QString &server) {
    TempHome::writeFile(h.settingsFile(),
                        "[SHOW]\r\nUpdateServer=" + server.toUtf8() + "\r\n[CHOIX BANQUE]\r\nBanque=4\r\n");
    MainWindowServices services = h.services();
    // Swaps the harness's HTTP service for the recording one, so the update check makes real
    // requests.
    services.http = &http;
    window = std::make_unique<MainWindow>(services);
    // Connected after construction, so the searching caption set by the constructor is never
    // recorded; only later changes are, including a temporary caption that has already been
    // replaced.
    QObject::connect(window.get(), &QWidget::windowTitleChanged,
                     [this](const QString &title) { captions.append(title); });
    window->show();
  }
  ~UpdateWindow() {
    // The slow-server test destroys the fixture while its window may still be open.
    if (window->isVisible()) window->close();
  }
  bool offered() const { return window->findChild<UpdateCommands *>()->newVersionOffered(); }
};

// For each server answer, any temporary caption appears once and the plain caption returns after
// the longest display time; a 404, a 70 KiB body and a body holding NUL bytes show no temporary
// caption, and a non-numeric dispo is reported as up to date.
TEST(NewVersionCheck, TheAnswerShowsInTheCaptionForAMomentThenTheCaptionComesBack) {
  LocalHttpServer server;
  struct Case {
    QByteArray file;     // empty: no file on the server
    const char *suffix;  // empty: no temporary caption
    int status;
    bool offered;
  } cases[] = {
      {"[version]\r\ndispo=4010000\r\n", " - Votre version est à jour", 200, false},
      {"[version]\r\ndispo=4010001\r\n[info]\r\nline1=4.10.1\r\n", " - Nouvelle version disponible !", 200,
       true},
      {"", "", 404, false},
      {"[version]\r\ndispo=quatre\r\n", " - Votre version est à jour", 200, false},
      {QByteArray(qsizetype(70) * 1024, '9'), "", 200, false},
      {QByteArray("[version]\r\ndispo=5000000\0\0\0", 28), "", 200, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.suffix);
    // The one server is reused; each case replaces the answer for the path the window requests.
    server.answers.insert(QStringLiteral("/version/v_od.txt"), {c.status, c.file});
    UpdateWindow w(server.address());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    // The first recorded change is either the suffixed answer or the return from the searching
    // caption to the plain one.
    ASSERT_TRUE(waitFor([&] { return !w.captions.isEmpty(); }, 5000, "the answer"));
    // Advancing the manual clock by the longest display time ends the temporary caption without
    // waiting in real time.
    w.h.clock.advance(kLongestAnswerCaption);
    ASSERT_EQ(w.window->windowTitle(), kCaption);
    QStringList expected;
    // An empty suffix expects only the return to the plain caption.
    if (*c.suffix) expected.append(kCaption + QString::fromUtf8(c.suffix));
    expected.append(kCaption);
    EXPECT_EQ(w.captions, expected);
    EXPECT_EQ(w.offered(), c.offered);
  }
}

// Of the three addresses, only the closed local port is asked: it shows the offline suffix and
// then the plain caption, while no address and a remote plain-HTTP address never change the
// caption and raise no prompt.
TEST(NewVersionCheck, WithoutServerOrWhenItIsDownNothingButTheCaption) {
  for (const QString &address :
       {QString(), QStringLiteral("http://exemple.fr"), LocalHttpServer::closedAddress()}) {
    UpdateWindow w(address);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    // Without an address to ask, the caption was plain from the start and stays so.
    const bool down = address.startsWith(QStringLiteral("http://127"));
    // Only the closed local address starts this way, and it is the one case where a request is
    // made and fails.
    if (down) {
      ASSERT_TRUE(waitFor([&] { return !w.captions.isEmpty(); }, 5000, "the answer"));
    } else {
      // No request is made, so one pass over pending events is enough to show that nothing
      // changes.
      QCoreApplication::processEvents();
    }
    w.h.clock.advance(kLongestAnswerCaption);
    ASSERT_EQ(w.window->windowTitle(), kCaption);
    const QStringList expected =
        down ? QStringList{kCaption + QStringLiteral(" - Mode non connecté..."), kCaption} : QStringList{};
    EXPECT_EQ(w.captions, expected) << address.toStdString();
    EXPECT_FALSE(w.offered());
    EXPECT_TRUE(w.h.prompts.shown.isEmpty());
  }
}

// The caption speaks of a search from the start only when one will run.
TEST(NewVersionCheck, TheSearchCaptionShowsOnlyWhenACheckWillRun) {
  LocalHttpServer server;
  struct Case {
    QString address;
    bool searching;
  } cases[] = {
      {QString(), false},
      {QStringLiteral("   "), false},
      {QStringLiteral("http://exemple.fr"), false},  // plain HTTP off this machine: never asked
      {server.address(), true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.address.toStdString());
    WindowHarness h{WindowHarness::NoWindow{}};
    TempHome::writeFile(h.settingsFile(), "[SHOW]\r\nUpdateServer=" + c.address.toUtf8() + "\r\n");
    RecordingHttp http{h.clock};
    MainWindowServices services = h.services();
    services.http = &http;
    // Never shown: the constructor alone decides the caption.
    const MainWindow window(services);
    EXPECT_EQ(window.windowTitle(), c.searching ? kSearching : kCaption);
  }
}

// While the request is unanswered the amount field still takes typing and the caption stays the
// searching one; the fixture is then destroyed with the request still open.
TEST(NewVersionCheck, ASlowServerLeavesTheWindowAtWork) {
  LocalHttpServer server;
  server.answers.insert(QStringLiteral("/version/v_od.txt"), {200, "x", 0, true});
  auto w = std::make_unique<UpdateWindow>(server.address());
  ASSERT_TRUE(QTest::qWaitForWindowActive(w->window.get()));
  ASSERT_TRUE(waitFor([&] { return server.requested.size() == 1; }, 5000, "the request"));
  FieldEdit *amount = FaceWidgets(w->window->findChild<ChequeFacePanel *>()).amountEdit;
  amount->setFocus();
  QTest::keyClicks(amount, QStringLiteral("42"));
  QCoreApplication::processEvents();
  EXPECT_EQ(amount->text(), QStringLiteral("42"));
  EXPECT_EQ(w->window->windowTitle(), kSearching);
  // The window may close while the server still thinks.
  w.reset();
  // Runs deferred deletions and pending events now, so anything the destroyed window left behind
  // runs inside this test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Once a new version is offered, clicking the notice opens a modal update dialog; its update
// button opens the download URL through the HTTP service, starts nothing through the shell, and
// leaves the main window open.
TEST(NewVersionCheck, TheNoticeOpensTheDownloadPageAndTheProgramStays) {
  LocalHttpServer server;
  server.answers.insert(QStringLiteral("/version/v_od.txt"),
                        {200,
                         "[version]\r\ndispo=4011000\r\n[info]\r\nline1=4.11.0\r\nline2=Plus rapide\r\n"
                         "download=https://www.exemple.fr/ondrevo\r\n"});
  UpdateWindow w(server.address());
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
  ASSERT_TRUE(waitFor([&] { return w.offered(); }, 5000, "the new version"));
  QString news;
  QString caption;
  // Queued before the click because the modal dialog runs its own event loop; the zero timer fires
  // inside that loop, reads the dialog and presses its button to end it.
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<UpdateVersionDialog *>(QApplication::activeModalWidget());
    if (!dialog) return;
    news = part<QPlainTextEdit>(*dialog, QStringLiteral("MemoNews"))->toPlainText();
    caption = dialog->windowTitle();
    part<QPushButton>(*dialog, QStringLiteral("btnUpdate"))->click();
  });
  w.window->findChild<QToolButton *>(QStringLiteral("btnNewVersionDispo"))->click();
  EXPECT_TRUE(news.startsWith(QStringLiteral("Plus rapide\n")));
  // The dialog's caption names the update server's host.
  EXPECT_EQ(caption, QStringLiteral("Service de mises à jour 127.0.0.1"));
  EXPECT_EQ(w.http.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.exemple.fr/ondrevo"))});
  EXPECT_TRUE(w.window->isVisible());
  EXPECT_TRUE(w.h.shell.started.isEmpty());
}

// The display is made on the first typed amount and follows it; the transparency slider sets its
// opacity directly, the default button sets it back to 170, and once switched off typing no longer
// shows it. On close the file holds BigChiffres_Show=1, the value the next test writes to start
// with the display switched off.
TEST(BigDigits, TypingShowsTheAmountInBigDigitsUntilSwitchedOff) {
  WindowHarness h;
  AppearanceCommands *appearance = h.window->findChild<AppearanceCommands *>();
  // No display exists until something is typed.
  EXPECT_EQ(appearance->bigDigits(), nullptr);
  h.type(QStringLiteral("12"));
  BigDigitsWindow *display = appearance->bigDigits();
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->isVisible());
  EXPECT_EQ(display->text(), QStringLiteral("12"));
  EXPECT_EQ(display->digitsFont().pointSize(), 72);
  EXPECT_TRUE(display->digitsFont().bold());
  EXPECT_EQ(display->digitsColour(), fromWinColor(8388608));
  // Opacity is the stored 0-255 value scaled to 0-1, here 170/255, within 0.01.
  EXPECT_NEAR(display->windowOpacity(), 170 / 255.0, 0.01);
  EXPECT_TRUE(part<QLabel>(*display, QStringLiteral("lblPrinter"))
                  ->text()
                  .startsWith(QStringLiteral("Imprimante mémorisée : ")));
  // Without a printer, the resolution the PDF file is drawn at.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    EXPECT_EQ(part<QLabel>(*display, QStringLiteral("lblPrinter"))->text(),
              QStringLiteral("Imprimante mémorisée : fichier PDF (600 DPI)"));
  }
  EXPECT_TRUE(TempHome::readFile(h.settingsFile()).contains("BigChiffres_Name=Courier New\r\n"));
  // Showing the display leaves focus on the amount field, so typing continues there.
  EXPECT_TRUE(h.field()->hasFocus());

  h.erase();
  EXPECT_EQ(display->text(), QString());

  BigDigitsPage *page = appearance->bigDigitsPage();
  part<QSlider>(*page, QStringLiteral("tbBigChiffresTransp"))->setValue(0);
  EXPECT_EQ(display->windowOpacity(), 0.0);
  part<QPushButton>(*page, QStringLiteral("btnBigChiffresTranspDefaut"))->click();
  EXPECT_EQ(part<QSlider>(*page, QStringLiteral("tbBigChiffresTransp"))->value(), 170);

  part<QRadioButton>(*page, QStringLiteral("rbNoBigChiffres"))->click();
  EXPECT_FALSE(display->isVisible());
  h.type(QStringLiteral("5"));
  EXPECT_FALSE(display->isVisible());
  h.window->close();
  EXPECT_TRUE(TempHome::readFile(h.settingsFile()).contains("BigChiffres_Show=1\r\n"));
}

// Once the window has painted (here at once), the display is made out of sight (the default font written
// then, not on a key); the first amount typed shows that display. Switched off, none is made.
TEST(BigDigits, IsMadeHiddenOnceTheWindowHasPaintedAndTheFirstAmountShowsIt) {
  // One start with default settings and one with the display switched off in the settings file.
  for (const bool switchedOff : {false, true}) {
    WindowHarness h{WindowHarness::NoWindow{}};
    const QByteArray bank = "[CHOIX BANQUE]\r\nBanque=4\r\n";
    TempHome::writeFile(h.settingsFile(), switchedOff ? bank + "[SHOW]\r\nBigChiffres_Show=1\r\n" : bank);
    MainWindowServices services = h.services();
    // A zero delay makes the display be built right after the first paint.
    services.bigDigitsAfterPaintMilliseconds = 0;
    h.window = std::make_unique<MainWindow>(services);
    h.window->show();
    QCoreApplication::processEvents();  // the first paint
    h.window->findChild<PrintCommands *>()->settlePrinters();
    QCoreApplication::processEvents();
    h.field()->setFocus();
    const AppearanceCommands *appearance = h.window->findChild<AppearanceCommands *>();
    BigDigitsWindow *display = appearance->bigDigits();
    if (switchedOff) {
      EXPECT_EQ(display, nullptr);
      continue;
    }
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->isVisible());
    EXPECT_EQ(display->text(), QString());
    EXPECT_TRUE(TempHome::readFile(h.settingsFile()).contains("BigChiffres_Name=Courier New\r\n"));
    h.type(QStringLiteral("4"));
    // The first amount shows the display made at start instead of making another.
    EXPECT_EQ(appearance->bigDigits(), display);
    EXPECT_TRUE(display->isVisible());
    EXPECT_EQ(display->text(), QStringLiteral("4"));
    EXPECT_TRUE(h.field()->hasFocus());
  }
}

// The close button hides the display and writes its BigDigits section; the next key shows it again
// with the amount so far ("78"), and closing the program hides it and writes its current left
// edge.
TEST(BigDigits, ItsCloseButtonAndTheProgramsCloseKeepItsPlace) {
  WindowHarness h;
  h.type(QStringLiteral("7"));
  BigDigitsWindow *display = h.window->findChild<AppearanceCommands *>()->bigDigits();
  ASSERT_NE(display, nullptr);
  display->move(210, 160);
  part<QToolButton>(*display, QStringLiteral("btnClose"))->click();
  EXPECT_FALSE(display->isVisible());
  const SettingsStore store(h.settingsFile());
  EXPECT_TRUE(store.sectionExists(QStringLiteral("BigDigits")));
  h.type(QStringLiteral("8"));
  EXPECT_TRUE(display->isVisible());
  EXPECT_EQ(display->text(), QStringLiteral("78"));

  display->move(230, 170);
  h.window->close();
  EXPECT_FALSE(display->isVisible());
  const SettingsStore after(h.settingsFile());
  EXPECT_EQ(after.readInteger(QStringLiteral("BigDigits"), QStringLiteral("Left"), -1), display->pos().x());
}

// The main window with its fold-out panel open, and the display's place.
struct DisplayPlace {
  QRect mainWindow;
  QRect display;
  QRect screen;
};

// Clicks the settings button to open the fold-out panel, checks the window grew to its expanded
// height, and returns the frame geometries of both windows with the screen's available area.
DisplayPlace openThePanel(WindowHarness &h) {
  QTest::mouseClick(h.window->findChild<QToolButton *>(QStringLiteral("BtnReglagesChq")), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(h.window->height(), FoldOutPanel::ExpandedHeight);
  const BigDigitsWindow *display = h.window->findChild<AppearanceCommands *>()->bigDigits();
  // Frame geometries include window decorations, so the overlap checks cover the whole of each
  // window.
  return {h.window->frameGeometry(), display->frameGeometry(), h.window->screen()->availableGeometry()};
}

// At its first show and whenever the panel opens, the display stands clear of
// the main window and its panel, on the screen (the test screen is wide); a
// place kept clear of them stays.
TEST(BigDigits, TheDisplayLeavesTheMainWindowAndItsPanelInView) {
  // Stored positions are given from the main window's corner: one over the panel area or over the
  // cheque is moved at first show, while one clear of both is kept as stored.
  const struct {
    const char *name;
    std::optional<QPoint> keptFromWindow;  // a place kept, from the window's corner
    bool keptStays;
  } cases[] = {
      {"first start", std::nullopt, false},
      {"kept over the panel", QPoint(0, 417), false},
      {"kept over the cheque", QPoint(40, 120), false},
      {"kept clear, on the right", QPoint(720, 0), true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    WindowHarness h;
    const QPoint corner = h.window->frameGeometry().topLeft();
    if (c.keptFromWindow) {
      SettingsStore store(h.settingsFile());
      // Written before the first amount so the display's first show reads it; close() saves the
      // store and reports success.
      BigDigits::writePosition(store, corner + *c.keptFromWindow);
      ASSERT_TRUE(store.close());
    }
    h.type(QStringLiteral("12"));
    const BigDigitsWindow *display = h.window->findChild<AppearanceCommands *>()->bigDigits();
    ASSERT_NE(display, nullptr);
    const QPoint shownAt = display->pos();
    const DisplayPlace place = openThePanel(h);
    EXPECT_FALSE(place.display.intersects(place.mainWindow));
    EXPECT_TRUE(place.screen.contains(place.display));
    // Opening the panel does not move the display, because its first placement already kept clear
    // of the expanded panel.
    EXPECT_EQ(display->pos(), shownAt);
    if (c.keptStays) {
      EXPECT_EQ(display->pos(), corner + *c.keptFromWindow);
    }
  }
}

// Dragged under the folded window, the display moves away when the panel opens there.
TEST(BigDigits, DraggedWhereThePanelOpensTheDisplayMovesAway) {
  // The display is dragged just below the folded window, clear of it; opening the panel grows the
  // window over that spot, and the display must move off it and stay on screen.
  WindowHarness h;
  h.type(QStringLiteral("7"));
  BigDigitsWindow *display = h.window->findChild<AppearanceCommands *>()->bigDigits();
  ASSERT_NE(display, nullptr);
  display->move(h.window->frameGeometry().bottomLeft() + QPoint(20, 10));
  ASSERT_FALSE(display->frameGeometry().intersects(h.window->frameGeometry()));
  const DisplayPlace place = openThePanel(h);
  EXPECT_FALSE(place.display.intersects(place.mainWindow));
  EXPECT_TRUE(place.screen.contains(place.display));
}

// The font chooser is replaced by a lambda, and its choice is written at once; the reset asks
// first, a No keeps size 50, and a Yes restores the default font with No as the prompt's default
// answer and one information beep.
TEST(BigDigits, FontResetAsksFirstAndWritesTheDefaults) {
  WindowHarness h("[SHOW]\r\nBigChiffres_Name=Arial\r\nBigChiffres_Size=30\r\n");
  AppearanceCommands *appearance = h.window->findChild<AppearanceCommands *>();
  appearance->chooseBigDigitsFont = [](const BigDigitsFont &initial) {
    EXPECT_EQ(initial.name, QStringLiteral("Arial"));
    return std::optional<BigDigitsFont>(BigDigitsFont{QStringLiteral("Liberation Serif"), 50, 255, 2});
  };
  part<QPushButton>(*appearance->bigDigitsPage(), QStringLiteral("Font_Affichage"))->click();
  EXPECT_TRUE(TempHome::readFile(h.settingsFile())
                  .contains("BigChiffres_Name=Liberation Serif\r\nBigChiffres_Size=50"));
  h.prompts.answers = {PromptAnswer::No};
  part<QPushButton>(*appearance->bigDigitsPage(), QStringLiteral("OptionsFontDefaut"))->click();
  EXPECT_EQ(appearance->bigDigitsFont().size, 50);
  h.prompts.answers = {PromptAnswer::Yes};
  part<QPushButton>(*appearance->bigDigitsPage(), QStringLiteral("OptionsFontDefaut"))->click();
  EXPECT_EQ(appearance->bigDigitsFont(), BigDigitsFont());
  EXPECT_EQ(h.prompts.shown.last().defaultAnswer, PromptAnswer::No);
  // The reset writes the name with a leading space.
  EXPECT_TRUE(TempHome::readFile(h.settingsFile()).contains("BigChiffres_Name= Courier New\r\n"));
  EXPECT_EQ(h.sounds.beeps, QList<Beep>{Beep::Information});
}

// The installation's skins, in the private home.
void installSkins(const Folders &folders) {
  // Copies each .skn file from the source tree's resources/Data folder into the temporary home's
  // data folder, where the window looks for skins.
  const QDir shipped(QStringLiteral(ONDREVO_SOURCE_DIR "/resources/Data"));
  for (const QString &name : shipped.entryList({QStringLiteral("*.skn")}, QDir::Files)) {
    TempHome::writeFile(folders.data(name), TempHome::readFile(shipped.filePath(name)));
  }
}

// The skin in the data folder is applied at start; toggling removes it and restores the same
// sheet, a file that is not a style sheet raises one prompt and keeps the look, another file is
// applied and its name stored, and toggling off before closing leaves Skin false in the file.
TEST(Skins, TheSkinAppliesAtStartAndCanBeRemovedRestoredAndChanged) {
  WindowHarness h(WindowHarness::NoWindow{});
  installSkins(h.folders());
  TempHome::writeFile(h.settingsFile(), "[CHOIX BANQUE]\r\nBanque=4\r\n");
  {
    MainWindow window(h.services());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    AppearanceCommands *appearance = window.findChild<AppearanceCommands *>();
    // The style sheet is set on the whole application, so it is cleared after the window goes.
    const QString slate = qApp->styleSheet();
    EXPECT_TRUE(slate.contains(QStringLiteral("Longhorn Slate")));
    appearance->toggleSkin();
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    appearance->toggleSkin();
    EXPECT_EQ(qApp->styleSheet(), slate);

    // A file that is not a style sheet: a message, and the look stays.
    QString notASkin = h.home.path() + QStringLiteral("/photo.skn");
    TempHome::writeFile(notASkin, QByteArray("\x89PNG\r\n\x1A\n\0\0", 10));
    // Replaces the file dialog with a lambda returning the chosen path.
    appearance->chooseSkinFile = [&](const QString &) { return notASkin; };
    appearance->changeSkin();
    ASSERT_EQ(h.prompts.shown.size(), 1);
    EXPECT_TRUE(h.prompts.shown.first().text.contains(QStringLiteral("n'est pas un skin d'Ondrevo")));
    EXPECT_EQ(qApp->styleSheet(), slate);

    appearance->chooseSkinFile = [&](const QString &) {
      return h.folders().data(QStringLiteral("Clair.skn"));
    };
    appearance->changeSkin();
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("\"Clair\"")));
    EXPECT_TRUE(TempHome::readFile(h.settingsFile()).contains("Clair.skn"));
    appearance->toggleSkin();
    window.close();
  }
  // Clears the application-wide style sheet so later tests start from the default look.
  qApp->setStyleSheet(QString());
  const SettingsStore store(h.settingsFile());
  // The default given is true, so reading false proves the value was written.
  EXPECT_FALSE(store.readBool(QStringLiteral("SHOW"), QStringLiteral("Skin"), true));
}

// The skin file the window loads by default holds settings text instead of a style sheet; at start
// the look stays the default and one error prompt is shown.
TEST(Skins, ABrokenSkinAtStartKeepsTheDefaultLookWithAMessage) {
  WindowHarness h(WindowHarness::NoWindow{});
  TempHome::writeFile(h.folders().data(QStringLiteral("Longhorn Slate-Plex-SLATE.skn")),
                      "[SHOW]\r\nSkin=1\r\n");
  TempHome::writeFile(h.settingsFile(), "[CHOIX BANQUE]\r\nBanque=4\r\n");
  MainWindow window(h.services());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
  ASSERT_EQ(h.prompts.shown.size(), 1);
  EXPECT_EQ(h.prompts.shown.first().icon, PromptIcon::Error);
  window.close();
}

// A stored skin that fails is set aside at once: the next start neither
// applies it nor tells of it again. Here its style sheet names a pipe, which
// would hang the window at its first paint.
TEST(Skins, AStoredSkinThatFailsIsSetAside) {
  // Runs two starts on the same home: the first reports the failing skin, naming the pipe, and
  // clears it from the settings; the second applies nothing and shows no prompt.
  WindowHarness h(WindowHarness::NoWindow{});
  const QString pipe = h.home.path() + QStringLiteral("/tube.png");
  // Makes a named pipe (POSIX mkfifo), which the skin's style sheet then names as an image.
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString skin = h.home.path() + QStringLiteral("/tube.skn");
  TempHome::writeFile(
      skin, (QStringLiteral("QPushButton { border-image: url(") + pipe + QStringLiteral("); }")).toUtf8());
  TempHome::writeFile(h.settingsFile(), (QStringLiteral("[CHOIX BANQUE]\r\nBanque=4\r\n[SHOW]\r\nSkin=1\r\n"
                                                        "PathSkin=") +
                                         skin + QStringLiteral("\r\n"))
                                            .toUtf8());
  for (const int start : {1, 2}) {
    SCOPED_TRACE(start);
    // The prompt fake is shared by both starts, so it is emptied before each.
    h.prompts.shown.clear();
    MainWindow window(h.services());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    if (start == 1) {
      ASSERT_EQ(h.prompts.shown.size(), 1);
      EXPECT_EQ(h.prompts.shown.first().icon, PromptIcon::Error);
      EXPECT_TRUE(h.prompts.shown.first().text.contains(pipe));
      EXPECT_TRUE(h.prompts.shown.first().text.contains(QStringLiteral("Ce skin est mis de côté")));
      // Set aside at once, whatever becomes of the program.
      const SettingsStore store(h.settingsFile());
      EXPECT_EQ(store.readString(QStringLiteral("SHOW"), QStringLiteral("PathSkin")), QString());
      EXPECT_FALSE(store.readBool(QStringLiteral("SHOW"), QStringLiteral("Skin"), true));
    } else {
      EXPECT_TRUE(h.prompts.shown.isEmpty()) << h.prompts.texts().join(u'\n').toStdString();
    }
    window.close();
  }
}

// A chosen colour is written at once and the account indicators take it; after a reset and a
// cancelled choice the stored colour is unchanged, and a further reset stores the default and
// paints the face with it. The frame colour follows the same pattern.
TEST(Colours, CustomColoursAreWrittenAtOnceAndTheirResetsDiffer) {
  WindowHarness h;
  AppearanceCommands *appearance = h.window->findChild<AppearanceCommands *>();
  std::optional<QColor> next = QColor(10, 20, 30);
  appearance->chooseColour = [&](const QColor &, const QString &) { return next; };
  appearance->customiseFaceColour();
  // The stored value is in the integer form toWinColor produces, so the expectation is converted
  // the same way.
  const int custom = toWinColor(QColor(10, 20, 30));
  EXPECT_EQ(SettingsStore(h.settingsFile()).readInteger(QStringLiteral("SHOW"), QStringLiteral("Back"), 0),
            custom);
  // The account indicators take the face's colour.
  QWidget *indicators =
      h.window->findChild<AccountBand *>()->findChild<QWidget *>(QStringLiteral("PanelHintRB"));
  ASSERT_NE(indicators, nullptr);
  EXPECT_EQ(indicators->grab().toImage().pixelColor(0, 0), QColor(10, 20, 30));
  appearance->resetFaceColour();
  next.reset();
  appearance->customiseFaceColour();  // cancelled: the stored colour again
  EXPECT_EQ(h.window->settings().integer(Key::Back), custom);
  // After this reset both the stored value and the painted face take the default.
  appearance->resetFaceColour();
  EXPECT_EQ(h.window->settings().integer(Key::Back), 15859687);
  EXPECT_EQ(h.face()->faceColour(), QColor(0xe7, 0xff, 0xf1));
  const QImage face = h.face()->grab().toImage();
  EXPECT_EQ(face.pixelColor(6, 6), QColor(0xe7, 0xff, 0xf1));

  next = QColor(200, 0, 0);
  appearance->customiseFrameColour();
  EXPECT_EQ(SettingsStore(h.settingsFile()).readInteger(QStringLiteral("SHOW"), QStringLiteral("Frame"), 0),
            toWinColor(QColor(200, 0, 0)));
  // Pixel (1,1) lies on the frame, while (6,6) above lies inside it on the face.
  EXPECT_EQ(h.face()->grab().toImage().pixelColor(1, 1), QColor(200, 0, 0));
  appearance->resetFrameColour();
  EXPECT_EQ(h.window->settings().integer(Key::Frame), 16777215);
}

// The menu entry toggles sound: ticked silences everything with a message and no beep, so typing
// and erasing play nothing; triggered again it restores sounds with a message and one information
// beep, and typing plays again.
TEST(Sounds, TheSwitchSilencesEverySoundAtOnceAndSaysSo) {
  WindowHarness h;
  auto *entry = h.window->findChild<QMenu *>(QStringLiteral("ppmOptions"))
                    ->findChild<QAction *>(QStringLiteral("MenuSons"));
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  EXPECT_TRUE(entry->isChecked());
  ASSERT_FALSE(h.prompts.shown.isEmpty());
  EXPECT_EQ(h.prompts.shown.last().title, QStringLiteral("Gestion des ressources sonores..."));
  EXPECT_EQ(h.prompts.shown.last().text, QStringLiteral("\r\nLes ressources sonores sont neutralisées."));
  EXPECT_TRUE(h.sounds.beeps.isEmpty());
  // Clears earlier sounds so only those of the typing below are counted.
  h.sounds.played.clear();
  h.type(QStringLiteral("12"));
  h.erase();
  EXPECT_TRUE(h.sounds.played.isEmpty());

  entry->trigger();
  EXPECT_EQ(h.prompts.shown.last().text, QStringLiteral("\r\nLes ressources sonores sont replacées."));
  EXPECT_EQ(h.sounds.beeps, QList<Beep>{Beep::Information});
  h.type(QStringLiteral("3"));
  EXPECT_TRUE(h.sounds.played.contains(Sound::Son007));
}

// With tipAtStart set, the tip opens after the window shows; "Suivant" changes the tip, and
// unticking before "Fermer" writes TipOfDay_Show=0. The context menu entry opens it again with its
// box ticked.
TEST(TipOfTheDay, OpensAtStartUntilUntickedAndFromTheFacesMenu) {
  WindowHarness h(WindowHarness::NoWindow{});
  TempHome::writeFile(h.settingsFile(), "[CHOIX BANQUE]\r\nBanque=4\r\n");
  MainWindowServices services = h.services();
  services.tipAtStart = true;
  MainWindow window(services);
  window.show();
  TipDialog *tip = nullptr;
  // Waits because the tip opens some time after the window shows.
  ASSERT_TRUE(
      waitFor([&] { return (tip = window.findChild<TipDialog *>()) && tip->isVisible(); }, 3000, "the tip"));
  EXPECT_EQ(tip->windowTitle(), QStringLiteral("Astuce du jour"));
  EXPECT_TRUE(tip->findChild<QCheckBox *>()->isChecked());
  const QString first = part<QLabel>(*tip, QStringLiteral("lblTip"))->text();
  withText<QPushButton>(*tip, QStringLiteral("Suivant"))->click();
  EXPECT_NE(part<QLabel>(*tip, QStringLiteral("lblTip"))->text(), first);
  tip->findChild<QCheckBox *>()->setChecked(false);
  withText<QPushButton>(*tip, QStringLiteral("Fermer"))->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(TempHome::readFile(h.settingsFile()).contains("TipOfDay_Show=0\r\n"));

  auto *menu = window.findChild<QMenu *>(QStringLiteral("cbMenuContextuel"));
  ASSERT_NE(menu, nullptr);
  auto *entry = menu->findChild<QAction *>(QStringLiteral("ppmAstuceDuJour"));
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  ASSERT_TRUE(
      waitFor([&] { return (tip = window.findChild<TipDialog *>()) && tip->isVisible(); }, 3000, "the tip"));
  EXPECT_TRUE(tip->findChild<QCheckBox *>()->isChecked());
  withText<QPushButton>(*tip, QStringLiteral("Fermer"))->click();
  window.close();
}

// FrameBtnValidate=1 makes the validate button flat and 0 leaves it with a border.
TEST(ValidateButton, TickedBorderBoxMeansNoVisibleBorder) {
  for (const bool ticked : {true, false}) {
    WindowHarness h(QByteArray("[SHOW]\r\nFrameBtnValidate=") + (ticked ? "1" : "0") + "\r\n");
    EXPECT_EQ(FaceWidgets(h.face()).validateButton->isFlat(), ticked);
  }
}

}  // namespace
