#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class SettingsStore;

// The big-digits display of the amount: its text, its font in the settings
// file (written at once by its own commands) and its remembered place.
struct BigDigitsFont {
  // untranslated: font family stored in the settings
  QString name = QStringLiteral("Courier New");
  int size = 72;
  int color = 8388608;  // Windows colour value, navy
  int style = 1;        // 0 regular, 1 bold, 2 italic, 3 bold italic

  bool bold() const { return style == 1 || style == 3; }
  bool italic() const { return style == 2 || style == 3; }
  bool operator==(const BigDigitsFont &) const = default;
};

namespace BigDigits {

inline constexpr int DefaultAlpha = 170;
inline constexpr int ShownLength = 14;

// The amount as the display shows it: at most 14 characters, and nothing for "0".
QString shownText(const QString &amountText);
// 0 to 3 from a bold and an italic switch.
int styleOf(bool bold, bool italic);

// The font when the display is created: the stored one when the settings hold
// a font name; otherwise the defaults, which are then written to the store.
BigDigitsFont fontAtCreation(SettingsStore &store);
// The stored font, each missing value taken from `fallback` ("Configurer").
BigDigitsFont storedFont(const SettingsStore &store, const BigDigitsFont &fallback);
void writeFont(SettingsStore &store, const BigDigitsFont &font);
// "Remettre par défaut": the defaults written, the name with its leading blank.
void writeDefaultFont(SettingsStore &store);

// Section "BigDigits": the display's place, when it was stored.
std::optional<QPoint> storedPosition(const SettingsStore &store);
void writePosition(SettingsStore &store, QPoint position);

// Where the display stands on `screen`: at `kept` (the place the user chose)
// when the display there leaves `mainWindow` (with its fold-out panel open)
// in view; otherwise at the first place clear of the window and on the
// screen: under it, on its right, on its left, above it. With no such place
// on the screen, the one of those that covers the window least.
QPoint placeClearOf(std::optional<QPoint> kept, QSize display, const QRect &mainWindow, const QRect &screen);

QString printerLine(const QString &printerName, int dotsPerInch);
QString resetTitle();
QString resetQuestion();

}  // namespace BigDigits
