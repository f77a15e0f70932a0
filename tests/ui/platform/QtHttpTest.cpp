/*
 * Tests the Qt HTTP port against a local server, with a fake clock for its timeout. Each fetch
 * waits for the callback and checks the status and body for a good answer, a missing page, a body
 * over the limit, a closed port and refused schemes. Further cases check that every redirection
 * hop is judged, that a silent server counts as unreachable once the timeout passes, and that a
 * caller destroyed before the answer is never called back.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <optional>

#include "support/Fakes.h"
#include "support/LocalHttpServer.h"
#include "support/WaitFor.h"
#include "ui/platform/QtHttp.h"

namespace {

const QDateTime kNow(QDate(2026, 12, 12), QTime(10, 30));

// Returns nullopt only when no answer comes within ten seconds of waiting. The context object
// lives until the wait ends, since the last test shows that a destroyed context hears nothing.
std::optional<HttpReply> fetch(QtHttp &http, const QString &address, qint64 limit = 1000) {
  QObject context;
  std::optional<HttpReply> reply;
  http.get(QUrl(address), limit, &context, [&reply](const HttpReply &r) { reply = r; });
  if (!waitFor([&] { return reply.has_value(); }, 10000, "the answer")) return std::nullopt;
  return reply;
}

TEST(QtHttp, AnswersTheBodyOrSaysWhyNot) {
  LocalHttpServer server;
  server.answers.insert(QStringLiteral("/ok"), {200, "[version]\r\ndispo=1\r\n"});
  // This 5000-byte body is larger than the limit of 1000 that fetch passes by default, so its case
  // expects Refused and an empty body.
  server.answers.insert(QStringLiteral("/gros"), {200, QByteArray(5000, 'x')});
  FixedClock clock{kNow};
  QtHttp http(clock);
  EXPECT_FALSE(http.moduleLoaded());  // the network libraries wait for the first fetch
  struct Case {
    QString address;
    HttpReply::Status status;
  } cases[] = {
      {server.address() + QStringLiteral("/ok"), HttpReply::Status::Ok},
      {server.address() + QStringLiteral("/absent"), HttpReply::Status::Failed},
      {server.address() + QStringLiteral("/gros"), HttpReply::Status::Refused},
      {LocalHttpServer::closedAddress() + QStringLiteral("/ok"), HttpReply::Status::Unreachable},
      // Plain HTTP leaves the machine never, nor does any other scheme.
      {QStringLiteral("http://192.0.2.1/version/v_od.txt"), HttpReply::Status::Refused},
      {QStringLiteral("file:///etc/hostname"), HttpReply::Status::Refused},
  };
  for (const Case &c : cases) {
    const std::optional<HttpReply> reply = fetch(http, c.address);
    ASSERT_TRUE(reply.has_value()) << c.address.toStdString();
    EXPECT_EQ(reply->status, c.status) << c.address.toStdString();
    if (c.status == HttpReply::Status::Ok) {
      EXPECT_EQ(reply->body, QByteArray("[version]\r\ndispo=1\r\n"));
    } else {
      EXPECT_TRUE(reply->body.isEmpty());
    }
  }
  EXPECT_FALSE(server.requested.contains(QStringLiteral("/version/v_od.txt")));
  EXPECT_TRUE(http.moduleLoaded());
}

// Every hop of a redirection keeps to the rule of the first address: plain
// HTTP only to the loopback. "0.0.0.0" reaches this machine, yet is no
// loopback address.
TEST(QtHttp, EveryHopOfARedirectionIsChecked) {
  LocalHttpServer server;
  const QByteArray elsewhere = "http://0.0.0.0:" + QByteArray::number(server.port()) + "/ailleurs";
  server.answers.insert(QStringLiteral("/ailleurs"), {200, "pris ailleurs"});
  server.answers.insert(QStringLiteral("/ok"), {200, "[version]\r\ndispo=1\r\n"});
  server.redirects.insert(QStringLiteral("/sortie"), elsewhere);
  // This redirect is relative, so its first hop stays on the loopback and passes. The refusal
  // comes only at the next hop, from "/sortie" to 0.0.0.0.
  server.redirects.insert(QStringLiteral("/detour"), "/sortie");
  server.redirects.insert(QStringLiteral("/ici"), "/ok");
  FixedClock clock{kNow};
  QtHttp http(clock);
  struct Case {
    const char *path;
    HttpReply::Status status;
  } cases[] = {
      {"/sortie", HttpReply::Status::Refused},
      {"/detour", HttpReply::Status::Refused},  // refused at its second hop
      {"/ici", HttpReply::Status::Ok},
  };
  for (const Case &c : cases) {
    const std::optional<HttpReply> reply = fetch(http, server.address() + QString::fromUtf8(c.path));
    ASSERT_TRUE(reply.has_value()) << c.path;
    EXPECT_EQ(reply->status, c.status) << c.path;
  }
  EXPECT_FALSE(server.requested.contains(QStringLiteral("/ailleurs")));
}

// The server takes the request and says nothing: the fetch is given up once
// the timeout has passed without a byte.
TEST(QtHttp, ASilentServerCountsAsUnreachableAndAGoneCallerHearsNothing) {
  LocalHttpServer server;
  server.answers.insert(QStringLiteral("/lent"), {200, "x", 0, true});
  FixedClock clock{kNow};
  // The timeout of 300 ms runs on the fake clock. After 299 ms the reply is still unset, and one
  // more millisecond yields Unreachable.
  QtHttp http(clock, 300);
  QObject context;
  std::optional<HttpReply> reply;
  http.get(QUrl(server.address() + QStringLiteral("/lent")), 1000, &context,
           [&reply](const HttpReply &r) { reply = r; });
  // The clock moves only once the server holds the request, so the 299 and 1 steps count from a
  // fetch in flight.
  ASSERT_TRUE(waitFor([&] { return server.requested.size() == 1; }, 10000, "the request"));
  clock.advance(299);
  QCoreApplication::processEvents();
  EXPECT_FALSE(reply.has_value());
  clock.advance(1);
  ASSERT_TRUE(waitFor([&] { return reply.has_value(); }, 10000, "the answer"));
  EXPECT_EQ(reply->status, HttpReply::Status::Unreachable);

  bool called = false;
  {
    // This context is destroyed right after the call. After the clock passes the 300 ms timeout
    // and the queued events run, its callback must not have run.
    QObject gone;
    http.get(QUrl(server.address() + QStringLiteral("/lent")), 100, &gone,
             [&called](const HttpReply &) { called = true; });
  }
  clock.advance(300);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_FALSE(called);
}

}  // namespace
