/*
 * Dispatches on the first argument after the program name. "--version" prints the version and the
 * help options print the usage, both exiting with 0; anything else goes to err with the usage and
 * exits with 2.
 */
#include "app/cli/Cli.h"

namespace {

QString usage() {
  return QStringLiteral(
      "Utilisation : ondrevo-cli <commande> [options]\n"
      "\n"
      "Commandes :\n"
      "  --version        affiche la version d'Ondrevo\n"
      "  --aide, --help   affiche cette aide\n");
}

}  // namespace

int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err, QTextStream &in) {
  Q_UNUSED(in);
  const QString command = arguments.value(1);
  if (command == u"--version") {
    out << "Ondrevo " << ONDREVO_VERSION << '\n';
    return 0;
  }
  if (command.isEmpty() || command == u"--aide" || command == u"--help" || command == u"-h") {
    out << usage();
    // With no command at all the usage still goes to out, but the status is 2, as for an unknown
    // command.
    return command.isEmpty() ? 2 : 0;
  }
  err << QStringLiteral("ondrevo-cli : commande inconnue « %1 ».\n").arg(command) << usage();
  return 2;
}
