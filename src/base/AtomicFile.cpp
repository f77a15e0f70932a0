#include "base/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>

#include "base/FileErrors.h"

namespace {

constexpr qsizetype kBufferSize = qsizetype(64) * 1024;

QByteArray native(const QString &path) {
  return QFile::encodeName(path);
}

// The file a write to `path` lands in: the end of its chain of symbolic links.
QString resolvedTarget(const QString &path) {
  QFileInfo info(path);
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

}  // namespace

AtomicFile::AtomicFile(const QString &path, Existing existing)
    : m_target(resolvedTarget(path)), m_existing(existing) {}

AtomicFile::~AtomicFile() {
  discard();
}

bool AtomicFile::open() {
  discard();
  m_reason.clear();
  m_written = 0;
  const QFileInfo target(m_target);
  const QString prefix = target.absolutePath() + QStringLiteral("/.") + target.fileName() + u'.';
  for (int attempt = 0; attempt < 100; ++attempt) {
    m_temporary = prefix + QString::number(QRandomGenerator::global()->generate(), 36);
    // 0666 under the umask, as any new file of the user.
    m_fd = ::open(native(m_temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_fd >= 0) break;
    if (errno != EEXIST) return failWithErrno(errno);
  }
  if (m_fd < 0) return failWithErrno(EEXIST);
  struct stat old {};
  if (::stat(native(m_target).constData(), &old) == 0 && S_ISREG(old.st_mode)) {
    [[maybe_unused]] const int kept = ::fchmod(m_fd, old.st_mode & 07777);  // the umask's mode otherwise
  }
  return true;
}

bool AtomicFile::write(QByteArrayView bytes) {
  if (m_fd < 0) return false;
  m_buffer.append(bytes);
  return m_buffer.size() < kBufferSize || flushBuffer();
}

qint64 AtomicFile::writeToDisk(int fd, const char *data, qint64 size) {
  return ::write(fd, data, size_t(size));
}

bool AtomicFile::flushBuffer() {
  qsizetype done = 0;
  while (done < m_buffer.size()) {
    const qint64 n = writeToDisk(m_fd, m_buffer.constData() + done, m_buffer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // No progress without an error counts as a full disk.
    if (n <= 0) return failWithErrno(n < 0 ? errno : ENOSPC);
    done += qsizetype(n);
    m_written += n;
  }
  m_buffer.clear();
  return true;
}

bool AtomicFile::commit() {
  if (m_fd < 0) return false;
  if (!flushBuffer()) return false;
  if (::fsync(m_fd) != 0) return failWithErrno(errno);
  struct stat written {};
  if (::fstat(m_fd, &written) != 0) return failWithErrno(errno);
  if (written.st_size != m_written) return fail(FileErrors::incompleteWrite());
  const int fd = m_fd;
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
    result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    // File systems without the flag: a hard link refuses an existing name as well.
    if (result != 0 && (errno == EINVAL || errno == ENOSYS))
      result = ::link(from.constData(), to.constData());
  }
  const int error = errno;
  ::unlink(from.constData());  // after a link; a no-op after a rename
  if (result != 0) return failWithErrno(error);
  syncFolder(QFileInfo(m_target).absolutePath());
  return true;
}

void AtomicFile::discard() {
  m_buffer.clear();
  if (m_fd < 0) return;
  ::close(m_fd);
  m_fd = -1;
  ::unlink(native(m_temporary).constData());
}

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
  if (file.open() && file.write(bytes) && file.commit()) return {true, {}};
  return {false, file.reason()};
}

FileWrite copyFileAtomically(const QString &source, const QString &target, AtomicFile::Existing existing) {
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
    QByteArray chunk(kBufferSize, Qt::Uninitialized);
    for (;;) {
      const ssize_t n = ::read(in, chunk.data(), size_t(chunk.size()));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.reason = FileErrors::reasonForErrno(errno);
        break;
      }
      if (n == 0) {
        result.ok = file.commit();
        break;
      }
      if (!file.write(QByteArrayView(chunk.constData(), qsizetype(n)))) break;
    }
  }
  ::close(in);
  if (!result.ok && result.reason.isEmpty()) result.reason = file.reason();
  return result;
}
