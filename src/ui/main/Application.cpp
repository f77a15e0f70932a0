/*
 * Starts the program: sets up the Qt application, its style, fonts, accessibility and
 * translations, and hands over to an instance already running if there is one. Otherwise it builds
 * the platform services and the main window and runs the event loop. When a restart was asked for,
 * a new process is started before the loop's status is returned.
 */
#include "ui/main/Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QLocale>

#include "accessories/ProgramRestart.h"
#include "base/ProcessStart.h"
#include "qtdevice/FontSubstitution.h"
#include "ui/main/MainWindow.h"
#include "ui/platform/DeferredIconsStyle.h"
#include "ui/platform/QtHttp.h"
#include "ui/platform/QtPorts.h"
#include "ui/platform/QtTranslations.h"
#include "ui/platform/SingleInstance.h"
#include "ui/widgets/DrawnAccessible.h"

int runOndrevo(int argc, char *argv[]) {
  // Runs before the QApplication is created.
  ProcessStart::prepare();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ondrevo"));
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  QApplication::setStyle(new DeferredIconsStyle(QApplication::style()->name()));
  installFontSubstitutions();
  installDrawnAccessibility();
  // Without Qt's catalogue its own texts stay in English; the start goes on.
  installQtTranslations(qtTranslationsFolder());

  SingleInstance instance(SingleInstance::defaultName());
  // A second start signals the running one to raise its window and exits with status 0.
  if (instance.notifyRunning()) return 0;
  instance.listen();

  const Folders folders = Folders::fromEnvironment(QApplication::applicationDirPath());
  SystemClock clock;
  QtPrompts prompts(clock);
  QtSounds sounds(folders);
  QtShell shell;
  ProgramRestart restart;
  QtHttp http(clock);
  MainWindowServices services{folders, &prompts, &sounds, &shell, &clock, &http};
  services.restart = &restart;

  MainWindow window(services);
  // Parenting the prompts to the window centres their dialogs on it.
  prompts.setParent(&window);
  QObject::connect(&instance, &SingleInstance::raiseRequested, &window, &MainWindow::raiseFromSecondStart);
  window.show();
  const int status = app.exec();
  if (restart.requested()) {
    // The settings are written by now; the new program takes the instance name over.
    instance.stopListening();
    // The arguments are passed on without the program's own path.
    if (!restart.startAgain(shell, QCoreApplication::applicationFilePath(),
                            QCoreApplication::arguments().mid(1)))
      prompts.error(QStringLiteral("Ondrevo"),
                    QCoreApplication::translate(
                        "Application", "Ondrevo n'a pas pu redémarrer de lui-même : veuillez le relancer."));
  }
  return status;
}
