#pragma once

#include <QString>
#include <array>
#include <optional>

#include "formats/FormatId.h"

class SettingsStore;

// The section of the back of the cheque in the settings file.
// untranslated: settings section
inline const QString kChequeBackSection = QStringLiteral("DOS CHEQUE");

enum class LogoEnd { Top, Bottom };

// One logo of the back: its picture (the program's copy), its corner in
// millimetres from the cheque's top-left corner and its scale steps (1 to 9,
// 5 being one to one at 600 dpi).
struct BackLogo {
  QString path;
  int x = 0;
  int y = 0;
  int stepX = 5;
  int stepY = 5;
  bool operator==(const BackLogo &) const = default;
};

// The back of one format and account: four lines and two logos.
struct ChequeBack {
  static constexpr int LineCount = 4;
  std::array<QString, LineCount> lines;
  BackLogo top{{}, 10, 10, 5, 5};
  BackLogo bottom{{}, 100, 55, 5, 5};

  const BackLogo &logo(LogoEnd end) const { return end == LogoEnd::Top ? top : bottom; }
  BackLogo &logo(LogoEnd end) { return end == LogoEnd::Top ? top : bottom; }
  bool linesEmpty() const;
  bool operator==(const ChequeBack &) const = default;
};

// Whether account (from 1) of a format has keys of its own: 1 to 3, or 1 to 9
// for the two Société Générale formats.
bool backHasKeys(FormatId id, int account);

// The back stored for a format and account. Lines absent from the file stay
// empty; positions and scales absent read as their defaults. Without keys for
// that account, nothing is read (empty optional): the caller keeps the
// positions and scales it shows.
std::optional<ChequeBack> readChequeBack(const SettingsStore &store, FormatId id, int account);

// Writes the four lines, positions and scales; nothing for an account
// without keys. Logo paths are not written here.
void writeChequeBack(SettingsStore &store, FormatId id, int account, const ChequeBack &back);

// The key of a logo's path ("BRAlCpt2LogoH"); empty for an account without keys.
QString logoPathKey(FormatId id, int account, LogoEnd end);
// Stores a logo's path, or deletes its key when path is empty.
void writeLogoPath(SettingsStore &store, FormatId id, int account, LogoEnd end, const QString &path);
