/*
 * Finds the settings file through Folders built from the environment, reads the layouts and all
 * settings from it, and returns the user folder with them.
 */
#include "cli/CommandSettings.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "base/Folders.h"
#include "settings/SettingsStore.h"

UserSettings userSettings(const QStringList &arguments) {
  // Without an application object, the folder comes from argv[0]: "./bin/ondrevo-cli" gives the
  // absolute path of ./bin.
  const QString applicationDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                              : QFileInfo(arguments.value(0)).absolutePath();
  const Folders folders = Folders::fromEnvironment(applicationDir);
  const SettingsStore store(folders.settingsFile());
  UserSettings user;
  user.layouts.read(store);
  user.settings.readAll(store);
  user.userFolder = folders.user;
  return user;
}
