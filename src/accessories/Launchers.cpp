/*
 * Reads the two stored launcher paths from the settings file and starts or opens them through
 * Shell, and finds a desktop calculator. launch reads the path key under the Path section,
 * planLaunch sorts it into one of four kinds, and each kind becomes either a Shell call or a
 * message; an empty message means the launch went ahead. An absent key and a key that is present
 * but empty are told apart: the first is NoPath, the second Missing.
 */
#include "accessories/Launchers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include "base/Shell.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"

namespace Launchers {

// pathKey(2) gives "Progr2"; nameKey(2) gives "Progr2Name".
QString pathKey(int number) {
  return QStringLiteral("Progr%1").arg(number);
}

QString nameKey(int number) {
  return QStringLiteral("Progr%1Name").arg(number);
}

LaunchPlan planLaunch(const QString &storedPath, bool stored) {
  // stored false means the key is absent; the path text is not looked at.
  if (!stored) return {LaunchKind::NoPath, {}};
  const QFileInfo target(storedPath);
  // A relative path would depend on where the program was started from.
  if (storedPath.isEmpty() || !target.isAbsolute() || !target.exists())
    return {LaunchKind::Missing, storedPath};
  // Only a regular file with execute permission is started; a folder or a non-executable file is
  // opened as a document.
  if (target.isFile() && target.isExecutable()) return {LaunchKind::Program, storedPath};
  return {LaunchKind::Document, storedPath};
}

UserMessage launch(int number, const QString &settingsFile, Shell &shell) {
  const SettingsStore store(settingsFile);
  const QString key = pathKey(number);
  const LaunchPlan plan =
      planLaunch(store.readString(SettingSections::Path, key), store.keyExists(SettingSections::Path, key));
  switch (plan.kind) {
    case LaunchKind::NoPath:
      return UserMessage::information(QStringLiteral("Ondrevo"), noPathMessage(number))
          .afterBeep(Beep::Information);
    case LaunchKind::Missing:
      return UserMessage::information(QStringLiteral("Ondrevo"), missingPathMessage(number, plan.path))
          .afterBeep(Beep::Information);
    case LaunchKind::Program:
      // The program is started with no arguments.
      if (shell.startProgram(plan.path, {})) return {};
      return UserMessage::error(
          QStringLiteral("Ondrevo"),
          QCoreApplication::translate("Launchers", "Le programme suivant n'a pas pu être lancé :\r\n") +
              plan.path);
    case LaunchKind::Document:
      if (shell.openDocument(plan.path)) return {};
      return UserMessage::error(
          QStringLiteral("Ondrevo"),
          QCoreApplication::translate("Launchers", "Aucun programme n'a pu ouvrir le fichier suivant :\r\n") +
              plan.path);
  }
  // Each enumerator returns inside the switch; this is reached only for a value outside the enum.
  return {};
}

QString noPathMessage(int number) {
  return QCoreApplication::translate("Launchers",
                                     "   AUCUN CHEMIN N°%1 N'EST ENCORE MÉMORISÉ !\r\n\r\n"
                                     "  Il faut auparavant réaliser les manipulations suivantes :\r\n\r\n"
                                     "-  Clic droite dans l'interface principale.\r\n"
                                     "-  Clic sur l'item \"Mémoriser deux programmes à lancer\".\r\n"
                                     "-  Clic sur le bouton \"Chercher...\".\r\n"
                                     "-  Ensuite, ce bouton INVISIBLE sera fonctionnel.")
      .arg(number);
}

// Both markers are filled in one pass, so a "%2" or "%1" inside the path is not substituted again.
QString missingPathMessage(int number, const QString &path) {
  return QCoreApplication::translate("Launchers",
                                     "   LE CHEMIN N°%1 MÉMORISÉ EST INTROUVABLE !\r\n\r\n  %2\r\n\r\n"
                                     "  Ce programme ou ce fichier a peut-être été déplacé ou supprimé.\r\n"
                                     "  Vous pouvez mémoriser son nouveau chemin par l'item\r\n"
                                     "  \"Mémoriser deux programmes à lancer\".")
      .arg(QString::number(number), path);
}

// An empty name gives the default hint, such as "Lancement direct du programme n°1".
QString buttonHint(int number, const QString &name) {
  return name.isEmpty()
             ? QCoreApplication::translate("Launchers", "Lancement direct du programme n°%1").arg(number)
             : name;
}

// The list is tried in order and the first one found on PATH wins; the full path to it is
// returned.
QString findCalculator() {
  static const char *const kCalculators[] = {"gnome-calculator", "kcalc",         "galculator",
                                             "mate-calc",        "qalculate-gtk", "xcalc"};
  for (const char *name : kCalculators) {
    QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!found.isEmpty()) return found;
  }
  return {};
}

QString noCalculatorMessage() {
  return QCoreApplication::translate(
      "Launchers",
      "Aucune calculatrice n'est installée sur cet ordinateur.\r\n\r\n"
      "Vous pouvez en installer une, par exemple \"gnome-calculator\" ou \"kcalc\".");
}

}  // namespace Launchers
