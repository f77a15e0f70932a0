#pragma once

// Draws the Windows font names the settings hold ("MS Sans Serif", "Arial",
// "Courier New", "Times New Roman") with metric-compatible Liberation fonts.
// Call once after the application object exists.
void installFontSubstitutions();
