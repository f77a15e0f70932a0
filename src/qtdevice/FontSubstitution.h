#pragma once

#include <QString>

// Draws the Windows font names the settings hold ("MS Sans Serif", "Arial",
// "Courier New", "Times New Roman") with metric-compatible Liberation fonts.
// Call once after the application object exists.
void installFontSubstitutions();

// The family to make a font with: the family itself when it is installed,
// else its first installed substitute, which is what the font matcher would
// pick after first searching the system's fallbacks for the missing name.
QString installedFamily(const QString &family);
