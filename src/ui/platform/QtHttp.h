#pragma once

#include "base/Http.h"

class QNetworkAccessManager;

// Fetches through QNetworkAccessManager: HTTPS only (plain HTTP to the loopback
// for tests), answers over the limit refused, a fetch given up after a while.
class QtHttp final : public Http {
 public:
  explicit QtHttp(int timeoutMilliseconds = 15000);
  ~QtHttp() override;
  QtHttp(const QtHttp &) = delete;
  QtHttp &operator=(const QtHttp &) = delete;

  void get(const QUrl &url, qint64 limit, QObject *context,
           std::function<void(const HttpReply &)> done) override;
  bool openInBrowser(const QUrl &url) override;

 private:
  QNetworkAccessManager *m_manager;
  int m_timeout;
};
