#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>

class QObject;

// Fetches from the web, asynchronously, and opens web pages in the browser.
// The windows implement it with Qt Network; tests with a local server.
struct HttpReply {
  enum class Status {
    Ok,           // body holds the whole answer
    Failed,       // the server answered with an error (missing file...)
    Unreachable,  // no answer: no connection, server down, too slow
    Refused,      // not asked: an address that is not HTTPS, or an answer over the limit
  };
  Status status = Status::Unreachable;
  QByteArray body;
};

class Http {
 public:
  virtual ~Http() = default;
  // Starts a GET of at most `limit` bytes; `done` runs later on the calling
  // thread, never when `context` is gone by then.
  virtual void get(const QUrl &url, qint64 limit, QObject *context,
                   std::function<void(const HttpReply &)> done) = 0;
  // Opens a web page in the desktop's browser.
  virtual bool openInBrowser(const QUrl &url) = 0;
};
