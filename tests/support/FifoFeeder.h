#pragma once

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <csignal>
#include <thread>

// A named pipe where a file is expected. Every reader that opens it as a
// plain file gets `bytes` and then the end of the file; one that refuses
// pipes gets nothing. Either way the pipe never hangs the test: the writer is
// released when the feeder goes. Keep `bytes` under the pipe's buffer (64 KiB).
class FifoFeeder {
 public:
  FifoFeeder(const QString &path, QByteArray bytes)
      : m_path(QFile::encodeName(path)), m_bytes(std::move(bytes)) {
    m_made = ::mkfifo(m_path.constData(), 0600) == 0;
    if (m_made) m_writer = std::thread([this] { feed(); });
  }
  ~FifoFeeder() {
    if (!m_made) return;
    m_stop = true;
    // A reader end, so that a writer still waiting for one goes on and ends.
    const int reader = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK);
    m_writer.join();
    if (reader >= 0) ::close(reader);
    ::unlink(m_path.constData());
  }
  FifoFeeder(const FifoFeeder &) = delete;
  FifoFeeder &operator=(const FifoFeeder &) = delete;

  bool made() const { return m_made; }

 private:
  void feed() {
    // A reader gone early makes the write fail instead of ending the test.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    while (!m_stop) {
      const int fd = ::open(m_path.constData(), O_WRONLY);  // waits for a reader
      if (fd < 0) return;
      // A reader that holds the pipe without reading it never blocks the writer.
      ::fcntl(fd, F_SETFL, O_NONBLOCK);
      qsizetype done = 0;
      while (done < m_bytes.size()) {
        const ssize_t n = ::write(fd, m_bytes.constData() + done, size_t(m_bytes.size() - done));
        if (n <= 0) break;
        done += n;
      }
      ::close(fd);
    }
  }

  QByteArray m_path;
  QByteArray m_bytes;
  bool m_made = false;
  std::atomic<bool> m_stop = false;
  std::thread m_writer;
};
