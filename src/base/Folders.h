#pragma once

#include <QString>

// The program's folders: where its resources are installed, the user's own
// folder with the settings and journals, and the all-users folder holding the
// first-run files.
struct Folders {
  QString install;  // holds Data/, Wav/, Html/
  QString user;     // $XDG_DATA_HOME/Ondrevo
  QString common;   // first existing <dir>/Mervane/Ondrevo of $XDG_DATA_DIRS
  QString desktop;
  QString temp;

  // Folders of this machine; applicationDir is the folder of the executable.
  static Folders fromEnvironment(const QString &applicationDir);

  QString settingsFile() const { return user + QStringLiteral("/Tesmar.ini"); }
  QString sound(const QString &fileName) const { return install + QStringLiteral("/Wav/") + fileName; }
  QString html(const QString &fileName) const { return install + QStringLiteral("/Html/") + fileName; }
  QString data(const QString &fileName) const { return install + QStringLiteral("/Data/") + fileName; }
  QString inUser(const QString &fileName) const { return user + u'/' + fileName; }

  // The folder of a file the program puts on the desktop: the desktop,
  // created when missing; the user folder when the desktop cannot be made;
  // empty when neither exists nor can be made.
  QString desktopOrUser() const;
};
