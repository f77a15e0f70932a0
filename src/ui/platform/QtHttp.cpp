/*
 * Wraps an Http implementation taken from the network module, which is loaded once on first use;
 * get forwards to it or, when it is absent, answers Unreachable.
 */
#include "ui/platform/QtHttp.h"

#include <QDesktopServices>
#include <QTimer>

#include "base/ProgramModules.h"
#include "ui/platform/network/NetworkHttp.h"

QtHttp::QtHttp(const Clock &clock, int timeoutMilliseconds)
    : m_clock(clock), m_timeout(timeoutMilliseconds) {}

QtHttp::~QtHttp() = default;

Http *QtHttp::fetcher() {
  // A failed load is remembered too, so the module is never searched for again.
  if (m_loadTried) return m_fetcher.get();
  m_loadTried = true;
  if (const auto create = reinterpret_cast<CreateNetworkHttp *>(programModuleEntry(
          QStringLiteral(ONDREVO_NETWORK_MODULE_FILE), QStringLiteral(ONDREVO_NETWORK_MODULE_FROM_PROGRAM),
          kCreateNetworkHttpSymbol))) {
    m_fetcher.reset(create(m_timeout, &m_clock));
  }
  return m_fetcher.get();
}

void QtHttp::get(const QUrl &url, qint64 limit, QObject *context,
                 std::function<void(const HttpReply &)> done) {
  if (Http *f = fetcher()) {
    f->get(url, limit, context, std::move(done));
    return;
  }
  // The reply is posted through the event loop with context, so done runs after get returns, as
  // with a real fetch, and not at all if context is destroyed first.
  QTimer::singleShot(0, context, [done] { done({HttpReply::Status::Unreachable, {}}); });
}

bool QtHttp::openInBrowser(const QUrl &url) {
  const QString scheme = url.scheme().toLower();
  if (scheme != u"https" && scheme != u"http") return false;
  return QDesktopServices::openUrl(url);
}
