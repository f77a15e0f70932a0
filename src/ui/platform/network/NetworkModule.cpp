// The network module: fetches through QNetworkAccessManager, HTTPS only
// (plain HTTP to the loopback for tests) at every hop of a redirection,
// answers over the limit refused, a fetch given up when the server stays
// silent a while.
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

#include "base/Clock.h"
#include "ui/platform/network/NetworkHttp.h"

namespace {

bool isAllowed(const QUrl &url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == u"https") return true;
  if (scheme != u"http") return false;
  const QHostAddress host(url.host());
  return url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
         (!host.isNull() && host.isLoopback());
}

// A redirection from one address to the next: the next one must be allowed as
// the first was, and a hop never leaves HTTPS.
bool isAllowedHop(const QUrl &from, const QUrl &to) {
  if (!isAllowed(to)) return false;
  return from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
         to.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

class NetworkHttp final : public Http {
 public:
  NetworkHttp(int timeoutMilliseconds, const Clock &clock) : m_timeout(timeoutMilliseconds), m_clock(clock) {
    // Each hop of a redirection is checked as the first address was (followHop).
    m_manager.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
  }

  void get(const QUrl &url, qint64 limit, QObject *context,
           std::function<void(const HttpReply &)> done) override;
  // The program opens pages itself; the module only fetches.
  bool openInBrowser(const QUrl &) override { return false; }

 private:
  // Gives the reply up when no byte comes for the timeout from now on.
  void armTimeout(QNetworkReply *reply, const std::shared_ptr<quint64> &generation) const;

  QNetworkAccessManager m_manager;
  int m_timeout;
  const Clock &m_clock;
};

void NetworkHttp::armTimeout(QNetworkReply *reply, const std::shared_ptr<quint64> &generation) const {
  if (m_timeout <= 0) return;
  const quint64 armed = ++*generation;
  m_clock.runAfter(m_timeout, reply, [reply, generation, armed] {
    if (*generation == armed) reply->abort();
  });
}

void NetworkHttp::get(const QUrl &url, qint64 limit, QObject *context,
                      std::function<void(const HttpReply &)> done) {
  if (!isAllowed(url)) {
    QTimer::singleShot(0, context, [done] { done({HttpReply::Status::Refused, {}}); });
    return;
  }
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Ondrevo/" ONDREVO_VERSION));
  QNetworkReply *reply = m_manager.get(request);
  auto overLimit = std::make_shared<bool>(false);
  auto hopRefused = std::make_shared<bool>(false);
  auto callerGone = std::make_shared<bool>(false);
  auto currentUrl = std::make_shared<QUrl>(url);
  QObject::connect(reply, &QNetworkReply::redirected, reply,
                   [reply, hopRefused, currentUrl](const QUrl &next) {
                     const QUrl target = currentUrl->resolved(next);
                     if (!isAllowedHop(*currentUrl, target)) {
                       *hopRefused = true;
                       reply->abort();
                       return;
                     }
                     *currentUrl = target;
                     emit reply->redirectAllowed();
                   });
  auto timeoutGeneration = std::make_shared<quint64>(0);
  armTimeout(reply, timeoutGeneration);
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                   [this, reply, limit, overLimit, timeoutGeneration](qint64 received, qint64 total) {
                     if (received > limit || total > limit) {
                       *overLimit = true;
                       reply->abort();
                       return;
                     }
                     armTimeout(reply, timeoutGeneration);
                   });
  QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
  QObject::connect(
      reply, &QNetworkReply::finished, context, [reply, limit, overLimit, hopRefused, callerGone, done] {
        if (*callerGone) return;
        HttpReply result;
        const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (*overLimit || *hopRefused) {
          result.status = HttpReply::Status::Refused;
        } else if (reply->error() == QNetworkReply::NoError) {
          result.body = reply->read(limit + 1);
          result.status = result.body.size() > limit ? HttpReply::Status::Refused : HttpReply::Status::Ok;
          if (result.status != HttpReply::Status::Ok) result.body.clear();
        } else {
          result.status = code.isValid() ? HttpReply::Status::Failed : HttpReply::Status::Unreachable;
        }
        done(result);
      });
  // The context gone first: nobody waits for the answer any more.
  QObject::connect(context, &QObject::destroyed, reply, [reply, callerGone] {
    *callerGone = true;
    reply->abort();
  });
}

}  // namespace

extern "C" Q_DECL_EXPORT Http *ondrevoCreateNetworkHttp(int timeoutMilliseconds, const Clock *clock) {
  return new NetworkHttp(timeoutMilliseconds, *clock);
}
