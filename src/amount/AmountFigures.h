#pragma once

#include <QString>

#include "amount/AmountOptions.h"

// The amount in figures as printed: digits grouped by three with "." and the
// decimals of the mode ("1.234,56"), at most 14 characters.
QString formatFigures(const QString &amountText, DecimalMode mode);
QString figuresTwoDecimals(const QString &amountText);    // two decimals, ",00" when none
QString figuresThreeDecimals(const QString &amountText);  // three decimals, ",000" when none
QString figuresNoDecimals(const QString &amountText);     // no decimals

// Digits grouped by three from the right, groups joined by separator.
QString groupThousands(QStringView digits, QChar separator);
