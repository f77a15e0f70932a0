#pragma once

#include <QString>
#include <QStringView>

#include "amount/AmountOptions.h"

// The words text of an amount text (digits, at most one "," and its
// decimals): "***" + words + [" " + preposition] + unit label
// + [" et" + words of the decimals + hundredth label] + no-break space + "***".

// Before the spelling fixes and the letter case.
QString rawWordsText(QStringView amountText, const AmountOptions &options, bool belgian);

// Finished: the spelling fixes of the standard variant and the letter case
// applied, as applySpellingFixes and applyLetterCase leave rawWordsText. The
// fixes are made as the number words are written; the labels and the
// preposition are fixed once for a set of options, unless a fix could stand
// across them and the number words, in which case the whole text is fixed.
QString finishedWordsText(QStringView amountText, const AmountOptions &options);
