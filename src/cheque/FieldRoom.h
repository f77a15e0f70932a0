#pragma once

#include <QCoreApplication>
#include <QString>

#include "amount/TextMeasure.h"
#include "formats/FormatId.h"
#include "formats/FormatLayout.h"
#include "print/FrontFace.h"

// Whether every field of a cheque keeps to its room once printed: the
// beneficiary within its line (parameter 16), the place before the start of
// the date on its line, and every field inside the cheque. Widths are
// measured with the printed fonts.
struct FieldRoom {
  bool fits = true;
  QString warning;      // French, in the manner of the words' overflow
  QString controlLine;  // the beneficiary's control line when the beneficiary is too long

  // The fields of texts at the positions of layout; beneficiary is the
  // beneficiary as typed, without its tags.
  static FieldRoom check(FormatId id, const FormatLayout &layout, const ChequeTexts &texts,
                         const QString &beneficiary, const TextMeasure &measure);

  Q_DECLARE_TR_FUNCTIONS(FieldRoom)
};
