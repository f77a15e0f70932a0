#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class SettingsStore;

// The two small record lists kept in "Listrec.cfg": recurring payments
// (title, beneficiary, amount) and encashment profiles (profile name, holder,
// account number). Records keep their insertion order; nothing is sorted or
// merged.
enum class RecordListKind { RecurringPayments, EncashmentProfiles };

struct ListRecord {
  QString first;   // title, or profile name
  QString second;  // beneficiary, or holder
  QString third;   // amount in figures, or account number
  friend bool operator==(const ListRecord &, const ListRecord &) = default;
};

struct RecordList {
  std::vector<ListRecord> records;
  bool direct = false;                   // the chosen record applies without the button
  std::optional<QPoint> windowPosition;  // the window's top-left corner, once saved
};

namespace RecordListFile {

inline const QString FileName = QStringLiteral("Listrec.cfg");

// Records from index 0 while "Col1" + n exists; a missing column reads empty.
RecordList read(const SettingsStore &store, RecordListKind kind);
// The list's section erased and rewritten from index 0, then its flag, then
// the window's position under the window's own section.
void write(SettingsStore &store, RecordListKind kind, const RecordList &list);

}  // namespace RecordListFile

// The four endorsement lines of the back of the cheque for a profile. With the
// fixed-pitch font the colons stand in column 14.
std::array<QString, 4> endorsementLines(const ListRecord &profile, bool proportionalFont,
                                        const QString &date);

// The typing rules of the recurring list's amount box.
namespace RecurringAmountRules {

inline constexpr int MaxLength = 9;

struct Box {
  QString text;
  int caret = 0;
  friend bool operator==(const Box &, const Box &) = default;
};

// The box after a character typed at the caret (replacing the selection
// [selectionStart, caret) when there is one); nothing when the character is
// refused. "." counts as the decimal comma.
std::optional<Box> typed(const Box &box, int selectionStart, QChar character, bool threeDecimals);

}  // namespace RecurringAmountRules
