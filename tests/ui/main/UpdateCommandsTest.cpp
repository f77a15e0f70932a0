#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>

#include "base/Http.h"
#include "settings/AppSettings.h"
#include "support/Fakes.h"
#include "support/TempHome.h"
#include "ui/main/UpdateCommands.h"

namespace {

// Answers every fetch at once with the reply given.
class AnsweringHttp final : public Http {
 public:
  HttpReply reply;
  QList<QUrl> asked;
  void get(const QUrl &url, qint64, QObject *, std::function<void(const HttpReply &)> done) override {
    asked.append(url);
    done(reply);
  }
  bool openInBrowser(const QUrl &) override { return true; }
};

// The check built alone on a bare window and tool bar: the answer's caption
// shows (its return is left to its timer), the button is offered only for a
// newer version, and without a server or an answer the caption is back at once.
TEST(UpdateCommands, BuiltAloneTheAnswerShowsInTheCaption) {
  struct Case {
    const char *server;
    HttpReply::Status status;
    int fetches;
    const char *caption;
    bool finishedAtOnce;
  };
  const Case cases[] = {
      {"", HttpReply::Status::Ok, 0, "Ondrevo", true},
      {"https://exemple.fr/maj/", HttpReply::Status::Unreachable, 1, "Ondrevo - Mode non connecté...", false},
      {"https://exemple.fr/maj/", HttpReply::Status::Failed, 1, "Ondrevo", true},
  };
  for (const Case &c : cases) {
    TempHome home;
    FakePrompts prompts;
    AnsweringHttp http;
    http.reply.status = c.status;
    AppSettings settings;
    settings.setText(Key::UpdateServer, QString::fromLatin1(c.server));
    MainWindowServices services{home.folders(), &prompts};
    services.http = &http;
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30))};
    services.clock = &clock;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Ondrevo - Recherche"));
    auto *toolBar = new QToolBar(&window);
    UpdateCommands update(settings, services, &window, QStringLiteral("Ondrevo"), toolBar);
    ASSERT_NE(toolBar->findChild<QToolButton *>(QStringLiteral("btnNewVersionDispo")), nullptr);
    QSignalSpy finished(&update, &UpdateCommands::finished);
    update.check();
    EXPECT_EQ(http.asked.size(), c.fetches) << c.server;
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.caption)) << c.server;
    EXPECT_EQ(finished.count(), c.finishedAtOnce ? 1 : 0) << c.server;
    EXPECT_FALSE(update.newVersionOffered());
    clock.advance(60000);  // the caption's return, when it waited
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ondrevo")) << c.server;
  }
}

}  // namespace
