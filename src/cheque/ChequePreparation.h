#pragma once

#include <QString>

#include "amount/AmountWords.h"
#include "amount/FrontFaceFonts.h"
#include "amount/LineFitting.h"
#include "amount/TextMeasure.h"
#include "formats/FormatId.h"
#include "formats/FormatLayout.h"
#include "print/PrintJob.h"

class AppSettings;

// From validated words to the page of one cheque: the fitting into the lines
// of a format, then everything the page job draws. The main window and the
// command line share these, so that both give the same page for the same
// inputs and settings.

// The front-face fields besides the amount, as they stand.
struct ChequeFields {
  QString beneficiary;  // the beneficiary field, tags included once fitted
  QString place;
  QString date;
};

// The fitting of the words into the lines of format id: the line lengths
// (parameters 13 to 16), the fonts, the tag mode and the beneficiary as it
// stands. What only a window knows (lines shown, chooser pending, interface
// ready) keeps its default and is for the caller to set.
FittingInput chequeFittingInput(FormatId id, const FormatLayout &layout, const AmountWords &words,
                                const FrontFaceFonts &fonts, TagMode tagMode, const QString &beneficiary);

// Runs the fitting, then the hyphen fix-up unless the Belgian variant is on;
// the lines and, when they were measured, the figures stars go into words.
// The tagged beneficiary is cut to what the beneficiary field holds.
FittingResult fitChequeWords(const FittingInput &input, bool belgian, const TextMeasure &measure,
                             AmountWords &words);

// The page: the fitted words, the fields and the printed fonts, with the
// placement, offsets, stub flag, signature and mention of the settings.
ChequePrint buildChequePrint(const FormatLayout &layout, const AmountWords &words, const ChequeFields &fields,
                             const FrontFaceFonts &fonts, const AppSettings &settings,
                             bool interfaceReady = true);
