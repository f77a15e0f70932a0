#pragma once

#include <QString>
#include <optional>

#include "amount/AmountOptions.h"
#include "amount/EraseInputs.h"

// The amount field (amountEdit) as plain state, and the rules that filter
// each typed character and normalise each change. The window applies the
// returned state and acts on the returned flags; the logic shows nothing.
//
// Key handler:   r = filterAmountKey(state, ch, mode); apply r.state
//                (always: a refused key still deletes the selection); then,
//                when r.edited, run the change handler.
// Change handler (only while the interface is ready and no conversion runs):
//                c = normaliseAmountChange(state, mode); apply c.state; then
//                draft.setText(c.state.text) (working copy and integer part);
//                the big-digits display is refreshed; show the notices
//                (capacityNotice: information box, OK; refusedDecimalsNotice:
//                information box); play Son007 when c.playKeySound unless
//                muted; hide the derived displays.

inline constexpr int kAmountFieldMaxLength = 9;

struct AmountEditState {
  QString text;
  int caret = 0;  // 0 to text.size(); the end of the selection when there is one
  int selectionStart = 0;
  int selectionLength = 0;

  bool hasSelection() const { return selectionLength > 0; }
  bool allSelected() const {
    return !text.isEmpty() && selectionStart == 0 && selectionLength == text.size();
  }
  static AmountEditState caretAtEnd(const QString &text);
  static AmountEditState selectedAll(const QString &text);
  // The field as the eraser leaves it: "0", selected.
  static AmountEditState erased() { return selectedAll(QStringLiteral("0")); }
  bool operator==(const AmountEditState &) const = default;
};

// The text of the field at start: "0,00", "0,000" or "0".
QString initialAmountText(DecimalMode mode);

// --- Typed character ---------------------------------------------------------

enum class KeyOutcome { Accepted, Replaced, Refused };  // Replaced: "." became ","
enum class KeyRefusal {
  None,
  NotAllowed,         // neither a digit nor a separator
  SecondSeparator,    // the text already holds a separator
  DecimalsComplete,   // all decimals typed and the caret after the separator
  SeparatorTooEarly,  // a separator here would leave too many decimals
  FieldFull,          // the 9-character limit
};

struct KeyResult {
  KeyOutcome outcome = KeyOutcome::Accepted;
  KeyRefusal refusal = KeyRefusal::None;
  QChar character;        // the character inserted; null when refused
  AmountEditState state;  // after the selection was deleted and the character inserted
  bool edited = false;    // the field was edited: the change handling runs
};

inline constexpr QChar kBackspace = QChar(u'\b');

// Backspace deletes the selection, or the character before the caret.
KeyResult filterAmountKey(const AmountEditState &state, QChar ch, DecimalMode mode);

// --- Change of the text ------------------------------------------------------

struct ChangeResult {
  AmountEditState state;               // normalised text, caret and selection
  bool capacityNotice = false;         // the text reached 9 characters
  bool refusedDecimalsNotice = false;  // no-decimal mode: the decimals were dropped
  bool playKeySound = false;           // Son007 (the window applies the mute setting)
  // Every processed change withdraws what the last validation showed: words
  // lines 1 to 3, the conversion line, the print button, the placement pictures.
  bool hideDerived = true;
  bool selectAll() const { return state.allSelected(); }
};

ChangeResult normaliseAmountChange(const AmountEditState &state, DecimalMode mode);

// One keystroke as the window handles it: the key filter, then the change
// handling when the text changed.
struct Keystroke {
  KeyResult key;
  std::optional<ChangeResult> change;
  AmountEditState state;  // what the field shows afterwards
};
Keystroke typeKey(const AmountEditState &state, QChar ch, DecimalMode mode);

// A whole text typed key by key into the erased field, up to the first key
// the field refuses. Whether the field can hold an amount given elsewhere.
struct TypedAmount {
  AmountEditState state;                  // the field after the keys typed
  KeyRefusal refusal = KeyRefusal::None;  // why the first refused key was refused
  QChar refusedChar;
  bool decimalsRefused = false;  // no-decimal mode: a separator was typed and dropped
  bool accepted() const { return refusal == KeyRefusal::None && !decimalsRefused; }
};
TypedAmount typeAmount(const QString &keys, DecimalMode mode);
// The same result as typeAmount, worked out over the whole text without
// replaying each key through the field's handlers.
TypedAmount typeWholeAmount(QStringView keys, DecimalMode mode);

// --- Paste ("Coller") ----------------------------------------------------------

enum class PasteOutcome {
  Accepted,            // text goes into the amount field (an ordinary change)
  Empty,               // nothing usable: the amount is left alone
  RefusedLeadingZero,  // beep (information) and message; the amount is left alone
  RefusedLeadingDot,
  RefusedLeadingComma,
  RefusedIncorrect,  // more than one separator
};

struct PasteResult {
  PasteOutcome outcome = PasteOutcome::Empty;
  QString text;     // the repaired amount when accepted
  QString message;  // the refusal's text; shown after an information beep

  bool refused() const { return !message.isEmpty(); }
};

// The hidden paste field (EditCollerValide) receiving the clipboard text:
// at most 9 characters, "." made ",", other characters removed, decimals cut
// to two; a text beginning with "0", "." or "," or holding two separators is
// refused.
PasteResult repairPastedAmount(const QString &clipboardText);

// "Couper" and "Ajouter à la liste de sommes" are enabled only for an amount.
bool canCutAmount(const QString &amountText);

// --- Erasing -----------------------------------------------------------------

// What erasing clears. In every case the amount field takes the focus and
// words lines 1 and 2, the print button, the placement pictures and the
// conversion line are hidden.
struct EraseDecision {
  bool playEraseSound = false;  // Son003 (the window applies the mute setting)
  bool amountToZero = false;    // the amount becomes "0" (an ordinary change)
  bool clearBeneficiary = false;
  bool clearWordsLines = false;
  bool clearStubLines = false;
  int lengthMessagesCleared = 0;  // 3, or 4 with "Zones de reset"
  bool emptyPasteField = false;
};

// What the amount's eraser button "X" erases; it acts only while the main window is visible.
EraseDecision amountErasure(const EraseInputs &inputs);
// The "Couper" menu entry.
EraseDecision cutAmount();
