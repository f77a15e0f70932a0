#include "lists/AmountBoxRules.h"

#include "lists/ListTexts.h"

namespace AmountBoxRules {

std::optional<QChar> typedCharacter(QChar typed, qsizetype lengthAfterRemovingSelection) {
  if (lengthAfterRemovingSelection >= MaxLength) return std::nullopt;
  if (typed == u'.') return QChar(u',');
  if (typed == u',' || (typed >= u'0' && typed <= u'9')) return typed;
  return std::nullopt;
}

namespace {

// Positions 2 to 9 (from 1) hold two commas one or two places apart.
bool commasTooClose(const QString &text) {
  qsizetype previous = -1;
  for (qsizetype i = 1; i < text.size() && i < 9; ++i) {
    if (text.at(i) != u',') continue;
    if (previous >= 0 && i - previous <= 2) return true;
    previous = i;
  }
  return false;
}

}  // namespace

Checked afterChange(const QString &text) {
  if (text.startsWith(u'0')) return {QString(), ListTexts::leadingZeroRefused()};
  if (text.startsWith(u',')) return {QString(), ListTexts::leadingCommaRefused()};
  if (commasTooClose(text)) return {QString(), ListTexts::twoCommasRefused()};
  QString kept = text;
  // A comma at positions 2 to 6 keeps two decimals at most.
  for (qsizetype i = 1; i <= 5 && i < kept.size(); ++i) {
    if (kept.at(i) == u',' && i + 3 < kept.size()) {
      kept.remove(i + 3, 1);
      break;
    }
  }
  return {kept, QString()};
}

}  // namespace AmountBoxRules
