#pragma once

#include <memory>

#include "base/Http.h"

class Clock;

// Fetches through the network module, loaded at the first fetch; without it
// every fetch is unreachable. Web pages open in the desktop's browser.
class QtHttp final : public Http {
 public:
  // A fetch is given up when no byte came for the timeout, as the clock counts it.
  explicit QtHttp(const Clock &clock, int timeoutMilliseconds = 15000);
  ~QtHttp() override;
  QtHttp(const QtHttp &) = delete;
  QtHttp &operator=(const QtHttp &) = delete;

  void get(const QUrl &url, qint64 limit, QObject *context,
           std::function<void(const HttpReply &)> done) override;
  bool openInBrowser(const QUrl &url) override;

  // Whether the network module was loaded (at the first fetch).
  bool moduleLoaded() const { return m_fetcher != nullptr; }

 private:
  Http *fetcher();

  const Clock &m_clock;
  int m_timeout;
  std::unique_ptr<Http> m_fetcher;
  bool m_loadTried = false;
};
