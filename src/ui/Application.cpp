#include "ui/Application.h"

#include "ui/MainWindow.h"
#include "ui/QtPorts.h"
#include "ui/SingleInstance.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

namespace {

// Windows font names, drawn with metric-compatible free fonts.
void substituteWindowsFonts() {
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

}  // namespace

int runOndrevo(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ondrevo"));
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  substituteWindowsFonts();

  SingleInstance instance(SingleInstance::defaultName());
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
