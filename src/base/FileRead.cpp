/*
 * Reads given files through POSIX calls, checking kind and size before any byte is read.
 * openWithin opens without blocking and checks the descriptor with fstat. readRegularFile then
 * reads the file whole, readRegularFileInPieces hands fixed pieces to a callback, and
 * openRegularFile wraps the descriptor in a QFile. Both readers count bytes again, since the file
 * may grow after fstat.
 */
#include "base/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <limits>

#include "base/FileErrors.h"

namespace {

FileRead refused(const QString &reason) {
  return {FileRead::Status::Refused, {}, reason};
}

// Reads up to limit + 1 bytes, so that a file grown since fstat is still caught.
bool readAllFrom(int fd, qint64 limit, QByteArray *out, int *errorNumber) {
  constexpr qint64 kChunk = qint64(64) * 1024;
  for (;;) {
    // Each pass grows the buffer by at most 64 KiB and trims it back to what read returned; with
    // limit 16 MiB the loop stops at 16 MiB + 1 bytes, enough to tell an overflow.
    const qint64 room = limit + 1 - out->size();
    if (room <= 0) return true;
    const qsizetype at = out->size();
    out->resize(at + qsizetype(std::min(room, kChunk)));
    const ssize_t n = ::read(fd, out->data() + at, size_t(out->size() - at));
    // EINTR is not a failure: the grown part is dropped and the read retried.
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

}  // namespace

namespace {

// Opens a regular file of at most `limit` bytes as it stands; -1 with the
// outcome otherwise.
int openWithin(const QString &path, qint64 limit, FileRead &outcome) {
  // O_NONBLOCK: opening a pipe without a writer must not wait for one.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    // A missing file is not an error: the default FileRead, with status Missing, lets the caller
    // apply its default.
    outcome = error == ENOENT ? FileRead{} : refused(FileErrors::reasonForErrno(error));
    return -1;
  }
  struct stat info {};
  // fstat on the open descriptor checks the very file that was opened, not whatever the path names
  // later.
  if (::fstat(fd, &info) != 0) {
    outcome = refused(FileErrors::reasonForErrno(errno));
  } else if (!S_ISREG(info.st_mode)) {
    outcome = refused(FileErrors::notARegularFile());
  } else if (info.st_size > limit) {
    outcome = refused(FileErrors::largerThan(limit));
  } else {
    return fd;
  }
  ::close(fd);
  return -1;
}

}  // namespace

FileRead readRegularFile(const QString &path, qint64 limit) {
  FileRead result;
  const int fd = openWithin(path, limit, result);
  if (fd < 0) return result;
  int error = 0;
  if (!readAllFrom(fd, limit, &result.bytes, &error)) {
    result = refused(FileErrors::reasonForErrno(error));
  } else if (result.bytes.size() > limit) {  // grown since fstat
    result = refused(FileErrors::largerThan(limit));
  } else {
    result.status = FileRead::Status::Read;
  }
  ::close(fd);
  return result;
}

FileRead readRegularFileInPieces(const QString &path, qint64 limit,
                                 const std::function<bool(QByteArrayView)> &take) {
  FileRead result;
  const int fd = openWithin(path, limit, result);
  if (fd < 0) return result;
  constexpr qsizetype kPiece = qsizetype(16) * 1024;
  QByteArray piece(kPiece, Qt::Uninitialized);
  qint64 total = 0;
  result.status = FileRead::Status::Read;
  for (;;) {
    const ssize_t n = ::read(fd, piece.data(), size_t(kPiece));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result = refused(FileErrors::reasonForErrno(errno));
      break;
    }
    if (n == 0) break;
    total += n;
    // Counted before take sees the piece, so the callback never gets bytes past the limit, though
    // earlier pieces were already handed on.
    if (total > limit) {  // grown since fstat
      result = refused(FileErrors::largerThan(limit));
      break;
    }
    // A false from take ends the read early with status still Read.
    if (!take(QByteArrayView(piece.constData(), qsizetype(n)))) break;
  }
  ::close(fd);
  return result;
}

FileOpen openRegularFile(const QString &path) {
  FileRead outcome;
  // The largest qint64 as limit lets any regular file pass the size check; only existence and kind
  // are checked.
  const int fd = openWithin(path, std::numeric_limits<qint64>::max(), outcome);
  if (fd < 0) return {outcome.status, nullptr, outcome.reason};
  auto file = std::make_unique<QFile>();
  // With AutoCloseHandle the QFile owns fd once open succeeds, so fd is closed by hand only on
  // failure.
  if (!file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return {FileRead::Status::Refused, nullptr, FileErrors::reasonForErrno(EIO)};
  }
  return {FileRead::Status::Read, std::move(file), {}};
}
