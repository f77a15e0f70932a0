/*
 * Checks that each printed field stays in its room and stops at the first one that does not. The
 * checks run in this order: the beneficiary against its line width, then the place against the
 * start of the date when both share a line, then each non-empty field against the cheque's right
 * edge. Widths are TextMeasure pixels turned into whole millimetres. A failure clears fits and
 * fills a French warning; only the beneficiary case also fills controlLine.
 */
#include "cheque/FieldRoom.h"

#include <array>
#include <cstdlib>

#include "base/FrenchCount.h"

namespace {

// FrenchCount::of picks the singular or the plural word for count.
QString millimetres(int count) {
  return FrenchCount::of(count, FieldRoom::tr("millimètre"), FieldRoom::tr("millimètres"));
}

// Printed width in whole millimetres, rounded up: the measure is taken on a
// 96 dots-per-inch grid.
int printedMM(const TextMeasure &measure, const QString &text, const TextFont &font) {
  if (text.isEmpty()) return 0;
  const qint64 pixels = measure.width(text, font);
  // On a 96 dpi grid a pixel is 25.4/96 mm, so millimetres are pixels × 254 / 960, and adding 959
  // rounds up: 96 pixels give (24384 + 959) / 960 = 26 for an exact 25.4 mm.
  return int((pixels * 254 + 959) / 960);
}

// Two fields whose tops are closer than this share a line.
constexpr int kSameLineMM = 4;

QString warningText(const QString &what) {
  return FieldRoom::tr("VOTRE ATTENTION S'IL VOUS PLAÎT\r\n\r\n") + what +
         FieldRoom::tr(
             "\r\n\r\nIl serait imprimé sur un autre champ ou hors du chèque : l'impression est donc refusée."
             "\r\n\r\nVeuillez raccourcir ce texte, réduire la taille de sa fonte ou régler la position du "
             "champ.");
}

struct PrintedField {
  const char *caption;
  int x;
  QString text;
  TextFont font;
};

}  // namespace

FieldRoom FieldRoom::check(FormatId id, const FormatLayout &layout, const ChequeTexts &texts,
                           const QString &beneficiary, const TextMeasure &measure) {
  FieldRoom room;
  const FormatCorrections &c = printCorrections(id);
  const ChequeFonts &f = texts.fonts;

  const int beneficiaryMM = printedMM(measure, beneficiary, f.beneficiary);
  if (beneficiaryMM > layout[16]) {
    room.fits = false;
    const QString allowed = millimetres(layout[16]) + tr(" permis");
    room.warning = warningText(tr("Le bénéficiaire imprimé mesure %1, pour %2 sur sa ligne.")
                                   .arg(millimetres(beneficiaryMM), allowed));
    room.controlLine =
        tr("Le bénéficiaire imprimé mesure %1, pour %2.").arg(millimetres(beneficiaryMM), allowed);
    return room;
  }

  const int placeStart = layout[5] + c.place.dx;
  const int dateStart = layout[6] + c.date.dx;
  // The tops are compared after their corrections: tops at 40 and 43 mm differ by 3 and so share a
  // line.
  const bool sameLine = std::abs((layout[11] + c.place.dy) - (layout[12] + c.date.dy)) < kSameLineMM;
  // The place can only run into a date that starts to its right and has text; otherwise this check
  // is skipped and only the edge check below applies.
  if (sameLine && dateStart > placeStart && !texts.date.isEmpty()) {
    const int placeMM = printedMM(measure, texts.place, f.placeDate);
    // Touching counts as overlap: with the place at 100 and the date at 130, 29 mm are allowed
    // (the figure the warning gives), and a 30 mm place fails.
    if (placeStart + placeMM >= dateStart) {
      room.fits = false;
      room.warning = warningText(tr("Le lieu imprimé mesure %1, pour %2 permis avant le début de la date.")
                                     .arg(millimetres(placeMM), millimetres(dateStart - placeStart - 1)));
      return room;
    }
  }

  // The captions are only marked here; tr(field.caption) translates them when a warning is made.
  // The third words line has text only for CreditAgricole3L, so for other formats it is skipped as
  // empty.
  std::array<PrintedField, 7> fields = {{
      {QT_TRANSLATE_NOOP("FieldRoom", "somme en lettres, ligne 1"), layout[1] + c.words.dx, texts.line1,
       f.words},
      {QT_TRANSLATE_NOOP("FieldRoom", "somme en lettres, ligne 2"), layout[2] + c.words.dx, texts.line2,
       f.words},
      {QT_TRANSLATE_NOOP("FieldRoom", "somme en lettres, ligne 3"), layout[30] + c.words.dx,
       id == FormatId::CreditAgricole3L ? texts.line3 : QString(), f.words},
      {QT_TRANSLATE_NOOP("FieldRoom", "bénéficiaire"), layout[3] + c.beneficiary.dx, texts.beneficiary,
       f.beneficiary},
      {QT_TRANSLATE_NOOP("FieldRoom", "somme en chiffres"), layout[4] + c.figures.dx, texts.figuresString(),
       f.figures},
      {QT_TRANSLATE_NOOP("FieldRoom", "lieu"), placeStart, texts.place, f.placeDate},
      {QT_TRANSLATE_NOOP("FieldRoom", "date"), dateStart, texts.date, f.placeDate},
  }};
  for (const PrintedField &field : fields) {
    if (field.text.isEmpty()) continue;
    const int end = field.x + printedMM(measure, field.text, field.font);
    // A field ending exactly at kChequeWidthMM still fits.
    if (end > kChequeWidthMM) {
      room.fits = false;
      room.warning =
          warningText(tr("Le champ « %1 » imprimé finit à %2 du bord gauche du chèque, pour %3 permis.")
                          .arg(tr(field.caption), millimetres(end), millimetres(kChequeWidthMM)));
      return room;
    }
  }
  return room;
}
