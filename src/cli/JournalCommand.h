#pragma once

#include <QStringList>
#include <QTextStream>

// "ondrevo-cli journal FICHIER --csv SORTIE [--disposition N]": writes the
// CSV export of a journal file, in the layout N (1 to 6 or 77, as in the
// journal window) or, without the option, the layout of the settings.
// arguments: what follows "journal". Returns JournalCsvCommand's statuses.
int runJournalCommand(const QStringList &arguments, int storedLayout, QTextStream &out, QTextStream &err);

// The command's lines of the usage text.
QString journalCommandUsage();
