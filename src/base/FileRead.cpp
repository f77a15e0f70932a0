#include "base/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "base/FileErrors.h"

namespace {

FileRead refused(const QString &reason) {
  return {FileRead::Status::Refused, {}, reason};
}

// Reads up to limit + 1 bytes, so that a file grown since fstat is still caught.
bool readAllFrom(int fd, qint64 limit, QByteArray *out, int *errorNumber) {
  constexpr qint64 kChunk = qint64(64) * 1024;
  for (;;) {
    const qint64 room = limit + 1 - out->size();
    if (room <= 0) return true;
    const qsizetype at = out->size();
    out->resize(at + qsizetype(std::min(room, kChunk)));
    const ssize_t n = ::read(fd, out->data() + at, size_t(out->size() - at));
    if (n < 0 && errno == EINTR) {
      out->resize(at);
      continue;
    }
    out->resize(at + (n > 0 ? qsizetype(n) : 0));
    if (n < 0) {
      *errorNumber = errno;
      return false;
    }
    if (n == 0) return true;
  }
}

// O_NONBLOCK: opening a pipe without a writer must not wait for one.
int openGuarded(const QString &path) {
  return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

}  // namespace

FileRead readRegularFile(const QString &path, qint64 limit) {
  const int fd = openGuarded(path);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) return {};
    return refused(FileErrors::reasonForErrno(error));
  }
  struct stat info {};
  FileRead result;
  int error = 0;
  if (::fstat(fd, &info) != 0) {
    result = refused(FileErrors::reasonForErrno(errno));
  } else if (!S_ISREG(info.st_mode)) {
    result = refused(FileErrors::notARegularFile());
  } else if (info.st_size <= limit && !readAllFrom(fd, limit, &result.bytes, &error)) {
    result = refused(FileErrors::reasonForErrno(error));
  } else if (info.st_size > limit || result.bytes.size() > limit) {  // grown since fstat, too
    result = refused(FileErrors::largerThan(limit));
  } else {
    result.status = FileRead::Status::Read;
  }
  ::close(fd);
  return result;
}

FileOpen openRegularFile(const QString &path) {
  const int fd = openGuarded(path);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) return {};
    return {FileRead::Status::Refused, nullptr, FileErrors::reasonForErrno(error)};
  }
  struct stat info {};
  QString reason;
  if (::fstat(fd, &info) != 0) {
    reason = FileErrors::reasonForErrno(errno);
  } else if (!S_ISREG(info.st_mode)) {
    reason = FileErrors::notARegularFile();
  }
  if (!reason.isEmpty()) {
    ::close(fd);
    return {FileRead::Status::Refused, nullptr, reason};
  }
  auto file = std::make_unique<QFile>();
  if (!file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return {FileRead::Status::Refused, nullptr, FileErrors::reasonForErrno(EIO)};
  }
  return {FileRead::Status::Read, std::move(file), {}};
}
