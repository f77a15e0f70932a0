#include "ui/platform/QtHttp.h"

#include <QDesktopServices>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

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

}  // namespace

QtHttp::QtHttp(int timeoutMilliseconds)
    : m_manager(new QNetworkAccessManager), m_timeout(timeoutMilliseconds) {
  // A redirection never leaves HTTPS.
  m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QtHttp::~QtHttp() {
  delete m_manager;
}

void QtHttp::get(const QUrl &url, qint64 limit, QObject *context,
                 std::function<void(const HttpReply &)> done) {
  if (!isAllowed(url)) {
    QTimer::singleShot(0, context, [done] { done({HttpReply::Status::Refused, {}}); });
    return;
  }
  QNetworkRequest request(url);
  request.setTransferTimeout(m_timeout);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Ondrevo/" ONDREVO_VERSION));
  QNetworkReply *reply = m_manager->get(request);
  auto overLimit = std::make_shared<bool>(false);
  auto callerGone = std::make_shared<bool>(false);
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                   [reply, limit, overLimit](qint64 received, qint64 total) {
                     if (received > limit || total > limit) {
                       *overLimit = true;
                       reply->abort();
                     }
                   });
  QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
  QObject::connect(reply, &QNetworkReply::finished, context, [reply, limit, overLimit, callerGone, done] {
    if (*callerGone) return;
    HttpReply result;
    const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (*overLimit) {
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

bool QtHttp::openInBrowser(const QUrl &url) {
  const QString scheme = url.scheme().toLower();
  if (scheme != u"https" && scheme != u"http") return false;
  return QDesktopServices::openUrl(url);
}
