/*
 * The PDF engine writes to a temporary file that reserve() creates beside the target and keeps
 * locked. commit() then forces that file to disk, checks its trailer, gives it the target's
 * permissions and renames it over the target. Every failure path goes through fail(), which
 * records a French message naming the target and removes the temporary file and its lock. The
 * destructor does the same for a file never committed.
 */
#include "qtdevice/PdfFileCommit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "base/AtomicFile.h"
#include "base/FileErrors.h"

namespace {

// Flushes a file's data to the disk; the errno of a failure, or 0.
int syncToDisk(const QString &path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int synced = ::fsync(fd) == 0 ? 0 : errno;
  const int closed = ::close(fd) == 0 ? 0 : errno;
  // A failed fsync is reported ahead of a failed close, because it is the failure that leaves the
  // data's place on disk in doubt.
  return synced != 0 ? synced : closed;
}

// The permissions a new file gets from the process's umask, as the PDF engine
// gave them when it wrote the target itself.
QFileDevice::Permissions newFilePermissions() {
  // The umask can only be read by setting it, so it is set to zero and restored at once. With a
  // umask of 022 the mode is 0644: owner read and write, group and others read.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const mode_t mode = 0666 & ~mask;
  QFileDevice::Permissions p;
  if (mode & S_IRUSR) p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
  if (mode & S_IWUSR) p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
  if (mode & S_IRGRP) p |= QFileDevice::ReadGroup;
  if (mode & S_IWGRP) p |= QFileDevice::WriteGroup;
  if (mode & S_IROTH) p |= QFileDevice::ReadOther;
  if (mode & S_IWOTH) p |= QFileDevice::WriteOther;
  return p;
}

}  // namespace

bool isWholePdfFile(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const qint64 size = file.size();
  constexpr qint64 kTailLength = 64;  // "startxref", the offset and "%%EOF" with room to spare
  // A file shorter than 64 bytes is read from its start.
  if (!file.seek(qMax<qint64>(0, size - kTailLength))) return false;
  QByteArray tail = file.read(kTailLength);
  while (tail.endsWith('\n') || tail.endsWith('\r')) tail.chop(1);
  if (!tail.endsWith("%%EOF")) return false;
  const qsizetype keyword = tail.lastIndexOf("startxref");
  if (keyword < 0) return false;
  // The offset lies between the nine letters of "startxref" and the five of "%%EOF". For a tail
  // ending "startxref\n1234\n%%EOF" this yields "1234".
  const QByteArray number = tail.mid(keyword + 9, tail.size() - 5 - keyword - 9).trimmed();
  bool ok = false;
  const qint64 table = number.toLongLong(&ok);
  // An offset outside the file cannot point at a table.
  if (!ok || table < 0 || table >= size) return false;
  return file.seek(table) && file.read(4) == "xref";
}

PdfFileCommit::PdfFileCommit(QString target) : m_target(std::move(target)) {}

PdfFileCommit::~PdfFileCommit() {
  removeTemporary();
}

void PdfFileCommit::removeTemporary() {
  if (!m_temporary.isEmpty()) QFile::remove(m_temporary);
  m_temporary.clear();
  if (m_lockFd >= 0) ::close(m_lockFd);
  m_lockFd = -1;
}

bool PdfFileCommit::fail(const QString &what, const QString &reason) {
  m_error = what.arg(QDir::toNativeSeparators(m_target), reason);
  removeTemporary();
  return false;
}

bool PdfFileCommit::reserve() {
  removeTemporary();
  const CheckedWriteTemporaries::Created created = CheckedWriteTemporaries::create(m_target);
  if (created.path.isEmpty()) {
    return fail(tr("Le fichier PDF « %1 » ne peut pas être écrit : aucun fichier ne peut être créé "
                   "dans son dossier (%2)."),
                FileErrors::reasonForErrno(errno));
  }
  ::close(created.fd);  // the PDF engine opens the file by its name
  m_temporary = created.path;
  m_lockFd = created.lockFd;
  return true;
}

bool PdfFileCommit::commit() {
  const QString notWhole = tr("Le fichier PDF « %1 » n'a pas été écrit entièrement : %2.");
  // Calling commit() without a successful reserve() fails as a missing file.
  if (m_temporary.isEmpty()) return fail(notWhole, FileErrors::reasonForErrno(ENOENT));
  if (const int error = syncToDisk(m_temporary)) return fail(notWhole, FileErrors::reasonForErrno(error));
  if (!isWholePdfFile(m_temporary)) {
    return fail(notWhole, tr("le fichier obtenu est tronqué ; vérifiez la place libre sur le disque"));
  }
  const QFileInfo target(m_target);
  // An existing target keeps its permissions through the replacement, and a new one gets what the
  // umask gives.
  const QFileDevice::Permissions permissions =
      target.isFile() ? QFile::permissions(m_target) : newFilePermissions();
  QFile::setPermissions(m_temporary, permissions);
  // The temporary file and the target share a folder, so the rename replaces the target in one
  // step.
  if (std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData()) != 0) {
    return fail(tr("Le fichier PDF « %1 » ne peut pas être mis en place : %2."),
                FileErrors::reasonForErrno(errno));
  }
  // The path is cleared first so removeTemporary() does not delete the file, now at the target's
  // name; only the lock is released.
  m_temporary.clear();
  removeTemporary();  // frees the lock
  return true;
}
