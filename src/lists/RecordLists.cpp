/*
 * Reads and writes the two record lists in a settings store, builds the endorsement lines of a
 * profile, and filters keystrokes in the recurring amount box. Each list kind maps to three names:
 * the records section, the key of its direct flag inside that section, and the window section that
 * holds the position. Read and write both get these names from sectionsOf, so they always agree.
 * Records are stored as "Col" + column + index keys, and reading goes on while the column 1 key of
 * the next index exists.
 */
#include "lists/RecordLists.h"

#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"

namespace {

struct Sections {
  QString records;
  QString directKey;
  QString window;
};

// Any kind other than RecurringPayments gets the profile sections.
Sections sectionsOf(RecordListKind kind) {
  if (kind == RecordListKind::RecurringPayments)
    return {QStringLiteral("GESTILISTREC"), QStringLiteral("ListRecDirect"), QStringLiteral("ListRecur")};
  return {QStringLiteral("GESTILISTDOS"), QStringLiteral("ListDosDirect"), QStringLiteral("ListProfils")};
}

// The column comes first and the index follows with no separator: column 2 of record 13 gives
// "Col213".
QString columnKey(int column, qsizetype index) {
  return QStringLiteral("Col%1%2").arg(column).arg(index);
}

constexpr QChar kComma = u',';

}  // namespace

namespace RecordListFile {

RecordList read(const SettingsStore &store, RecordListKind kind) {
  const Sections sections = sectionsOf(kind);
  RecordList list;
  // Reading stops at the first index without a column 1 key, so a gap ends the list even if keys
  // at higher indexes exist.
  for (qsizetype n = 0; store.keyExists(sections.records, columnKey(1, n)); ++n) {
    list.records.push_back({store.readString(sections.records, columnKey(1, n)),
                            store.readString(sections.records, columnKey(2, n)),
                            store.readString(sections.records, columnKey(3, n))});
  }
  // The flag shares the records section, so the eraseSection in write clears it too before it is
  // written again.
  list.direct = store.readBool(sections.records, sections.directKey, false);
  // The position is set only when the window section exists; a missing Left or Top inside it reads
  // as 0.
  if (store.sectionExists(sections.window)) {
    list.windowPosition = QPoint(store.readInteger(sections.window, PositionKeys::Left, 0),
                                 store.readInteger(sections.window, PositionKeys::Top, 0));
  }
  return list;
}

void write(SettingsStore &store, RecordListKind kind, const RecordList &list) {
  const Sections sections = sectionsOf(kind);
  // Erasing first drops keys beyond the new count: a list cut from 5 records to 3 leaves no
  // "Col13" or "Col14" behind.
  store.eraseSection(sections.records);
  for (size_t n = 0; n < list.records.size(); ++n) {
    const ListRecord &record = list.records[n];
    const auto index = static_cast<qsizetype>(n);
    store.writeString(sections.records, columnKey(1, index), record.first);
    store.writeString(sections.records, columnKey(2, index), record.second);
    store.writeString(sections.records, columnKey(3, index), record.third);
  }
  store.writeBool(sections.records, sections.directKey, list.direct);
  // Without a position, the window section is left as it was in the store.
  if (list.windowPosition) {
    store.writeInteger(sections.window, PositionKeys::Left, list.windowPosition->x());
    store.writeInteger(sections.window, PositionKeys::Top, list.windowPosition->y());
  }
}

}  // namespace RecordListFile

std::array<QString, 4> endorsementLines(const ListRecord &profile, bool proportionalFont,
                                        const QString &date) {
  // The fixed-pitch labels are padded with spaces to the width of "N° de compte " so their colons
  // line up.
  if (proportionalFont) {
    // untranslated: printed on the back of the cheque
    return {QStringLiteral("Nom : ") + profile.second, QStringLiteral("N° de compte : ") + profile.third,
            QStringLiteral("Date : ") + date, QStringLiteral("Signature :")};
  }
  // untranslated: printed on the back of the cheque
  return {QStringLiteral("Nom          : ") + profile.second,
          QStringLiteral("N° de compte : ") + profile.third, QStringLiteral("Date         : ") + date,
          QStringLiteral("Signature    :")};
}

namespace RecurringAmountRules {

std::optional<Box> typed(const Box &box, int selectionStart, QChar character, bool threeDecimals) {
  // "." is stored as the comma, so either key gives the same text.
  const QChar typedCharacter = character == u'.' ? kComma : character;
  const bool digit = typedCharacter >= u'0' && typedCharacter <= u'9';
  if (!digit && typedCharacter != kComma) return std::nullopt;
  // The selection can run either way from the caret, so it is ordered before removal.
  const int from = std::min(selectionStart, box.caret);
  const int to = std::max(selectionStart, box.caret);
  QString text = box.text;
  text.remove(from, to - from);
  // The length is checked after the selection is removed, so a full 9-character box still accepts
  // a character that replaces a selection.
  if (text.size() >= MaxLength) return std::nullopt;
  const int decimals = threeDecimals ? 3 : 2;
  const qsizetype comma = text.indexOf(kComma);
  if (typedCharacter == kComma) {
    if (comma >= 0) return std::nullopt;
    // A comma is accepted only where at most `decimals` characters follow it: in "12345" with two
    // decimals, a comma at position 1 would leave 4 behind and is refused.
    if (text.size() - from > decimals) return std::nullopt;
  } else if (comma >= 0 && from > comma && text.size() - comma - 1 >= decimals) {
    return std::nullopt;
  }
  text.insert(from, typedCharacter);
  Box result{text, from + 1};
  // A text that would begin with the comma empties the box instead.
  if (result.text.startsWith(kComma)) return Box{};
  // A leading zero not followed by the comma becomes "0," with the caret after it, so typing "0"
  // into an empty box gives "0,".
  if (result.text.startsWith(u'0') && (result.text.size() == 1 || result.text.at(1) != kComma))
    return Box{QStringLiteral("0,"), 2};
  return result;
}

}  // namespace RecurringAmountRules
