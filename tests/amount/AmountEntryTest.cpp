#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "amount/AmountEntry.h"
#include "amount/AmountTexts.h"

inline void PrintTo(const QString &s, std::ostream *os) {
  *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const AmountEditState &s, std::ostream *os) {
  *os << '"' << s.text.toStdString() << "\" caret " << s.caret << " selection " << s.selectionStart << '+'
      << s.selectionLength;
}

namespace {

QString q(const char *utf8) {
  return QString::fromUtf8(utf8);
}

AmountEditState at(const char *text, int caret) {
  AmountEditState s = AmountEditState::caretAtEnd(q(text));
  s.caret = s.selectionStart = caret;
  return s;
}

AmountEditState selecting(const char *text, int start, int length) {
  AmountEditState s;
  s.text = q(text);
  s.selectionStart = start;
  s.selectionLength = length;
  s.caret = start + length;
  return s;
}

constexpr DecimalMode Two = DecimalMode::Two;
constexpr DecimalMode Three = DecimalMode::Three;
constexpr DecimalMode None = DecimalMode::None;

TEST(AmountKeyPress, Filter) {
  struct Case {
    const char *name;
    AmountEditState before;
    char16_t key;
    DecimalMode mode;
    KeyOutcome outcome;
    KeyRefusal refusal;
    const char *text;
    int caret;
  };
  using O = KeyOutcome;
  using R = KeyRefusal;
  const std::vector<Case> cases = {
      {"comma replaces the selected zero", AmountEditState::erased(), u',', Two, O::Accepted, R::None, ",",
       1},
      {"dot becomes comma", AmountEditState::erased(), u'.', Two, O::Replaced, R::None, ",", 1},
      {"digit replaces the selection", AmountEditState::erased(), u'5', Two, O::Accepted, R::None, "5", 1},
      {"second separator", at("0,00", 4), u',', Two, O::Refused, R::SecondSeparator, "0,00", 4},
      {"second separator typed as dot", at("12,5", 4), u'.', Two, O::Refused, R::SecondSeparator, "12,5", 4},
      {"letter", at("12", 2), u'a', Two, O::Refused, R::NotAllowed, "12", 2},
      {"minus", at("12", 0), u'-', Two, O::Refused, R::NotAllowed, "12", 0},
      {"space", at("12", 2), u' ', Two, O::Refused, R::NotAllowed, "12", 2},
      {"third decimal at the end", at("12,50", 5), u'3', Two, O::Refused, R::DecimalsComplete, "12,50", 5},
      {"third decimal after the separator", at("12,50", 3), u'3', Two, O::Refused, R::DecimalsComplete,
       "12,50", 3},
      {"digit before the separator", at("12,50", 2), u'3', Two, O::Accepted, R::None, "123,50", 3},
      {"digit at the start", at("12,50", 0), u'3', Two, O::Accepted, R::None, "312,50", 1},
      {"third decimal in three-decimal mode", at("12,50", 5), u'3', Three, O::Accepted, R::None, "12,503", 6},
      {"fourth decimal in three-decimal mode", at("12,500", 6), u'1', Three, O::Refused, R::DecimalsComplete,
       "12,500", 6},
      {"separator three before the end", at("1234", 1), u',', Two, O::Refused, R::SeparatorTooEarly, "1234",
       1},
      {"separator two before the end", at("1234", 2), u',', Two, O::Accepted, R::None, "12,34", 3},
      {"separator three before the end, three decimals", at("1234", 1), u',', Three, O::Accepted, R::None,
       "1,234", 2},
      {"separator four before the end, three decimals", at("12345", 1), u',', Three, O::Refused,
       R::SeparatorTooEarly, "12345", 1},
      {"tenth character", at("123456789", 9), u'1', Two, O::Refused, R::FieldFull, "123456789", 9},
      {"separator as tenth character", at("123456789", 9), u',', Two, O::Refused, R::FieldFull, "123456789",
       9},
      {"ninth character", at("12345678", 8), u',', Two, O::Accepted, R::None, "12345678,", 9},
      {"full field, all selected", selecting("123456789", 0, 9), u'5', Two, O::Accepted, R::None, "5", 1},
      {"refused key still deletes the selection", selecting("12,50", 3, 2), u'x', Two, O::Refused,
       R::NotAllowed, "12,", 3},
      {"selection deleted before the separator check", selecting("12,50", 2, 3), u',', Two, O::Accepted,
       R::None, "12,", 3},
      {"backspace", at("125", 3), u'\b', Two, O::Accepted, R::None, "12", 2},
      {"backspace deletes the selection", selecting("12,50", 1, 3), u'\b', Two, O::Accepted, R::None, "10",
       1},
      {"backspace at the start", at("12", 0), u'\b', Two, O::Accepted, R::None, "12", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const KeyResult r = filterAmountKey(c.before, QChar(c.key), c.mode);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.refusal, c.refusal);
    EXPECT_EQ(r.state.text, q(c.text));
    EXPECT_EQ(r.state.caret, c.caret);
    EXPECT_FALSE(r.state.hasSelection());
    const bool inserted = c.outcome != KeyOutcome::Refused && c.key != u'\b';
    EXPECT_EQ(r.edited, inserted || r.state.text != c.before.text);
    if (c.outcome == KeyOutcome::Replaced) {
      EXPECT_EQ(r.character, QChar(u','));
    }
  }
}

TEST(AmountChange, Normalisation) {
  struct Case {
    const char *name;
    AmountEditState before;
    DecimalMode mode;
    const char *text;
    bool selectAll;
    int caret;
    bool capacityNotice;
    bool refusedDecimalsNotice;
    bool keySound;
  };
  const std::vector<Case> cases = {
      {"empty becomes a selected zero", at("", 0), Two, "0", true, 1, false, false, false},
      {"leading separator", at(",", 1), Two, "0,", false, 2, false, false, false},
      {"leading separator keeps the digits after it", at(",5", 0), Two, "0,5", false, 3, false, false, false},
      {"leading zero", at("012", 3), Two, "12", false, 2, false, false, true},
      {"leading zero, caret inside", at("03,5", 2), Two, "3,5", false, 1, false, false, true},
      {"zero before the separator stays", at("0,5", 3), Two, "0,5", false, 3, false, false, false},
      {"double zero", at("00", 2), Two, "0", true, 1, false, false, false},
      {"zero then digit", at("07", 2), Two, "7", false, 1, false, false, true},
      {"leading zeros", at("005", 0), Two, "5", false, 1, false, false, true},
      {"one digit", at("5", 0), Two, "5", false, 1, false, false, true},
      {"decimals just completed", at("12,50", 5), Two, "12,50", false, 5, false, false, false},
      {"one decimal", at("12,5", 4), Two, "12,5", false, 4, false, false, true},
      {"two of three decimals", at("12,50", 5), Three, "12,50", false, 5, false, false, true},
      {"three of three decimals", at("12,500", 6), Three, "12,500", false, 6, false, false, false},
      {"nine characters", at("123456789", 9), Two, "123456789", false, 9, true, false, true},
      {"nine characters with separator", at("12345678,", 9), Two, "12345678,", false, 9, true, false, true},
      {"separator refused", at("12,", 3), None, "12", false, 2, false, true, true},
      {"decimals refused", at("12,5", 4), None, "12", false, 2, false, true, true},
      {"separator refused after zero", at(",", 1), None, "0", true, 1, false, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const ChangeResult r = normaliseAmountChange(c.before, c.mode);
    EXPECT_EQ(r.state.text, q(c.text));
    EXPECT_EQ(r.selectAll(), c.selectAll);
    EXPECT_EQ(r.state.caret, c.caret);
    EXPECT_EQ(r.capacityNotice, c.capacityNotice);
    EXPECT_EQ(r.refusedDecimalsNotice, c.refusedDecimalsNotice);
    EXPECT_EQ(r.playKeySound, c.keySound);
    EXPECT_TRUE(r.hideDerived);
  }
}

// Typing a sequence of keys, as the window does.
struct Typed {
  AmountEditState state;
  int refused = 0;
  int capacityNotices = 0;
  int refusedDecimalsNotices = 0;
  int keySounds = 0;
};

Typed typeAll(AmountEditState state, const char16_t *keys, DecimalMode mode) {
  Typed t;
  for (const char16_t *k = keys; *k; ++k) {
    const Keystroke s = typeKey(state, QChar(*k), mode);
    if (s.key.outcome == KeyOutcome::Refused) ++t.refused;
    if (s.change) {
      t.capacityNotices += s.change->capacityNotice;
      t.refusedDecimalsNotices += s.change->refusedDecimalsNotice;
      t.keySounds += s.change->playKeySound;
    }
    state = s.state;
  }
  t.state = state;
  return t;
}

TEST(AmountTyping, Sequences) {
  struct Case {
    const char *name;
    AmountEditState start;
    const char16_t *keys;
    DecimalMode mode;
    const char *text;
    bool selectAll;
    int refused;
    int capacityNotices;
    int refusedDecimalsNotices;
  };
  const AmountEditState erased = AmountEditState::erased();
  const std::vector<Case> cases = {
      {"comma after erasing", erased, u",", Two, "0,", false, 0, 0, 0},
      {"dot after erasing", erased, u".", Two, "0,", false, 0, 0, 0},
      {"digit after erasing", erased, u"5", Two, "5", false, 0, 0, 0},
      {"zero zero seven", erased, u"007", Two, "7", false, 0, 0, 0},
      {"zeros stay one selected zero", erased, u"000", Two, "0", true, 0, 0, 0},
      {"separator into the initial text", at("0,00", 4), u",", Two, "0,00", false, 1, 0, 0},
      {"third decimal", erased, u"12,345", Two, "12,34", false, 1, 0, 0},
      {"three decimals", erased, u"12,345", Three, "12,345", false, 0, 0, 0},
      {"fourth decimal", erased, u"12,3456", Three, "12,345", false, 1, 0, 0},
      {"nine digits, then a tenth", erased, u"1234567890", Two, "123456789", false, 1, 1, 0},
      {"eight digits, separator, decimal", erased, u"12345678,5", Two, "12345678,", false, 1, 1, 0},
      {"separator in the no-decimal mode", erased, u"12,5", None, "125", false, 0, 0, 1},
      {"backspaces back to zero", erased, u"1,5\b\b\b", Two, "0", true, 0, 0, 0},
      {"zero then separator", at("0", 1), u",5", Two, "0,5", false, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const Typed t = typeAll(c.start, c.keys, c.mode);
    EXPECT_EQ(t.state.text, q(c.text));
    EXPECT_EQ(t.state.allSelected(), c.selectAll);
    EXPECT_EQ(t.refused, c.refused);
    EXPECT_EQ(t.capacityNotices, c.capacityNotices);
    EXPECT_EQ(t.refusedDecimalsNotices, c.refusedDecimalsNotices);
  }
}

TEST(AmountTyping, KeySoundStopsWhenDecimalsComplete) {
  // 1, 2, "," and 5 each sound; the second decimal completes the amount.
  const Typed t = typeAll(AmountEditState::erased(), u"12,50", Two);
  EXPECT_EQ(t.keySounds, 4);
  EXPECT_EQ(typeAll(AmountEditState::erased(), u"0,5", Two).keySounds, 0);
}

void expectSameTyping(const QString &keys, DecimalMode mode) {
  const TypedAmount replayed = typeAmount(keys, mode);
  const TypedAmount whole = typeWholeAmount(keys, mode);
  EXPECT_EQ(whole.state, replayed.state);
  EXPECT_EQ(whole.refusal, replayed.refusal);
  EXPECT_EQ(whole.refusedChar, replayed.refusedChar);
  EXPECT_EQ(whole.decimalsRefused, replayed.decimalsRefused);
}

// The whole text at once takes what the keys typed one by one take, and
// refuses the same key for the same reason.
TEST(AmountTyping, WholeTextEqualsKeyByKey) {
  const std::vector<const char16_t *> table = {
      u"",
      u"0",
      u"00",
      u"007",
      u"0,5",
      u",5",
      u".5",
      u",",
      u"0,",
      u"0,0",
      u"0,00",
      u"0,001",
      u"12,",
      u"12,,",
      u"12.5",
      u"12,5.",
      u"1,2,3",
      u"12,345",
      u"12,3456",
      u"123456789",
      u"1234567890",
      u"12345678,",
      u"12345678,5",
      u"1234567,89",
      u"123456,789",
      u"000000001",
      u"0000000000",
      u"1 2",
      u"12a",
      u"a",
      u"-5",
      u"+5",
      u"1e3",
      u"١٢",
      u"12,5\b\b",
      u"\b",
      u"\b5",
      u"0,5\b\b",
      u"1,5\b\b\b",
      u"5\b0",
      u"5\b,",
      u"9,99\b9",
      u"123456789\b1",
      u"1,\b,2",
      u"0\b\b,1",
      u"12,34\b\b\b.9",
  };
  for (const DecimalMode mode : {Two, Three, None}) {
    for (const char16_t *keys : table) {
      SCOPED_TRACE(QString::fromUtf16(keys).toStdString());
      expectSameTyping(QString::fromUtf16(keys), mode);
    }
  }
  // Random texts of digits (leading zeros often), separators, letters,
  // spaces and backspaces, 0 to 15 keys long.
  const QString alphabet = QStringLiteral("0000123456789,,..a \b");
  std::uint64_t seed = 0x9E3779B97F4A7C15ULL;
  const auto next = [&seed](std::uint64_t bound) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return qsizetype((seed >> 33) % bound);
  };
  for (int i = 0; i < 60000; ++i) {
    QString keys;
    const qsizetype length = next(16);
    for (qsizetype k = 0; k < length; ++k) keys += alphabet.at(next(alphabet.size()));
    const DecimalMode mode = i % 3 == 0 ? Two : i % 3 == 1 ? Three : None;
    SCOPED_TRACE(keys.toStdString());
    expectSameTyping(keys, mode);
    if (HasFailure()) break;
  }
}

TEST(AmountPaste, RepairsAndRefusals) {
  struct Case {
    const char *clipboard;
    PasteOutcome outcome;
    const char *text;
  };
  using P = PasteOutcome;
  const std::vector<Case> cases = {
      {"1.234", P::Accepted, "1,23"},
      {"12,5", P::Accepted, "12,5"},
      {"1 234,56", P::Accepted, "1234,56"},
      {"12.5 €", P::Accepted, "12,5"},
      {"1,23456789", P::Accepted, "1,23"},
      {"12345,6789", P::Accepted, "12345,67"},
      {"12345678901", P::Accepted, "123456789"},
      {" 12\n", P::Accepted, "12"},
      {"0,50", P::RefusedLeadingZero, ""},
      {"0", P::RefusedLeadingZero, ""},
      {"a0,5", P::RefusedLeadingZero, ""},
      {".5", P::RefusedLeadingDot, ""},
      {",5", P::RefusedLeadingComma, ""},
      {"x,5", P::RefusedLeadingComma, ""},
      {"12,,5", P::RefusedIncorrect, ""},
      {"12,3,4", P::RefusedIncorrect, ""},
      {"1.234,56", P::RefusedIncorrect, ""},
      {"abc", P::Empty, ""},
      {"", P::Empty, ""},
  };
  const std::vector<std::pair<PasteOutcome, QString>> messages = {
      {P::RefusedLeadingZero, q("Saisie non valide : \"0\" en début du nombre !")},
      {P::RefusedLeadingDot, q("Saisie non valide : \".\" en début du nombre !")},
      {P::RefusedLeadingComma, q("Saisie non valide : \",\" en début du nombre !")},
      {P::RefusedIncorrect, q("Saisie incorrecte !")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.clipboard);
    const PasteResult r = repairPastedAmount(q(c.clipboard));
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.text, q(c.text));
    QString message;
    for (const auto &[outcome, text] : messages) {
      if (outcome == c.outcome) message = text;
    }
    EXPECT_EQ(r.message, message);
    EXPECT_EQ(r.refused(), !message.isEmpty());
  }
}

TEST(AmountPaste, PastedTextThenGoesThroughTheChange) {
  // In the no-decimal mode a pasted amount loses its decimals with the notice.
  const PasteResult p = repairPastedAmount(q("12.5"));
  const ChangeResult c = normaliseAmountChange(AmountEditState::caretAtEnd(p.text), None);
  EXPECT_EQ(c.state.text, q("12"));
  EXPECT_TRUE(c.refusedDecimalsNotice);
}

EraseInputs erase(bool resetZones, const char *amount, const char *beneficiary = "", const char *stub1 = "",
                  const char *stub2 = "") {
  return {resetZones, q(amount), q(beneficiary), q(stub1), q(stub2)};
}

TEST(AmountErase, Decisions) {
  struct Case {
    const char *name;
    EraseInputs in;
    bool sound;
    bool amountToZero;
    bool clearAll;
    int messages;
  };
  const std::vector<Case> cases = {
      {"nothing to erase", erase(false, "0"), false, false, false, 0},
      {"amount", erase(false, "12,50"), true, true, false, 3},
      {"initial text is not zero", erase(false, "0,00"), true, true, false, 3},
      {"beneficiary alone is left", erase(false, "0", "Dupont"), false, false, false, 0},
      {"reset zones, all empty", erase(true, "0"), false, true, true, 4},
      {"reset zones, beneficiary", erase(true, "0", "Dupont"), true, true, true, 4},
      {"reset zones, stub line", erase(true, "0", "", "", "Loyer"), true, true, true, 4},
      {"reset zones, amount", erase(true, "5"), true, true, true, 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const EraseDecision d = amountErasure(c.in);
    EXPECT_EQ(d.playEraseSound, c.sound);
    EXPECT_EQ(d.amountToZero, c.amountToZero);
    EXPECT_EQ(d.clearBeneficiary, c.clearAll);
    EXPECT_EQ(d.clearWordsLines, c.clearAll);
    EXPECT_EQ(d.clearStubLines, c.clearAll);
    EXPECT_EQ(d.lengthMessagesCleared, c.messages);
  }
  const EraseDecision cut = cutAmount();
  EXPECT_TRUE(cut.playEraseSound);
  EXPECT_TRUE(cut.amountToZero);
  EXPECT_TRUE(cut.emptyPasteField);
  // After erasing, the change leaves a selected zero.
  EXPECT_TRUE(normaliseAmountChange(AmountEditState::caretAtEnd(q("0")), Two).selectAll());
}

TEST(AmountErase, CutNeedsAnAmount) {
  for (const char *none : {"0", "0,00", "0,000"}) EXPECT_FALSE(canCutAmount(q(none))) << none;
  for (const char *some : {"12", "0,5", "0,01"}) EXPECT_TRUE(canCutAmount(q(some))) << some;
}

TEST(AmountEntry, InitialTexts) {
  EXPECT_EQ(initialAmountText(Two), q("0,00"));
  EXPECT_EQ(initialAmountText(Three), q("0,000"));
  EXPECT_EQ(initialAmountText(None), q("0"));
}

}  // namespace
