#pragma once

#include <QString>
#include <QStringList>

// Opening documents and folders with the desktop's programs, starting programs.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual bool openDocument(const QString &path) = 0;
  virtual bool openFolder(const QString &path) = 0;
  virtual bool startProgram(const QString &program, const QStringList &arguments = {}) = 0;
};
