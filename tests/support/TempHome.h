#pragma once

#include <QTemporaryDir>

#include "base/Folders.h"

// A private home for one test: user, common, install and desktop folders in a
// temporary directory, never the real home folder.
class TempHome {
 public:
  TempHome();
  Folders folders() const { return m_folders; }
  QString path() const { return m_dir.path(); }
  // Writes bytes to a file, creating its folder.
  static void writeFile(const QString &path, const QByteArray &bytes);
  static QByteArray readFile(const QString &path);

 private:
  QTemporaryDir m_dir;
  Folders m_folders;
};
