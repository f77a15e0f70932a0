#pragma once

#include <QString>

// The amount in words and its fitting into the cheque's lines.
struct AmountWords {
  QString text;           // "*** Douze euros et cinquante centimes" + no-break space + "***"
  QString clipboardText;  // text without stars, without its leading space and its no-break space
  QString line1;          // star-filled words lines as printed (filled by the line fitting)
  QString line2;
  QString line3;
  QString figuresText;   // formatted figures, "1.234,56"
  QString figuresStars;  // 0 to 16 "*" printed after the figures (filled by the line fitting)
};
