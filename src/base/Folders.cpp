/*
 * Works out the program's folders from the XDG variables, the home folder and the executable's
 * location; desktopOrUser may create folders.
 */
#include "base/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString commonFolderFor(const QString &install) {
  QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
  // An unset or empty XDG_DATA_DIRS falls back to the default list, and empty entries, as in
  // "a::b", are skipped.
  if (dirs.isEmpty()) dirs = QStringLiteral("/usr/local/share:/usr/share");
  const QString suffix = QStringLiteral("/Mervane/Ondrevo");
  for (const QString &dir : dirs.split(u':', Qt::SkipEmptyParts)) {
    if (QFileInfo(dir + suffix).isDir()) return QDir::cleanPath(dir + suffix);
  }
  // Beside the resources: an install to another prefix, or the build tree.
  return QDir::cleanPath(install + QStringLiteral("/..") + suffix);
}

}  // namespace

Folders Folders::fromEnvironment(const QString &applicationDir) {
  Folders f;
  // An executable in /opt/x/bin gives install /opt/x/share/ondrevo once cleanPath removes the
  // "..".
  f.install = QDir::cleanPath(applicationDir + QStringLiteral("/../share/ondrevo"));
  QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  if (dataHome.isEmpty()) dataHome = QDir::homePath() + QStringLiteral("/.local/share");
  f.user = QDir::cleanPath(dataHome + QStringLiteral("/Ondrevo"));
  f.common = commonFolderFor(f.install);
  f.desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (f.desktop.isEmpty()) f.desktop = QDir::homePath();
  f.temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
  return f;
}

QString Folders::desktopOrUser() const {
  // The desktop is tried first; mkpath also succeeds on an existing folder, so the first usable
  // one is returned.
  for (const QString &folder : {desktop, user}) {
    if (!folder.isEmpty() && QDir().mkpath(folder)) return folder;
  }
  return {};
}
