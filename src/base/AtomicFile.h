#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The outcome of a whole-file write; reason is French and empty on success.
struct [[nodiscard]] FileWrite {
  bool ok = false;
  QString reason;
};

// A file written so that it ends up either complete or untouched.
//
// The bytes go to a new file beside the target (symbolic links resolved, as
// an editor would), through a buffer whose every flush is checked. commit()
// writes what is left, forces the data to the disk (fsync), compares the
// file's size with the bytes written and only then renames the new file over
// the target. Any failure on the way removes the new file, leaves the target
// as it was and keeps a French reason (reason()). A file never committed is
// discarded by the destructor. A new file gets the permissions of the file it
// replaces, or the usual ones under the user's umask.
//
//   AtomicFile file(path);
//   if (!file.open() || !file.write(bytes) || !file.commit()) show(file.reason());
class AtomicFile {
 public:
  // What commit() does when the target exists by then.
  enum class Existing {
    Replace,  // replaces it
    Keep,     // fails with "le fichier existe déjà" and leaves it alone
  };

  explicit AtomicFile(const QString &path, Existing existing = Existing::Replace);
  virtual ~AtomicFile();
  AtomicFile(const AtomicFile &) = delete;
  AtomicFile &operator=(const AtomicFile &) = delete;

  // Creates the new file beside the target.
  [[nodiscard]] bool open();
  // Buffers bytes; false once any write has failed (later writes do nothing).
  bool write(QByteArrayView bytes);
  // Checks every byte on the disk, then puts the file in place.
  [[nodiscard]] bool commit();
  // Drops the new file; the target stays as it was.
  void discard();

  QString reason() const { return m_reason; }
  // The file that commit() replaces, symbolic links resolved.
  QString targetPath() const { return m_target; }

 protected:
  // One raw write to the new file: the bytes written, or -1 with errno set.
  // Tests override it to stand for a failing disk.
  virtual qint64 writeToDisk(int fd, const char *data, qint64 size);

 private:
  bool flushBuffer();
  bool fail(const QString &reason);
  bool failWithErrno(int errorNumber);
  bool putInPlace();
  void releaseLock();

  QString m_target;
  QString m_temporary;
  Existing m_existing;
  int m_fd = -1;
  int m_lockFd = -1;  // holds the temporary file's lock until it is in place or gone
  QByteArray m_buffer;
  qint64 m_written = 0;
  QString m_reason;
};

// The temporary files of the checked writes (AtomicFile, the PDF files): "."
// + the target's name + ".ondrevo-" + a random tail, beside the target. The
// write that made one holds a lock on it while it lives, so that a file with
// no lock is the leftover of a write that was killed.
namespace CheckedWriteTemporaries {

// A new temporary file for target, created exclusively and locked: its path,
// a descriptor open for writing, and one holding the lock (closing it frees
// the file); or an empty path and -1 with errno set.
struct Created {
  QString path;
  int fd = -1;
  int lockFd = -1;
};
Created create(const QString &target);
// Whether a file name has the pattern of these temporary files.
bool isTemporaryName(const QString &fileName);
// Removes the leftovers in a folder: its files with that pattern that no
// write holds. The number removed.
int removeLeftovers(const QString &folder);

}  // namespace CheckedWriteTemporaries

// Why no checked write can make a file at path, in French; empty when one
// can: the folder must exist and take new files, the name must leave room
// for the temporary file's, and an existing target must be a regular file.
QString checkedWriteRefusal(const QString &path);

// Replaces (or creates) a file with bytes, through AtomicFile.
FileWrite writeFileAtomically(const QString &path, const QByteArray &bytes);
// Adds bytes at the end of a regular file (created when absent) without
// reading it: the bytes are forced to the disk and the new size checked. On
// any failure the file is cut back to its old size (one made here is
// removed), so that it holds either all of the bytes or none of them.
FileWrite appendToFile(const QString &path, QByteArrayView bytes);
// Copies a regular file through AtomicFile; the source is streamed, never held whole.
FileWrite copyFileAtomically(const QString &source, const QString &target,
                             AtomicFile::Existing existing = AtomicFile::Existing::Replace);
