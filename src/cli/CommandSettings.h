#pragma once

#include <QString>
#include <QStringList>

#include "formats/FormatLayouts.h"
#include "settings/AppSettings.h"

// The user's settings and format layouts, as the window program reads them at start.
struct UserSettings {
  AppSettings settings;
  FormatLayouts layouts;
  QString userFolder;
};

// arguments: the whole command line; its first one names the program when
// no application object tells where the program is.
UserSettings userSettings(const QStringList &arguments);
