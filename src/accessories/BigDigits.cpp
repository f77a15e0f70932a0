/*
 * Keeps the big-digits display's font and place in the settings store and works out where the
 * display should stand on the screen. The font keys live in the Show section and the place in its
 * own section; fontAtCreation writes the defaults the first time, storedFont reads with a caller's
 * fallback, and writeFont and writeDefaultFont write straight to the store. Styles outside 0 to 3
 * become 0 and sizes outside 1 to 500 fall back. placeClearOf tries the remembered place, then
 * four places around the main window, and falls back to the one that hides the window least.
 */
#include "accessories/BigDigits.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"

namespace BigDigits {

namespace {

const QString &kShow = SettingSections::Show;
const QString &kPlace = SettingSections::BigDigits;
const QString kName = AppSettings::keyName(Key::BigChiffres_Name);
const QString kSize = AppSettings::keyName(Key::BigChiffres_Size);
const QString kColor = AppSettings::keyName(Key::BigChiffres_Color);
const QString kStyle = AppSettings::keyName(Key::BigChiffres_Style);
// The colour a stored font without its colour key takes.
constexpr int kColorWhenMissing = 12615680;

// Any stored style outside 0 to 3, such as 7 or -1, becomes 0 (regular).
int validStyle(int style) {
  return style >= 0 && style <= 3 ? style : 0;
}

}  // namespace

// Only the exact text "0" is blanked; "0.00" still shows. Longer text keeps its first 14
// characters.
QString shownText(const QString &amountText) {
  if (amountText == u"0") return {};
  return amountText.left(ShownLength);
}

// bold adds 1 and italic 2, the coding that BigDigitsFont::bold and italic read back: both give 3.
int styleOf(bool bold, bool italic) {
  return (bold ? 1 : 0) + (italic ? 2 : 0);
}

BigDigitsFont fontAtCreation(SettingsStore &store) {
  const BigDigitsFont defaults;
  // The name key alone decides: without it the defaults are written and returned even if size or
  // colour keys exist.
  if (!store.keyExists(kShow, kName)) {
    writeFont(store, defaults);
    return BigDigitsFont();
  }
  BigDigitsFont font;
  font.name = store.readString(kShow, kName, defaults.name);
  font.size = store.readInteger(kShow, kSize, defaults.size);
  // A missing colour takes kColorWhenMissing, which differs from the struct's default colour.
  font.color = store.readInteger(kShow, kColor, kColorWhenMissing);
  font.style = validStyle(store.readInteger(kShow, kStyle, 0));
  // A size of 0, below 0 or above 500 becomes the default 72; name and colour are kept as read.
  if (font.size <= 0 || font.size > 500) font.size = defaults.size;
  return font;
}

// Writes nothing, and every missing key, colour included, takes the caller's value.
BigDigitsFont storedFont(const SettingsStore &store, const BigDigitsFont &fallback) {
  BigDigitsFont font;
  font.name = store.readString(kShow, kName, fallback.name);
  font.size = store.readInteger(kShow, kSize, fallback.size);
  font.color = store.readInteger(kShow, kColor, fallback.color);
  font.style = validStyle(store.readInteger(kShow, kStyle, fallback.style));
  if (font.size <= 0 || font.size > 500) font.size = fallback.size;
  return font;
}

void writeFont(SettingsStore &store, const BigDigitsFont &font) {
  store.writeString(kShow, kName, font.name);
  store.writeInteger(kShow, kSize, font.size);
  store.writeInteger(kShow, kColor, font.color);
  // The style is normalised on the way out too, so an out-of-range value in memory never reaches
  // the file.
  store.writeInteger(kShow, kStyle, validStyle(font.style));
}

void writeDefaultFont(SettingsStore &store) {
  BigDigitsFont font;
  // untranslated: font family stored in the settings
  font.name = QStringLiteral(" Courier New");
  writeFont(store, font);
}

std::optional<QPoint> storedPosition(const SettingsStore &store) {
  // Without the section there is no place; with it, a missing Left or Top key reads as 0.
  if (!store.sectionExists(kPlace)) return std::nullopt;
  return QPoint(store.readInteger(kPlace, PositionKeys::Left, 0),
                store.readInteger(kPlace, PositionKeys::Top, 0));
}

void writePosition(SettingsStore &store, QPoint position) {
  store.writeInteger(kPlace, PositionKeys::Left, position.x());
  store.writeInteger(kPlace, PositionKeys::Top, position.y());
}

namespace {

// The room left between the display and the main window.
constexpr int kGap = 8;

// rect moved the least so that it lies within area, its top-left corner first.
QRect within(QRect rect, const QRect &area) {
  // Clamps each axis: with an area from x 0 to 1919 and a rect 300 wide at x 1800, it moves to
  // 1920 - 300 = 1620. A rect wider than the area ends at the area's left edge, since max is
  // applied last.
  rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width())));
  rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() + 1 - rect.height())));
  return rect;
}

// 64-bit so that width times height of a large overlap cannot overflow int; 0 when they do not
// overlap.
qint64 coveredArea(const QRect &display, const QRect &mainWindow) {
  const QRect covered = display.intersected(mainWindow);
  return covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
}

}  // namespace

QPoint placeClearOf(std::optional<QPoint> kept, QSize display, const QRect &mainWindow, const QRect &screen) {
  // The user's place wins whenever the display there misses the main window; the screen is not
  // checked for it.
  if (kept && !QRect(*kept, display).intersects(mainWindow)) return *kept;
  // Below, right, left, above, each kGap (8) pixels off. Window at (100,100) sized 400x300,
  // display 200x100: (100,408), (508,100), (-108,100), (100,-8).
  const std::array<QPoint, 4> beside = {
      QPoint(mainWindow.left(), mainWindow.top() + mainWindow.height() + kGap),
      QPoint(mainWindow.left() + mainWindow.width() + kGap, mainWindow.top()),
      QPoint(mainWindow.left() - kGap - display.width(), mainWindow.top()),
      QPoint(mainWindow.left(), mainWindow.top() - kGap - display.height()),
  };
  // Each place slides along the window's side to stay on the screen.
  std::optional<QRect> least;
  for (size_t i = 0; i < beside.size(); ++i) {
    QRect place(beside[i], display);
    // Indices 1 and 2 are the right and left places: they only slide up or down, the others only
    // sideways, so each stays against its side of the window.
    const bool sideways = i == 1 || i == 2;
    // slid is fully clamped to the screen; it serves as the fallback candidate.
    const QRect slid = within(place, screen);
    if (sideways) {
      place.moveTop(slid.top());
    } else {
      place.moveLeft(slid.left());
    }
    // The first place wholly on the screen and clear of the window is taken.
    if (screen.contains(place) && !place.intersects(mainWindow)) return place.topLeft();
    // Otherwise the clamped place hiding the least of the window is remembered; on a tie the
    // earlier one stays.
    if (!least || coveredArea(slid, mainWindow) < coveredArea(*least, mainWindow)) least = slid;
  }
  // least is set on the first pass whenever the loop gets that far, so it always holds a value
  // here.
  return least->topLeft();
}

// For example, a printer name and 600 give "... (600 DPI)".
QString printerLine(const QString &printerName, int dotsPerInch) {
  return QCoreApplication::translate("BigDigits", "Imprimante mémorisée : %1 (%2 DPI)")
      .arg(printerName)
      .arg(dotsPerInch);
}

QString resetTitle() {
  return QCoreApplication::translate("BigDigits", "Remise aux paramètres par défaut...");
}

QString resetQuestion() {
  return QCoreApplication::translate(
      "BigDigits", "Souhaitez-vous remettre les valeurs d'origines,\r\nde la fonte de l'afficheur géant ?");
}

}  // namespace BigDigits
