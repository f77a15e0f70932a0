#pragma once

#include <QString>

// The amount in words and its fitting into the cheque's lines.
struct AmountWords {
  QString Text;           // "*** Douze euros et cinquante centimes" + no-break space + "***"
  QString ClipboardText;  // Text without stars, without its leading space and its no-break space
  QString Line1;          // star-filled words lines as printed (filled by the line fitting)
  QString Line2;
  QString Line3;
  QString FiguresText;   // formatted figures, "1.234,56"
  QString FiguresStars;  // 0 to 16 "*" printed after the figures (filled by the line fitting)
};
