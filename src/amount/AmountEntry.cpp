#include "amount/AmountEntry.h"

#include <algorithm>
#include <array>

#include "amount/AmountTexts.h"

namespace {

constexpr QChar kSeparator = u',';

bool isDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// A state whose caret and selection lie within its text.
AmountEditState clamped(AmountEditState s) {
  const int n = int(s.text.size());
  s.caret = std::clamp(s.caret, 0, n);
  s.selectionStart = std::clamp(s.selectionStart, 0, n);
  s.selectionLength = std::clamp(s.selectionLength, 0, n - s.selectionStart);
  return s;
}

void deleteSelection(AmountEditState &s) {
  if (!s.hasSelection()) return;
  s.text.remove(s.selectionStart, s.selectionLength);
  s.caret = s.selectionStart;
  s.selectionLength = 0;
}

void setCaret(AmountEditState &s, int caret) {
  s.caret = caret;
  s.selectionStart = caret;
  s.selectionLength = 0;
}

void replaceText(AmountEditState &s, const QString &text) {
  s.text = text;
  setCaret(s, int(text.size()));
}

// The separator's decimals are all typed (text length = p + 2, or p + 3).
bool decimalsComplete(QStringView text, DecimalMode mode) {
  const qsizetype comma = text.indexOf(kSeparator);
  return comma >= 0 && text.size() == comma + 1 + decimalsAllowed(mode);
}

// The rules of a character typed at the caret, once the selection is gone and
// "." is made ","; the key by key and the whole text typings both keep to them.
KeyRefusal keyRefusal(QStringView text, qsizetype caret, QChar c, DecimalMode mode) {
  if (!isDigit(c) && c != kSeparator) return KeyRefusal::NotAllowed;
  const qsizetype comma = text.indexOf(kSeparator);
  if (comma >= 0 && !isDigit(c)) return KeyRefusal::SecondSeparator;
  if (comma >= 0 && decimalsComplete(text, mode) && caret > comma) return KeyRefusal::DecimalsComplete;
  if (c == kSeparator) {
    const qsizetype fromEnd = text.size() - caret;
    if (fromEnd > decimalsAllowed(mode) && fromEnd <= 12) return KeyRefusal::SeparatorTooEarly;
  }
  if (text.size() >= kAmountFieldMaxLength) return KeyRefusal::FieldFull;
  return KeyRefusal::None;
}

KeyResult refuse(KeyResult r, KeyRefusal why) {
  r.outcome = KeyOutcome::Refused;
  r.refusal = why;
  r.character = QChar();
  return r;
}

KeyResult backspace(const AmountEditState &before) {
  KeyResult r;
  r.character = kBackspace;
  r.state = before;
  if (r.state.hasSelection()) {
    deleteSelection(r.state);
  } else if (r.state.caret > 0) {
    r.state.text.remove(r.state.caret - 1, 1);
    setCaret(r.state, r.state.caret - 1);
  }
  r.edited = r.state.text != before.text;
  return r;
}

}  // namespace

AmountEditState AmountEditState::caretAtEnd(const QString &text) {
  AmountEditState s;
  replaceText(s, text);
  return s;
}

AmountEditState AmountEditState::selectedAll(const QString &text) {
  AmountEditState s;
  s.text = text;
  s.caret = int(text.size());
  s.selectionStart = 0;
  s.selectionLength = int(text.size());
  return s;
}

QString initialAmountText(DecimalMode mode) {
  switch (mode) {
    case DecimalMode::Two:
      return QStringLiteral("0,00");
    case DecimalMode::Three:
      return QStringLiteral("0,000");
    case DecimalMode::None:
      return QStringLiteral("0");
  }
  return QStringLiteral("0,00");
}

KeyResult filterAmountKey(const AmountEditState &state, QChar ch, DecimalMode mode) {
  const AmountEditState before = clamped(state);
  if (ch == kBackspace) return backspace(before);

  KeyResult r;
  r.state = before;
  deleteSelection(r.state);  // even when the character is then refused
  r.edited = r.state.text != before.text;

  QChar c = ch;
  if (c == u'.') {
    c = kSeparator;
    r.outcome = KeyOutcome::Replaced;
  }
  const KeyRefusal why = keyRefusal(r.state.text, r.state.caret, c, mode);
  if (why != KeyRefusal::None) return refuse(r, why);

  r.state.text.insert(r.state.caret, c);
  setCaret(r.state, r.state.caret + 1);
  r.character = c;
  r.edited = true;
  return r;
}

namespace {

// One run of the change steps; returns whether a step rewrote the text (the
// rewrite is itself a change, so the steps run again on it).
bool changeSteps(AmountEditState &s, DecimalMode mode, ChangeResult &r) {
  const QString before = s.text;
  if (s.text.isEmpty()) replaceText(s, QStringLiteral("0"));
  if (s.text.size() == kAmountFieldMaxLength) r.capacityNotice = true;
  // A leading zero goes unless it stands before the separator.
  if (s.text.size() > 2 && s.text.at(0) == u'0' && s.text.at(1) != kSeparator) {
    s.text.remove(0, 1);
    setCaret(s, std::max(0, s.caret - 1));
  }
  // A leading separator gets its zero (the digits after it are kept).
  if (s.text.startsWith(kSeparator)) replaceText(s, u'0' + s.text);
  if (s.text.size() == 1) {
    if (s.text.at(0) == u'0') {
      s = AmountEditState::selectedAll(s.text);  // the next digit replaces it
    } else {
      setCaret(s, 1);
    }
  }
  if (s.text.size() == 2 && s.text.at(0) == u'0' && isDigit(s.text.at(1))) replaceText(s, s.text.mid(1));
  if (mode == DecimalMode::None && s.text.contains(kSeparator)) {
    r.refusedDecimalsNotice = true;
    replaceText(s, s.text.left(s.text.indexOf(kSeparator)));
  }
  return s.text != before;
}

}  // namespace

ChangeResult normaliseAmountChange(const AmountEditState &state, DecimalMode mode) {
  ChangeResult r;
  AmountEditState s = clamped(state);
  // Each rewrite shortens the text or makes it stable; a few runs suffice.
  for (int run = 0; run < 16 && changeSteps(s, mode, r); ++run) {
  }
  r.state = s;
  r.playKeySound = !s.text.startsWith(u'0') && !decimalsComplete(s.text, mode);
  r.hideDerived = true;
  return r;
}

Keystroke typeKey(const AmountEditState &state, QChar ch, DecimalMode mode) {
  Keystroke k;
  k.key = filterAmountKey(state, ch, mode);
  k.state = k.key.state;
  if (k.key.edited) {
    k.change = normaliseAmountChange(k.key.state, mode);
    k.state = k.change->state;
  }
  return k;
}

TypedAmount typeAmount(const QString &keys, DecimalMode mode) {
  TypedAmount t;
  t.state = AmountEditState::erased();
  for (const QChar c : keys) {
    const Keystroke k = typeKey(t.state, c, mode);
    t.state = k.state;
    if (k.key.outcome == KeyOutcome::Refused) {
      t.refusal = k.key.refusal;
      t.refusedChar = c;
      break;
    }
    if (k.change && k.change->refusedDecimalsNotice) {
      t.decimalsRefused = true;
      break;
    }
  }
  return t;
}

namespace {

// The erased field as a whole amount types into it: every key lands at the
// end and the caret stays there; a lone "0" stands selected, as if empty, for
// the next digit to replace.
struct WholeField {
  std::array<QChar, kAmountFieldMaxLength> keys{};
  qsizetype size = 0;
  qsizetype comma = -1;

  QStringView text() const { return {keys.data(), size}; }
  void backspace() {
    if (size > 0 && --size == comma) comma = -1;
    if (size == 1 && keys[0] == u'0') size = 0;
  }
  void take(QChar c) {
    if (c == kSeparator) {
      if (size == 0) keys[size++] = u'0';  // a leading separator gets its zero
      comma = size;
      keys[size++] = c;
    } else if (size > 0 || c != u'0') {
      keys[size++] = c;
    }
  }
};

}  // namespace

TypedAmount typeWholeAmount(QStringView keys, DecimalMode mode) {
  WholeField field;
  TypedAmount t;
  for (const QChar key : keys) {
    if (key == kBackspace) {
      field.backspace();
      continue;
    }
    const QChar c = key == u'.' ? kSeparator : key;
    if (const KeyRefusal why = keyRefusal(field.text(), field.size, c, mode); why != KeyRefusal::None) {
      t.refusal = why;
      t.refusedChar = key;
      break;
    }
    if (c == kSeparator && mode == DecimalMode::None) {
      t.decimalsRefused = true;  // the field keeps its integer part
      break;
    }
    field.take(c);
  }
  t.state =
      field.size == 0 ? AmountEditState::erased() : AmountEditState::caretAtEnd(field.text().toString());
  return t;
}

namespace {

PasteResult pasteRefusal(PasteOutcome outcome, QString message) {
  PasteResult r;
  r.outcome = outcome;
  r.message = std::move(message);
  return r;
}

}  // namespace

PasteResult repairPastedAmount(const QString &clipboardText) {
  QString t = clipboardText.left(kAmountFieldMaxLength);
  // Every repair is a change of the paste field, and the checks run again.
  for (;;) {
    if (t.startsWith(u'0'))
      return pasteRefusal(PasteOutcome::RefusedLeadingZero, AmountTexts::pasteLeadingZero());
    if (t.startsWith(u'.'))
      return pasteRefusal(PasteOutcome::RefusedLeadingDot, AmountTexts::pasteLeadingDot());
    if (t.startsWith(u','))
      return pasteRefusal(PasteOutcome::RefusedLeadingComma, AmountTexts::pasteLeadingComma());
    if (t.contains(u'.')) {
      t.replace(u'.', kSeparator);
      continue;
    }
    const qsizetype size = t.size();
    t.removeIf([](QChar c) { return !isDigit(c) && c != kSeparator; });
    if (t.size() != size) continue;
    // Two separators are refused wherever they stand: cutting the decimals
    // of "1.234,56" would leave 1,23.
    if (t.count(kSeparator) > 1)
      return pasteRefusal(PasteOutcome::RefusedIncorrect, AmountTexts::pasteIncorrect());
    const qsizetype comma = t.indexOf(kSeparator);
    if (comma >= 1 && comma <= 5 && t.size() - comma - 1 > 2) {
      t.remove(comma + 3, 1);
      continue;
    }
    break;
  }
  PasteResult r;
  r.outcome = t.isEmpty() ? PasteOutcome::Empty : PasteOutcome::Accepted;
  r.text = t;
  return r;
}

bool canCutAmount(const QString &amountText) {
  return amountText != u"0" && amountText != u"0,00" && amountText != u"0,000";
}

EraseDecision amountErasure(const EraseInputs &in) {
  EraseDecision d;
  const bool amountHeld = in.amount != u"0";
  if (in.resetZones) {
    d.playEraseSound =
        !in.beneficiary.isEmpty() || amountHeld || !in.stubLine1.isEmpty() || !in.stubLine2.isEmpty();
    d.amountToZero = true;
    d.clearBeneficiary = true;
    d.clearWordsLines = true;
    d.clearStubLines = true;
    d.lengthMessagesCleared = 4;
  } else if (amountHeld) {
    d.playEraseSound = true;
    d.amountToZero = true;
    d.lengthMessagesCleared = 3;
  }
  return d;
}

EraseDecision cutAmount() {
  EraseDecision d;
  d.playEraseSound = true;
  d.amountToZero = true;
  d.emptyPasteField = true;
  return d;
}
