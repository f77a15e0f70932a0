#pragma once

#include <QStringList>
#include <QTextStream>

class AppSettings;

// "ondrevo-cli lettres [--belge] [--trois-decimales] [--sans-decimales]
// [--minuscules] [MONTANT...]": writes each amount in words, one line each,
// as validating it in the amount field does, with the labels, preposition,
// variant, decimal mode and letter case of the settings unless an option
// says otherwise. Without amounts, reads one amount a line from in (blank
// lines skipped; a line over 1024 characters is refused without being kept).
// An amount the field would not take (each character goes through the
// field's key filter from the erased field) is reported on err, quoted
// tamed, and the others are still written.
//
// arguments: what follows "lettres". Returns 0, or 2 when an amount or a
// line was refused or the options are wrong.
int runWordsCommand(const QStringList &arguments, const AppSettings &settings, QTextStream &out,
                    QTextStream &err, QTextStream &in);

// The command's lines of the usage text.
QString wordsCommandUsage();
