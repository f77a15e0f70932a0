#include "amount/LineFitting.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <array>
#include <cmath>

#include "base/FrenchCount.h"

TagMode tagModeFromSetting(int value) {
  switch (value) {
    case 2:
      return TagMode::Refuse;
    case 3:
      return TagMode::FromBeneficiary;
    default:
      return TagMode::IdenticalCharacters;
  }
}

QString tagModeCaption(TagMode mode) {
  switch (mode) {
    case TagMode::IdenticalCharacters:
      return QCoreApplication::translate("LineFitting", "Ajout de tags en caractères identiques");
    case TagMode::Refuse:
      return QCoreApplication::translate("LineFitting", "Refuser les tags");
    case TagMode::FromBeneficiary:
      return QCoreApplication::translate("LineFitting", "Ajout tags suivant libellé ligne bénéficiaire");
  }
  return {};
}

namespace Fitting {

QString identicalTags() {
  return u' ' + QString(80, u'*');
}

QString beneficiaryTags(const QString &beneficiary) {
  QString tags = u' ' + beneficiary;
  while (tags.size() < 80) tags += tags;
  return tags.left(80);
}

QString withoutTags(const QString &taggedBeneficiary, TagMode mode) {
  switch (mode) {
    case TagMode::IdenticalCharacters: {
      qsizetype end = taggedBeneficiary.size();
      while (end > 0 && taggedBeneficiary.at(end - 1) == u'*') --end;
      if (end == taggedBeneficiary.size()) return taggedBeneficiary;
      if (end > 0 && taggedBeneficiary.at(end - 1) == u' ') --end;
      return taggedBeneficiary.left(end);
    }
    case TagMode::FromBeneficiary:
      // The shortest start whose own tags make up the rest.
      for (qsizetype k = 1; k < taggedBeneficiary.size(); ++k) {
        QString start = taggedBeneficiary.left(k);
        const qsizetype rest = taggedBeneficiary.size() - k;
        if (rest <= 80 && taggedBeneficiary.mid(k) == beneficiaryTags(start).left(rest)) return start;
      }
      return taggedBeneficiary;
    case TagMode::Refuse:
      break;
  }
  return taggedBeneficiary;
}

}  // namespace Fitting

// --- Measures ---------------------------------------------------------------

int FittingMeasures::mm(const QString &text, const TextFont &font) const {
  if (!m_ready) return 0;
  return Fitting::pixelsToMM(m_measure.width(text, font));
}

int FittingMeasures::wordsLineMM(const QString &line) const {
  return mm(line, m_fonts.words);
}

int FittingMeasures::beneficiaryLineMM(const QString &beneficiary) const {
  return mm(beneficiary, m_fonts.beneficiary);
}

int FittingMeasures::figuresFieldMM(const QString &figures) const {
  return mm(figures, m_fonts.figures);
}

QString FittingMeasures::starsAfterFigures(const QString &figuresText) const {
  // An empty text has no width per character: no stars rather than a division by zero.
  if (!m_ready || figuresText.isEmpty()) return {};
  const int w = figuresFieldMM(figuresText);
  const int perChar = w / int(figuresText.size());
  if (perChar == 0) return {};
  // Unsigned 16-bit on purpose: a text wider than the box wraps to a large
  // value, which the bound below turns into no star.
  const quint16 room = quint16(Fitting::FiguresBoxMM - w);
  int n = room / quint16(perChar);
  if (n > 50) n = 0;
  return QString(qMin(n, Fitting::MaxFiguresStars), u'*');
}

namespace {

// The smallest count in [low, high) for which reaches(count) holds, or high
// when none does. reaches must stay true once it has become true.
template <typename Reaches>
qsizetype firstReaching(qsizetype low, qsizetype high, const Reaches &reaches) {
  while (low < high) {
    const qsizetype middle = low + (high - low) / 2;
    if (reaches(middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

// As firstReaching, trying first the counts next to guess: a good guess
// settles the count with two measures.
template <typename Reaches>
qsizetype firstReachingNear(qsizetype low, qsizetype high, qsizetype guess, const Reaches &reaches) {
  if (low >= high) return low;
  guess = qBound(low, guess, high - 1);
  if (reaches(guess)) {
    high = guess;
    if (low < high && reaches(high - 1)) {
      --high;
    } else {
      low = high;
    }
  } else {
    low = guess + 1;
    if (low < high && reaches(low)) high = low;
  }
  return firstReaching(low, high, reaches);
}

// The fewest pixels whose length in millimetres reaches length.
int pixelsReaching(int length) {
  return (length * 1000 + 253) / 254;
}

// The count of characters that makes a text grown from start pixels to full
// pixels by count characters reach target pixels, on a steady growth.
qsizetype proportionalGuess(int start, int full, qsizetype count, int target) {
  if (full <= start) return count;
  return qsizetype(std::ceil(double(target - start) * double(count) / double(full - start)));
}

}  // namespace

// Appending a character never makes a text narrower, so the number of tag
// characters is searched for instead of measured one more at a time.
QString FittingMeasures::appendWhileShorter(QString text, const QString &tags, int target,
                                            const TextFont &font) const {
  const QStringView all(tags);
  const auto reaches = [&](qsizetype n) { return mm(text + all.left(n), font) >= target; };
  if (tags.isEmpty() || reaches(0)) return text;
  // The tags alone are measured once for all the texts they follow.
  const int start = m_measure.width(text, font);
  const qsizetype guess =
      proportionalGuess(start, start + m_measure.width(tags, font), tags.size(), pixelsReaching(target));
  text += all.left(firstReachingNear(1, tags.size(), guess, reaches));
  return text;
}

// One star at a time, the line grows until its length reaches the target, or
// until a star adds no width. When a star is at least one pixel wide, every
// star widens the line and the count is found from a few measures.
QString FittingMeasures::fillWithStars(QString line, int length) const {
  if (!m_ready) return line;
  const TextFont &font = m_fonts.words;
  constexpr int kSample = 64;
  const int start = m_measure.width(line, font);
  if (Fitting::pixelsToMM(start) >= length) return line;
  // Below one pixel a star may add no width: measure each one.
  const int sampleWidth = m_measure.width(QString(kSample, u'*'), font);
  if (sampleWidth < kSample) return fillOneStarAtATime(line, length);

  const int target = pixelsReaching(length);
  const auto reaches = [&](qsizetype stars) {
    return m_measure.width(line + QString(stars, u'*'), font) >= target;
  };
  // Every star adds a pixel at least: target - start stars are always enough.
  const qsizetype enough = target - start;
  const qsizetype guess = proportionalGuess(0, sampleWidth, kSample, target - start);
  line += QString(firstReachingNear(1, enough, guess, reaches), u'*');
  return line;
}

QString FittingMeasures::fillOneStarAtATime(QString line, int length) const {
  if (!m_ready) return line;
  int pixels = m_measure.width(line, m_fonts.words);
  while (Fitting::pixelsToMM(pixels) < length) {
    line += u'*';
    const int next = m_measure.width(line, m_fonts.words);
    if (next <= pixels) break;  // a star without width would never end the line
    pixels = next;
  }
  return line;
}

// --- Messages ---------------------------------------------------------------

namespace {

QString millimetresText(int millimetres) {
  return FrenchCount::of(millimetres, QCoreApplication::translate("LineFitting", "millimètre"),
                         QCoreApplication::translate("LineFitting", "millimètres"));
}

}  // namespace

QString LengthMessages::line(int number, int millimetres) {
  return tr("La longueur totale de la ligne %1 en lettres mesure %2")
      .arg(QString::number(number), millimetresText(millimetres));
}

QString LengthMessages::beneficiaryIdentical(int millimetres) {
  return tr("La longueur totale du libellé de la ligne bénéficiaire mesure %1.")
      .arg(millimetresText(millimetres));
}

QString LengthMessages::beneficiaryFromText(int millimetres) {
  return tr("La longueur totale de la ligne Bénéficiaire mesure %1.").arg(millimetresText(millimetres));
}

QString overflowWarningText(const QString &fontName, int fontSize) {
  const QString size = QString::number(fontSize);
  return QCoreApplication::translate("LineFitting", "VOTRE ATTENTION S'IL VOUS PLAÎT\r\n\r\nLa taille ") +
         size + QCoreApplication::translate("LineFitting", " de la fonte ") + fontName +
         QCoreApplication::translate(
             "LineFitting",
             ", sur la somme en toutes lettres est trop importante.\r\n\r\n"
             "La somme imprimée serait tronquée : l'impression est donc refusée.\r\n\r\n"
             "Veuillez réduire la taille ") +
         size + QCoreApplication::translate("LineFitting", " de cette fonte, ou bien de changer la fonte ") +
         fontName + u'.';
}

UserMessage overflowWarningMessage(const FittingResult &result) {
  if (!result.overflow) return {};
  return UserMessage::box(overflowWarningTitle(), result.overflowWarning, PromptIcon::Warning)
      .afterBeep(Beep::Exclamation);
}

// --- Split ------------------------------------------------------------------

namespace {

// Lines first to last (1-based, inclusive) joined again without separator.
QString joinLines(const QStringList &lines, int first, int last) {
  QString out;
  for (int i = first; i <= last && i <= lines.size(); ++i) out += lines.at(i - 1);
  return out;
}

}  // namespace

SplitResult splitWords(const TextMeasure &measure, const TextFont &wrapFont, const QString &wordsText,
                       const LineLengths &lengths, bool threeLines) {
  using Fitting::wrapWidth;
  SplitResult out;
  const QStringList first = measure.wrap(wordsText, wrapFont, wrapWidth(lengths.line1));
  out.lines.line1 = first.value(0);
  const QString rest2 = joinLines(first, 2, 8);

  const QStringList second = measure.wrap(rest2, wrapFont, wrapWidth(lengths.line2));
  out.lines.line2 = second.value(0);
  const QString rest3 = joinLines(second, 2, 6);

  const QStringList third = measure.wrap(rest3, wrapFont, wrapWidth(lengths.wrapLine3(threeLines)));
  out.lines.line3 = third.value(0);

  out.overflow = threeLines ? third.size() > 1 : second.size() > 1;
  return out;
}

// --- Star filling and tags --------------------------------------------------

QString appendIdenticalTags(const FittingMeasures &measures, const QString &beneficiary, int lengthMM) {
  return measures.appendWhileShorter(beneficiary, Fitting::identicalTags(), lengthMM,
                                     measures.fonts().beneficiary);
}

QString appendBeneficiaryTags(const FittingMeasures &measures, const QString &beneficiary, int lengthMM) {
  return measures.appendWhileShorter(beneficiary, Fitting::beneficiaryTags(beneficiary), lengthMM - 5,
                                     measures.fonts().beneficiary);
}

namespace {

void tagBeneficiary(const FittingMeasures &measures, const FittingInput &input, FittingResult &result) {
  const int target = input.lengths.beneficiary;
  switch (input.tagMode) {
    case TagMode::IdenticalCharacters:
      result.beneficiary = appendIdenticalTags(measures, result.beneficiary, target);
      result.messages.beneficiary =
          LengthMessages::beneficiaryIdentical(measures.beneficiaryLineMM(result.beneficiary));
      break;
    case TagMode::FromBeneficiary:
      result.beneficiary = appendBeneficiaryTags(measures, result.beneficiary, target);
      result.messages.beneficiary =
          LengthMessages::beneficiaryFromText(measures.beneficiaryLineMM(result.beneficiary));
      break;
    case TagMode::Refuse:
      break;
  }
}

}  // namespace

void fillStarsAndTags(const FittingMeasures &measures, const FittingInput &input, FittingResult &result) {
  if (!measures.ready() || input.beneficiary.isEmpty() || input.chooserPending) return;
  result.starFilled = true;

  WordsLines &l = result.lines;
  const int lineCount = input.threeLines ? 3 : 2;
  const std::array<QString *, 3> lines = {&l.line1, &l.line2, &l.line3};
  const std::array<int, 3> lengths = {input.lengths.line1, input.lengths.line2, input.lengths.line3};
  std::array<bool *, 3> shown = {&result.shown.line1, &result.shown.line2, &result.shown.line3};

  int markerLine = -1;
  for (int i = 0; i < lineCount && markerLine < 0; ++i) {
    if (lines[size_t(i)]->contains(Fitting::endMarker())) markerLine = i;
  }
  if (markerLine >= 0) {
    for (int i = markerLine; i < lineCount; ++i) {
      *lines[size_t(i)] = measures.fillWithStars(*lines[size_t(i)], lengths[size_t(i)]);
      *shown[size_t(i)] = true;
      tagBeneficiary(measures, input, result);
    }
  }

  result.messages.line1 = LengthMessages::line(1, measures.wordsLine1MM(l));
  result.messages.line2 = LengthMessages::line(2, measures.wordsLine2MM(l));
  result.messages.line3 = input.threeLines ? LengthMessages::line(3, measures.wordsLine3MM(l)) : QString();
  if (input.threeLines) result.shown = {true, true, true};

  result.figuresStars = measures.starsAfterFigures(input.figuresText);
}

FittingResult fitWordsIntoLines(const FittingInput &input, const TextMeasure &measure) {
  FrontFaceFonts fonts = input.fonts;
  const FittingMeasures measures(measure, screenFonts(fonts), input.interfaceReady);

  const SplitResult split =
      splitWords(measure, measures.fonts().wrap, input.wordsText, input.lengths, input.threeLines);
  FittingResult result;
  result.lines = split.lines;
  result.beneficiary = input.beneficiary;
  result.shown = input.shown;
  result.overflow = split.overflow;
  // The warning names the custom words font settings, whichever font is in use.
  if (split.overflow) result.overflowWarning = overflowWarningText(fonts.name, fonts.wordsSize);

  fillStarsAndTags(measures, input, result);
  return result;
}

// --- Around the fitting -----------------------------------------------------

BeforeFitting prepareFitting(const QString &figuresText, const WordsLines &current, TagMode mode,
                             bool threeLines) {
  BeforeFitting out;
  out.amountText = QString(figuresText).remove(u'.');
  const QString marker = Fitting::endMarker();
  if (mode == TagMode::Refuse && current.line1.contains(marker)) {
    out.shown = {true, false, false};
  } else if (mode == TagMode::Refuse && current.line2.contains(marker)) {
    out.shown = {true, true, false};
  } else if (mode == TagMode::Refuse && current.line3.contains(marker)) {
    out.shown = {true, true, true};
  } else {
    out.shown = {true, true, threeLines};
  }
  return out;
}

void moveHyphensUp(WordsLines &lines, bool threeLines) {
  auto carry = [](QString &above, QString &below) {
    if (below.startsWith(u'-')) {
      below.remove(0, 1);
      above += u'-';
    }
  };
  carry(lines.line1, lines.line2);
  if (threeLines) carry(lines.line2, lines.line3);
}
