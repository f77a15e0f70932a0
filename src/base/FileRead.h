#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <functional>
#include <memory>

// The one way the program reads a file it was given (settings, journals,
// exported sources): only a regular file, symbolic links followed, never more
// than a size limit; journals, of any size, are opened to be read in pieces. A pipe, a device or a folder is
// refused at once instead of hanging the program or filling its memory.
struct [[nodiscard]] FileRead {
  enum class Status {
    Read,     // bytes holds the whole file
    Missing,  // no such file: the caller's default applies
    Refused,  // not a regular file, too large or unreadable: reason says why
  };
  static constexpr qint64 SizeLimit = qint64(16) * 1024 * 1024;

  Status status = Status::Missing;
  QByteArray bytes;
  QString reason;  // French, for Refused

  bool ok() const { return status == Status::Read; }
};

// Reads the whole of a regular file of at most `limit` bytes.
FileRead readRegularFile(const QString &path, qint64 limit = FileRead::SizeLimit);

// A regular file of any size opened for reading in pieces (journals), with the
// same checks as readRegularFile() but no size limit: nothing is read yet.
struct [[nodiscard]] FileOpen {
  FileRead::Status status = FileRead::Status::Missing;  // Read: file is open
  std::unique_ptr<QFile> file;
  QString reason;  // French, for Refused

  bool ok() const { return status == FileRead::Status::Read; }
};

FileOpen openRegularFile(const QString &path);
// Reads a regular file of at most `limit` bytes piece by piece, handing each
// piece to `take` in order, and stops early when `take` returns false: the
// file is never held whole. Read once every piece was taken (bytes stays
// empty); the refusals are readRegularFile()'s.
FileRead readRegularFileInPieces(const QString &path, qint64 limit,
                                 const std::function<bool(QByteArrayView)> &take);
