#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "amount/FrontFaceFonts.h"
#include "amount/TextMeasure.h"
#include "base/UserMessage.h"

// Fitting of the amount in words into the lines of a bank format, star
// filling of the lines and of the figures, and tags after the beneficiary.

// How the beneficiary line is padded (setting "Tags"; 0 and unknown values
// give the first mode).
enum class TagMode { IdenticalCharacters = 1, Refuse = 2, FromBeneficiary = 3 };
TagMode tagModeFromSetting(int value);
QString tagModeCaption(TagMode mode);

namespace Fitting {
// A words line ends with this marker: a no-break space and three stars.
inline QString endMarker() {
  return QChar(0x00A0) + QStringLiteral("***");
}
// Width of the figures box, the same on every format.
inline constexpr int FiguresBoxMM = 27;
inline constexpr int MaxFiguresStars = 16;
// Tags of the identical-character mode: a space and 80 stars.
QString identicalTags();
// Tags built from the beneficiary: a space and the beneficiary, doubled
// until at least 80 characters long, then cut to 80.
QString beneficiaryTags(const QString &beneficiary);
// The beneficiary without the tags a fitting appended in mode.
QString withoutTags(const QString &taggedBeneficiary, TagMode mode);
// Wrapping width in screen pixels of a line of the given length.
inline constexpr int wrapWidth(int millimetres) {
  return millimetres * 407 / 100;
}
// Length in millimetres of a width in screen pixels.
inline constexpr int pixelsToMM(int pixels) {
  return pixels * 254 / 1000;
}
}  // namespace Fitting

// The line lengths of the current format in millimetres: parameters 13, 14,
// 15 and 16. Parameter 15 only counts for the three-line format.
struct LineLengths {
  int line1 = 0;        // 13
  int line2 = 0;        // 14
  int line3 = 0;        // 15
  int beneficiary = 0;  // 16
  // Length of the third words line: parameter 15 on the three-line format,
  // parameter 14 on the others.
  int wrapLine3(bool threeLines) const { return threeLines ? line3 : line2; }
};

// The words lines as split and filled.
struct WordsLines {
  QString line1, line2, line3;
  bool operator==(const WordsLines &) const = default;
};

// The measures of the fitted fields, in millimetres. All return 0 until the
// main window has been shown.
class FittingMeasures {
 public:
  FittingMeasures(const TextMeasure &measure, FieldFonts fonts, bool interfaceReady)
      : m_measure(measure), m_fonts(std::move(fonts)), m_ready(interfaceReady) {}

  int wordsLineMM(const QString &line) const;  // words font, bold
  int wordsLine1MM(const WordsLines &l) const { return wordsLineMM(l.line1); }
  int wordsLine2MM(const WordsLines &l) const { return wordsLineMM(l.line2); }
  int wordsLine3MM(const WordsLines &l) const { return wordsLineMM(l.line3); }
  int beneficiaryLineMM(const QString &beneficiary) const;  // beneficiary font
  int figuresFieldMM(const QString &figures) const;         // figures font, bold
  // The stars after the figures; empty when nothing can be measured.
  QString starsAfterFigures(const QString &figuresText) const;

  // Appends characters of tags to text while its length is below target.
  QString appendWhileShorter(QString text, const QString &tags, int target, const TextFont &font) const;
  // Appends stars to a words line until it reaches its length, or until a
  // star adds no width.
  QString fillWithStars(QString line, int length) const;
  // The same, measuring the line again after each star.
  QString fillOneStarAtATime(QString line, int length) const;
  bool ready() const { return m_ready; }
  const FieldFonts &fonts() const { return m_fonts; }
  const TextMeasure &measure() const { return m_measure; }

 private:
  int mm(const QString &text, const TextFont &font) const;
  const TextMeasure &m_measure;
  FieldFonts m_fonts;
  bool m_ready;
};

// The texts of the "Paramètres de contrôle 2" page. An empty optional leaves
// the message shown as it was.
struct LengthMessages {
  Q_DECLARE_TR_FUNCTIONS(LengthMessages)

 public:
  std::optional<QString> line1, line2, line3, beneficiary;

  static QString line(int number, int millimetres);
  static QString beneficiaryIdentical(int millimetres);
  static QString beneficiaryFromText(int millimetres);
};

// Which words lines the window shows.
struct LinesShown {
  bool line1 = true, line2 = true, line3 = false;
  bool operator==(const LinesShown &) const = default;
};

struct FittingInput {
  QString wordsText;    // the tagged words text (kept for a later format switch)
  QString figuresText;  // the formatted figures, 1.234,56
  LineLengths lengths;
  bool threeLines = false;  // the three-line format is current
  FrontFaceFonts fonts;
  TagMode tagMode = TagMode::IdenticalCharacters;
  QString beneficiary;          // the beneficiary field as it stands
  bool chooserPending = false;  // the bank-format chooser is still open
  bool interfaceReady = true;
  LinesShown shown;  // the lines shown before the fitting
};

struct FittingResult {
  WordsLines lines;
  std::optional<QString> figuresStars;  // empty optional: keep the previous stars
  QString beneficiary;                  // with the tags appended
  LengthMessages messages;
  LinesShown shown;
  bool starFilled = false;  // the lines were filled (beneficiary filled, chooser closed)
  bool overflow = false;    // the words do not fit: print refused
  QString overflowWarning;  // the warning text when they do not
};

// The split alone: lines of the words text at the format's widths, and
// whether the words overflow the last line of the format.
struct SplitResult {
  WordsLines lines;
  bool overflow = false;
};
SplitResult splitWords(const TextMeasure &measure, const TextFont &wrapFont, const QString &wordsText,
                       const LineLengths &lengths, bool threeLines);

// The refusal shown when the words overflow, naming the custom words font.
QString overflowWarningText(const QString &fontName, int fontSize);
inline QString overflowWarningTitle() {
  return QStringLiteral("Ondrevo");
}
// The exclamation beep, then the warning box (OK), when the result overflows;
// nothing otherwise.
UserMessage overflowWarningMessage(const FittingResult &result);

// Whole fitting as run after a validation or a format switch: fonts, split,
// overflow check, then the star filling.
FittingResult fitWordsIntoLines(const FittingInput &input, const TextMeasure &measure);

// Star filling of split lines, beneficiary tags, length messages and figures
// stars. Runs only with a beneficiary and the chooser closed.
void fillStarsAndTags(const FittingMeasures &measures, const FittingInput &input, FittingResult &result);

// Beneficiary tags, one run.
QString appendIdenticalTags(const FittingMeasures &measures, const QString &beneficiary, int lengthMM);
QString appendBeneficiaryTags(const FittingMeasures &measures, const QString &beneficiary, int lengthMM);

// Before the fitting: the amount field's new text and which lines show,
// decided from the lines as they stand before the new split.
struct BeforeFitting {
  QString amountText;  // the formatted figures without the "." groupings
  LinesShown shown;
};
BeforeFitting prepareFitting(const QString &figuresText, const WordsLines &current, TagMode mode,
                             bool threeLines);

// A words line never begins with a hyphen: it joins the end of the line above.
void moveHyphensUp(WordsLines &lines, bool threeLines);
