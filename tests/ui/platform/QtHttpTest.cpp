#include <gtest/gtest.h>

#include <QTest>
#include <optional>

#include "support/LocalHttpServer.h"
#include "support/WaitFor.h"
#include "ui/platform/QtHttp.h"

namespace {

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
  server.answers.insert(QStringLiteral("/gros"), {200, QByteArray(5000, 'x')});
  QtHttp http;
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

TEST(QtHttp, ATooSlowServerCountsAsUnreachableAndAGoneCallerHearsNothing) {
  LocalHttpServer server;
  server.answers.insert(QStringLiteral("/lent"), {200, "x", 0, true});
  QtHttp http(300);
  const std::optional<HttpReply> reply = fetch(http, server.address() + QStringLiteral("/lent"));
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(reply->status, HttpReply::Status::Unreachable);

  bool called = false;
  {
    QObject context;
    http.get(QUrl(server.address() + QStringLiteral("/lent")), 100, &context,
             [&called](const HttpReply &) { called = true; });
  }
  QTest::qWait(500);
  EXPECT_FALSE(called);
}

}  // namespace
