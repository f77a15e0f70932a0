/*
 * Tracks which entry of the format menu is checked and turns each way of changing it into a plain
 * result for the main window to apply. A FormatChoice maps to and from the stored "Banque"
 * integer. FormatSelector expects readStartCode first, then homeWhenNoneChosen, then
 * startUpSelection. After that, selectFormat and chooseHome are driven by the user, and
 * closingCode gives the value to store.
 */
#include "formats/FormatSelection.h"

FormatChoice FormatChoice::fromCode(int code) {
  if (code == FormatCode::Home) return home();
  // Codes 2 to 29 give a format; 0, negative codes and codes above 29 fall through to an unchecked
  // choice.
  if (const std::optional<FormatId> id = FormatCode::fromCode(code)) return of(*id);
  return {};
}

std::optional<FormatId> FormatChoice::format() const {
  if (m_kind == Kind::Format) return m_id;
  return std::nullopt;
}

int FormatChoice::code() const {
  switch (m_kind) {
    case Kind::None:
      return FormatCode::Nothing;
    case Kind::Home:
      return FormatCode::Home;
    case Kind::Format:
      return FormatCode::code(m_id);
  }
  // Reached only by a Kind value outside the three enumerators.
  return FormatCode::Nothing;
}

void FormatSelector::readStartCode(int bankCode) {
  // The raw code is kept even when it is invalid, so closingCode can store it back unchanged if
  // nothing gets checked.
  m_codeReadAtStart = bankCode;
  m_current = FormatChoice::fromCode(bankCode);
}

bool FormatSelector::homeWhenNoneChosen() {
  if (!m_current.isNone()) return false;
  m_current = FormatChoice::home();
  return true;
}

std::optional<FormatSelection> FormatSelector::startUpSelection(const SelectionContext &context) {
  // With the home entry or nothing current, no layout is applied at start-up.
  if (const std::optional<FormatId> id = m_current.format()) return selectFormat(*id, context);
  return std::nullopt;
}

FormatSelection FormatSelector::selectFormat(FormatId id, const SelectionContext &context) {
  FormatSelection s;
  s.format = id;
  s.formatLabel = displayName(id, context.labels);
  m_current = FormatChoice::of(id);
  // A choice made by the user starts on account 1 of the new format.
  s.accountReset = context.interfaceReady;
  // CESU never opens its adjustment page, even when the panel is open.
  s.followWithAdjustmentPanel = context.adjustmentPanelOpen && id != FormatId::CESU;
  return s;
}

HomeSelection FormatSelector::chooseHome() {
  HomeSelection h;
  // The chooser is modal, so a second home action while it is open would stack another one; it
  // returns with only ignored set.
  if (m_chooserOpen) {
    h.ignored = true;
    return h;
  }
  m_current = FormatChoice::home();
  h.formatLabel = noFormatLabel();
  h.cue = UserMessage::cue(Beep::Question);
  h.openChooser = true;
  return h;
}

int FormatSelector::closingCode() const {
  // For example, a stored 45 reads as nothing, and unless the home entry is set, 45 is written
  // back at closing.
  return m_current.isNone() ? m_codeReadAtStart : m_current.code();
}
