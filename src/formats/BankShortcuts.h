#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "formats/FormatId.h"

class SettingsStore;

// The seven bank shortcut buttons of the toolbar, as the settings file keeps
// them in section "RACTOOLBAR": for position n (1 to 7) the path of its
// picture's copy under "RacBqBMP" + n and its shortcut number under
// "BqRac" + n + "BMP". Shortcut numbers are not format codes: 0 to 26 follow
// the list of the configuration window, 27 is SocieteGeneraleV.
namespace BankShortcuts {

inline constexpr int Count = 7;
inline constexpr int FirstPosition = 1;
inline constexpr int LastPosition = Count;
// Shortcut numbers 0 to 27 select a format; the list offers 0 to 26.
inline constexpr int NumberCount = 28;
inline constexpr int ListedNumberCount = 27;

QString section();                 // "RACTOOLBAR"
QString pictureKey(int position);  // "RacBqBMP3"
QString formatKey(int position);   // "BqRac3BMP"

// The format a shortcut number selects; nothing outside 0 to 27.
std::optional<FormatId> formatOfNumber(int number);
// The item of the configuration window's format list for numbers 0 to 26,
// empty otherwise.
QString listItem(int number);
QStringList formatListItems();    // "format AXA" … "format Chèque Emploi Service Universel"
QStringList positionListItems();  // "raccourci position une" … "raccourci position sept"

// Pictures of the configured positions, index 0 for position 1: the stored
// path (read with "/") where the picture key exists, nothing elsewhere.
using Pictures = std::array<std::optional<QString>, Count>;
Pictures readPictures(const SettingsStore &store);

// What a click on shortcut n selects: its stored number (0, AXA, when the key
// is missing or not an integer) through formatOfNumber.
std::optional<FormatId> clickedFormat(const SettingsStore &store, int position);

// Validation of a shortcut: its picture's copy and its number.
void storeShortcut(SettingsStore &store, int position, const QString &picturePath, int number);
// Removal: only the picture key goes; the number stays for a later configuration.
void removeShortcut(SettingsStore &store, int position);

}  // namespace BankShortcuts
