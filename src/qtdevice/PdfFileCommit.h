#pragma once

#include <QCoreApplication>
#include <QString>

// A PDF file written under a temporary name beside its target (a checked
// write's temporary file, locked while it lives), checked whole,
// then moved onto the target in one rename. Qt's PDF engine reports no write
// errors, so a full disk or a size limit shows only in the file it leaves:
// the check reads it back from the disk. On any failure the target stays as
// it was and the temporary file is removed.
class PdfFileCommit {
  Q_DECLARE_TR_FUNCTIONS(PdfFileCommit)

 public:
  explicit PdfFileCommit(QString target);
  ~PdfFileCommit();
  PdfFileCommit(const PdfFileCommit &) = delete;
  PdfFileCommit &operator=(const PdfFileCommit &) = delete;

  // Creates the empty temporary file in the target's folder.
  [[nodiscard]] bool reserve();
  QString temporaryPath() const { return m_temporary; }
  // Checks the temporary file and renames it onto the target.
  [[nodiscard]] bool commit();
  // French, naming the target.
  QString errorText() const { return m_error; }

 private:
  bool fail(const QString &what, const QString &reason);
  void removeTemporary();

  QString m_target;
  QString m_temporary;
  int m_lockFd = -1;  // the temporary file's lock, held while it lives
  QString m_error;
};

// Whether a file holds a whole PDF as written: it ends with the trailer,
// "startxref", the offset of the cross-reference table and "%%EOF", and that
// table is where the trailer says. A file cut short misses one or the other.
bool isWholePdfFile(const QString &path);
