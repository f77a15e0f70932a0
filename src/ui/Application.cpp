/*
 * Starts the program: it sets up the Qt application, the French locale and font substitutions, and
 * hands off to an already running copy if there is one. Otherwise it builds the services and the
 * main window and runs the event loop.
 */
#include "ui/Application.h"

#include "ui/FontSubstitution.h"
#include "ui/MainWindow.h"
#include "ui/QtPorts.h"
#include "ui/SingleInstance.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

int runOndrevo(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ondrevo"));
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  installFontSubstitutions();

  SingleInstance instance(SingleInstance::defaultName());
  // A second start that reaches a running copy exits with 0 before any window or service is made;
  // only otherwise does this process begin listening.
  if (instance.notifyRunning()) return 0;
  instance.listen();

  const Folders folders = Folders::fromEnvironment(QApplication::applicationDirPath());
  QtPrompts prompts;
  QtSounds sounds(folders);
  QtShell shell;
  SystemClock clock;
  MainWindowServices services{folders, &prompts, &sounds, &shell, &clock};

  TForm1 window(services);
  prompts.setParent(&window);
  QObject::connect(&instance, &SingleInstance::raiseRequested, &window, &TForm1::raiseFromSecondStart);
  window.show();
  return app.exec();
}
