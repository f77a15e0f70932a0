#pragma once

#include <QString>
#include <optional>

// The typing rules of the entry box of the amount-list window.
namespace AmountBoxRules {

inline constexpr int MaxLength = 9;

// The character a typed one puts in the box: digits and "," as typed, "."
// as ","; nothing for any other character or when the box is full.
std::optional<QChar> typedCharacter(QChar typed, qsizetype lengthAfterRemovingSelection);

// The box after a change: emptied with a message when it starts with "0" or
// ",", or holds two commas one or two places apart; otherwise a third
// decimal is dropped.
struct Checked {
  QString text;
  QString message;  // empty when the text was accepted
};
Checked afterChange(const QString &text);

}  // namespace AmountBoxRules
