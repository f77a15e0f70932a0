/*
 * Maps a cheque back to keys in the "DOS CHEQUE" section; backKey builds each key from the format,
 * the account and a suffix. The lines use the suffixes "DosChqL1" to "DosChqL4". Each logo end has
 * a path key and four integer keys taken from kLogoFields, ending in "H" for the top and "B" for
 * the bottom. Every function first checks backHasKeys, so an account out of the format's range
 * reads nothing and writes nothing.
 */
#include "print/ChequeBackSettings.h"

#include <algorithm>

#include "formats/BankFormat.h"
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"

namespace {

QString lineSuffix(int index) {
  // Index 0 gives "DosChqL1".
  return QStringLiteral("DosChqL") + QString::number(index + 1);
}

QString logoSuffix(LogoEnd end) {
  return end == LogoEnd::Top ? QStringLiteral("LogoH") : QStringLiteral("LogoB");
}

// The position and scale keys of a logo, with their members.
struct LogoField {
  const char16_t *item;  // before the "H" or "B" of the end
  // The member pointer lets read and write share one table of keys.
  int BackLogo::*member;
};
constexpr LogoField kLogoFields[] = {
    {u"LogoX", &BackLogo::x},
    {u"LogoY", &BackLogo::y},
    {u"LogoAmpX", &BackLogo::stepX},
    {u"LogoAmpY", &BackLogo::stepY},
};

QString fieldSuffix(const LogoField &field, LogoEnd end) {
  // "LogoAmpX" for the bottom logo gives "LogoAmpXB".
  return QString::fromUtf16(field.item) + (end == LogoEnd::Top ? u'H' : u'B');
}

}  // namespace

bool ChequeBack::linesEmpty() const {
  return std::all_of(lines.begin(), lines.end(), [](const QString &line) { return line.isEmpty(); });
}

bool backHasKeys(FormatId id, int account) {
  // Accounts count from 1, so 0 and negatives never have keys.
  return account >= 1 && account <= bankFormat(id).accounts;
}

std::optional<ChequeBack> readChequeBack(const SettingsStore &store, FormatId id, int account) {
  if (!backHasKeys(id, account)) return std::nullopt;
  ChequeBack back;
  for (int i = 0; i < ChequeBack::LineCount; ++i) {
    back.lines[size_t(i)] = store.readString(kChequeBackSection, backKey(id, account, lineSuffix(i)));
  }
  for (const LogoEnd end : {LogoEnd::Top, LogoEnd::Bottom}) {
    BackLogo &logo = back.logo(end);
    // The path goes through TextCodec::fromStoredPath; the integers start from the ChequeBack
    // defaults: top at 10, 10, bottom at 100, 55, both steps 5.
    logo.path = TextCodec::fromStoredPath(
        store.readString(kChequeBackSection, backKey(id, account, logoSuffix(end))));
    for (const LogoField &field : kLogoFields) {
      const QString key = backKey(id, account, fieldSuffix(field, end));
      // The member's current value is the default, so an absent key keeps the ChequeBack default.
      logo.*field.member = store.readInteger(kChequeBackSection, key, logo.*field.member);
    }
  }
  return back;
}

void writeChequeBack(SettingsStore &store, FormatId id, int account, const ChequeBack &back) {
  if (!backHasKeys(id, account)) return;
  for (int i = 0; i < ChequeBack::LineCount; ++i) {
    store.writeString(kChequeBackSection, backKey(id, account, lineSuffix(i)), back.lines[size_t(i)]);
  }
  for (const LogoEnd end : {LogoEnd::Top, LogoEnd::Bottom}) {
    // Paths are not written here; writeLogoPath stores them.
    for (const LogoField &field : kLogoFields) {
      store.writeInteger(kChequeBackSection, backKey(id, account, fieldSuffix(field, end)),
                         back.logo(end).*field.member);
    }
  }
}

QString logoPathKey(FormatId id, int account, LogoEnd end) {
  return backHasKeys(id, account) ? backKey(id, account, logoSuffix(end)) : QString();
}

void writeLogoPath(SettingsStore &store, FormatId id, int account, LogoEnd end, const QString &path) {
  const QString key = logoPathKey(id, account, end);
  if (key.isEmpty()) return;
  // An empty path deletes its key instead of writing an empty value.
  if (path.isEmpty()) {
    store.deleteKey(kChequeBackSection, key);
  } else {
    store.writeString(kChequeBackSection, key, path);
  }
}
