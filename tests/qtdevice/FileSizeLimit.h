#pragma once

#include <sys/resource.h>

#include <csignal>

// A full disk without root: past a size limit, a write fails with EFBIG,
// SIGXFSZ being ignored instead of ending the process.
namespace FileSizeLimit {

// For a child process, between fork and exec: the limit for good.
inline void applyForGood(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// In this process while it lives; only the soft limit moves, so it comes back.
class Scoped {
 public:
  explicit Scoped(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_previous);
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_previous;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~Scoped() {
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
  }
  Scoped(const Scoped &) = delete;
  Scoped &operator=(const Scoped &) = delete;

 private:
  rlimit m_previous{};
  void (*m_previousHandler)(int) = nullptr;
};

}  // namespace FileSizeLimit
