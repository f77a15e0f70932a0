#pragma once

#include <array>

#include "formats/FormatId.h"
#include "formats/FormatLayout.h"

class SettingsStore;

// The layouts of all 28 formats as whole millimetres, held from start to close.
// Read from section "BANQUES" at start, written back there at closing.
class FormatLayouts {
 public:
  FormatLayouts();  // every format at its first-start values

  const FormatLayout &layout(FormatId id) const { return m_layouts[index(id)]; }
  int value(FormatId id, int parameter) const { return layout(id)[parameter]; }
  // Sets a parameter the format has; any other number is ignored.
  void setValue(FormatId id, int parameter, int value);

  // Reads every parameter of every format under prefix + number. A missing key,
  // or a value that is not an integer, reads as the first-start value; an
  // integer outside the entry field's range is kept as it is.
  void read(const SettingsStore &store);
  // Writes every parameter of every format as an integer, in code order
  // (the bank positions hook of the closing).
  void write(SettingsStore &store) const;
  // Writes every parameter of one format the same way.
  void writeFormat(FormatId id, SettingsStore &store) const;

  // Puts one format back to its reset values (the reset button of its page).
  void resetToDefaults(FormatId id);

 private:
  static size_t index(FormatId id) { return static_cast<size_t>(id); }
  std::array<FormatLayout, kFormatCount> m_layouts;
};
