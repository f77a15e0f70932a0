/*
 * Writes files whole or not at all. Bytes go to a hidden temporary in the target's own folder,
 * created exclusively and locked through a second descriptor. They are buffered, flushed, synced
 * and checked against the file's size, then the temporary is renamed onto the target (or linked
 * when the target must not be replaced). The lock tells a temporary still in use from a leftover,
 * so removeLeftovers deletes only unlocked ones. A writability check, a whole-file copy and an
 * append that undoes itself on failure are built on the same steps.
 */
#include "base/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <climits>
#include <cstdio>

#include "base/FileErrors.h"

namespace {

constexpr qsizetype kBufferSize = qsizetype(64) * 1024;

// ".Tesmar.ini.ondrevo-3k9x0a1b": the marker keeps other programs' hidden files out of reach.
const QString kMarker = QStringLiteral(".ondrevo-");
// 36^7 is below 2^40 and 36^8 above it, so 40 bits take at most eight base-36 digits; shorter
// numbers are zero-padded so that isTemporaryName can ask for exactly eight.
constexpr int kTailLength = 8;  // base 36 of 40 random bits, padded
// Only name collisions (EEXIST) use up attempts; any other error of open ends create at once.
constexpr int kCreateAttempts = 100;

QByteArray native(const QString &path) {
  return QFile::encodeName(path);
}

// The file a write to `path` lands in: the end of its chain of symbolic links.
QString resolvedTarget(const QString &path) {
  QFileInfo info(path);
  // Depth 40 bounds a loop of links; a path still a link after 40 steps is kept as given.
  // Resolving keeps the link itself: the rename replaces the file it points to.
  for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
  return info.isSymLink() ? path : info.filePath();
}

// Flushes the folder's entry of a renamed file; some file systems cannot, which is no failure.
void syncFolder(const QString &folder) {
  const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  [[maybe_unused]] const int synced = ::fsync(fd);  // the file itself is already on the disk
  ::close(fd);
}

QString randomTail() {
  // The mask keeps the low 40 bits of the 64 generated.
  const quint64 bits = QRandomGenerator::global()->generate64() & ((quint64(1) << 40) - 1);
  return QString::number(bits, 36).rightJustified(kTailLength, u'0');
}

// Takes the lock of a temporary file through a descriptor of its own, so that
// it outlives the descriptor the bytes go through; -1 with errno set on failure.
int lockFile(const QByteArray &path) {
  // O_NOFOLLOW: a symbolic link standing at a temporary's name is neither locked nor followed.
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return -1;
  // LOCK_NB makes a lock held elsewhere fail at once; removeLeftovers skips such files instead of
  // waiting for the writer.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // errno is saved across close, which may change it.
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

}  // namespace

namespace CheckedWriteTemporaries {

Created create(const QString &target) {
  const QFileInfo info(target);
  // The temporary sits in the target's folder, so the final rename stays within one file system;
  // "/home/u/Tesmar.ini" gives "/home/u/.Tesmar.ini" + marker + eight-character tail.
  const QString prefix = info.absolutePath() + QStringLiteral("/.") + info.fileName() + kMarker;
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    const QString path = prefix + randomTail();
    const QByteArray name = native(path);
    // 0666 under the umask, as any new file of the user.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      // O_EXCL refuses any existing name, a collision or a file placed there, and another tail is
      // tried.
      if (errno == EEXIST) continue;
      // An empty path is the failure signal; errno is left as open set it.
      return {};
    }
    const int lockFd = lockFile(name);
    if (lockFd < 0) {
      // A temporary that cannot be locked is removed, then errno restored from before close and
      // unlink.
      const int error = errno;
      ::close(fd);
      ::unlink(name.constData());
      errno = error;
      return {};
    }
    return {path, fd, lockFd};
  }
  // Every attempt met an existing name.
  errno = EEXIST;
  return {};
}

bool isTemporaryName(const QString &fileName) {
  // A leading dot, at least one character, the marker and exactly eight digits or lowercase
  // letters, as create and QString::number in base 36 make them.
  static const QRegularExpression pattern(QStringLiteral("^\\..+\\.ondrevo-[0-9a-z]{%1}$").arg(kTailLength));
  return pattern.match(fileName).hasMatch();
}

int removeLeftovers(const QString &folder) {
  int removed = 0;
  // The wildcard only narrows the listing; the pattern then decides.
  const QStringList names = QDir(folder).entryList({QStringLiteral(".*") + kMarker + u'*'},
                                                   QDir::Files | QDir::Hidden | QDir::System);
  for (const QString &name : names) {
    if (!isTemporaryName(name)) continue;
    const QByteArray path = native(QDir(folder).filePath(name));
    struct stat info {};
    // lstat: symbolic links and anything but regular files are skipped, not followed.
    if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    const int fd = lockFile(path);
    if (fd < 0) continue;  // a write at work holds it
    // The file is unlinked while this process holds its lock, so no writer can take it in between.
    if (::unlink(path.constData()) == 0) ++removed;
    ::close(fd);
  }
  return removed;
}

}  // namespace CheckedWriteTemporaries

// Empty when a write to path could succeed; otherwise the reason. The checks run from the cheapest
// to the trial file.
QString checkedWriteRefusal(const QString &path) {
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  // A path ending in a slash has no file name.
  if (file.fileName().isEmpty()) return FileErrors::reasonForErrno(EISDIR);
  if (!folder.exists()) return FileErrors::reasonForErrno(ENOENT);
  if (!folder.isDir()) return FileErrors::reasonForErrno(ENOTDIR);
  const QByteArray temporaryName = native(u'.' + file.fileName() + kMarker + randomTail());
  // The temporary's name is longer than the target's by a dot, the 9-character marker and the
  // 8-character tail, so with a NAME_MAX of 255 the target's encoded name may have at most 237
  // bytes.
  if (temporaryName.size() > NAME_MAX) return FileErrors::reasonForErrno(ENAMETOOLONG);
  struct stat info {};
  // stat follows links; a target that does not exist yet passes.
  if (::stat(native(file.absoluteFilePath()).constData(), &info) == 0 && !S_ISREG(info.st_mode))
    return S_ISDIR(info.st_mode) ? FileErrors::reasonForErrno(EISDIR) : FileErrors::notARegularFile();
  // The folder's permissions do not tell it all (read-only mounts, /proc): a
  // temporary file is made and dropped.
  const CheckedWriteTemporaries::Created trial = CheckedWriteTemporaries::create(file.absoluteFilePath());
  if (trial.path.isEmpty()) return FileErrors::reasonForErrno(errno);
  ::unlink(native(trial.path).constData());
  ::close(trial.fd);
  ::close(trial.lockFd);
  return {};
}

// The link chain is resolved once, here; every later step works on the resolved path.
AtomicFile::AtomicFile(const QString &path, Existing existing)
    : m_target(resolvedTarget(path)), m_existing(existing) {}

AtomicFile::~AtomicFile() {
  discard();
}

// Any earlier temporary is dropped and the reason and count reset, so an object can be opened
// again after a failure.
bool AtomicFile::open() {
  discard();
  m_reason.clear();
  m_written = 0;
  const CheckedWriteTemporaries::Created created = CheckedWriteTemporaries::create(m_target);
  if (created.path.isEmpty()) return failWithErrno(errno);
  m_temporary = created.path;
  m_fd = created.fd;
  m_lockFd = created.lockFd;
  struct stat old {};
  // The existing target's mode bits, setuid, setgid and sticky included, carry over; a failing
  // fchmod leaves the umask's mode.
  if (::stat(native(m_target).constData(), &old) == 0 && S_ISREG(old.st_mode)) {
    [[maybe_unused]] const int kept = ::fchmod(m_fd, old.st_mode & 07777);  // the umask's mode otherwise
  }
  return true;
}

bool AtomicFile::write(QByteArrayView bytes) {
  if (m_fd < 0) return false;
  m_buffer.append(bytes);
  // Bytes wait in memory until 64 KiB gather; false comes only from a failed flush, after which
  // the descriptor is closed and later writes return false too.
  return m_buffer.size() < kBufferSize || flushBuffer();
}

qint64 AtomicFile::writeToDisk(int fd, const char *data, qint64 size) {
  return ::write(fd, data, size_t(size));
}

bool AtomicFile::flushBuffer() {
  qsizetype done = 0;
  while (done < m_buffer.size()) {
    const qint64 n = writeToDisk(m_fd, m_buffer.constData() + done, m_buffer.size() - done);
    // An interrupted write is tried again without counting as progress.
    if (n < 0 && errno == EINTR) continue;
    // No progress without an error counts as a full disk.
    if (n <= 0) return failWithErrno(n < 0 ? errno : ENOSPC);
    done += qsizetype(n);
    // Bytes really written; commit compares them with the file's size on disk.
    m_written += n;
  }
  m_buffer.clear();
  return true;
}

bool AtomicFile::commit() {
  if (m_fd < 0) return false;
  if (!flushBuffer()) return false;
  // The content reaches the disk before any name points to it.
  if (::fsync(m_fd) != 0) return failWithErrno(errno);
  struct stat written {};
  if (::fstat(m_fd, &written) != 0) return failWithErrno(errno);
  if (written.st_size != m_written) return fail(FileErrors::incompleteWrite());
  const int fd = m_fd;
  // The descriptor is cleared before close, so no later discard closes it again whatever close
  // returns.
  m_fd = -1;
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(native(m_temporary).constData());
    return failWithErrno(error);
  }
  return putInPlace();
}

bool AtomicFile::putInPlace() {
  const QByteArray from = native(m_temporary);
  const QByteArray to = native(m_target);
  int result = 0;
  if (m_existing == Existing::Replace) {
    result = ::rename(from.constData(), to.constData());
  } else {
    // RENAME_NOREPLACE fails with EEXIST when the target exists, keeping it as it was.
    result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    // File systems without the flag: a hard link refuses an existing name as well.
    if (result != 0 && (errno == EINVAL || errno == ENOSYS))
      result = ::link(from.constData(), to.constData());
  }
  // errno of the rename or link, taken before unlink and releaseLock can change it.
  const int error = errno;
  ::unlink(from.constData());  // after a link; a no-op after a rename
  // The lock goes only once the temporary's name is gone, so a live write never shows an unlocked
  // temporary to removeLeftovers.
  releaseLock();
  if (result != 0) return failWithErrno(error);
  // The folder is synced only after a successful placement.
  syncFolder(QFileInfo(m_target).absolutePath());
  return true;
}

void AtomicFile::releaseLock() {
  if (m_lockFd < 0) return;
  ::close(m_lockFd);
  m_lockFd = -1;
}

// While the lock is held the temporary is still this object's and is removed; after putInPlace the
// lock is gone, so the destructor leaves the placed file alone.
void AtomicFile::discard() {
  m_buffer.clear();
  if (m_fd >= 0) {
    ::close(m_fd);
    m_fd = -1;
  }
  if (m_lockFd < 0) return;
  ::unlink(native(m_temporary).constData());
  releaseLock();
}

// Every failure ends here: the reason is kept and no temporary remains.
bool AtomicFile::fail(const QString &reason) {
  m_reason = reason;
  discard();
  return false;
}

bool AtomicFile::failWithErrno(int errorNumber) {
  return fail(FileErrors::reasonForErrno(errorNumber));
}

FileWrite writeFileAtomically(const QString &path, const QByteArray &bytes) {
  AtomicFile file(path);
  // The chain stops at the first failing step; its reason is the file's.
  if (file.open() && file.write(bytes) && file.commit()) return {true, {}};
  return {false, file.reason()};
}

FileWrite copyFileAtomically(const QString &source, const QString &target, AtomicFile::Existing existing) {
  // O_NONBLOCK keeps the open from waiting on a FIFO; such sources are then refused as not
  // regular.
  const int in = ::open(native(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (in < 0) return {false, FileErrors::reasonForErrno(errno)};
  struct stat info {};
  FileWrite result;
  AtomicFile file(target, existing);
  if (::fstat(in, &info) != 0) {
    result.reason = FileErrors::reasonForErrno(errno);
  } else if (!S_ISREG(info.st_mode)) {
    result.reason = FileErrors::notARegularFile();
  } else if (file.open()) {
    // A full chunk is as large as the buffer, so each full chunk written is flushed at once.
    QByteArray chunk(kBufferSize, Qt::Uninitialized);
    for (;;) {
      const ssize_t n = ::read(in, chunk.data(), size_t(chunk.size()));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.reason = FileErrors::reasonForErrno(errno);
        break;
      }
      // End of the source: everything read is committed.
      if (n == 0) {
        result.ok = file.commit();
        break;
      }
      if (!file.write(QByteArrayView(chunk.constData(), qsizetype(n)))) break;
    }
  }
  ::close(in);
  // A read or fstat reason already set wins; otherwise the failing AtomicFile gives its own.
  if (!result.ok && result.reason.isEmpty()) result.reason = file.reason();
  return result;
}

FileWrite appendToFile(const QString &path, QByteArrayView bytes) {
  const QByteArray name = native(path);
  bool created = false;
  // O_NONBLOCK: a pipe without a reader is refused instead of waited for.
  int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  // Only a missing file is created, exclusively; created marks it for removal if the append fails.
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    created = fd >= 0;
  }
  if (fd < 0) return {false, FileErrors::reasonForErrno(errno)};
  struct stat info {};
  // Pipes, devices and other non-regular files are refused.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const QString reason =
        S_ISREG(info.st_mode) ? FileErrors::reasonForErrno(errno) : FileErrors::notARegularFile();
    ::close(fd);
    return {false, reason};
  }
  // The size before the append serves both the final check and the rollback.
  const off_t before = info.st_size;
  QString reason;
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as an incomplete write.
    if (n <= 0) {
      reason = n < 0 ? FileErrors::reasonForErrno(errno) : FileErrors::incompleteWrite();
      break;
    }
    done += n;
  }
  if (reason.isEmpty() && ::fsync(fd) != 0) reason = FileErrors::reasonForErrno(errno);
  // The size must grow by exactly the bytes given: a 100-byte file appended with 20 bytes must be
  // 120 bytes long.
  if (reason.isEmpty() && (::fstat(fd, &info) != 0 || info.st_size != before + off_t(bytes.size())))
    reason = FileErrors::incompleteWrite();
  if (!reason.isEmpty()) {
    // Back to what it was: no part of the bytes stays, nor a file made here.
    if (created) {
      ::unlink(name.constData());
    } else if (::ftruncate(fd, before) == 0) {
      ::fsync(fd);
    }
  }
  ::close(fd);
  // True with an empty reason on success; false with the first reason met otherwise.
  return {reason.isEmpty(), reason};
}
