#pragma once

#include <QString>

#include "amount/AmountOptions.h"

// The words as they were made before the fixes were built into the words:
// raw words, then each fix rewriting the whole sentence, then the letter case.
// The oracle the faster words are compared with.
QString applySpellingFixesReference(QString text);
QString amountInWordsReference(const QString &amountText, const AmountOptions &options);
