/*
 * Holds the whole-millimetre layout of every bank format in one array indexed by the format's
 * position in FormatId. The layouts start from each format's first-start values, can be
 * overwritten from section "BANQUES" by read, and are saved back by write or writeFormat. Only the
 * parameters a format declares are ever read, written or set.
 */
#include "formats/FormatLayouts.h"

#include "formats/BankFormat.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"

FormatLayouts::FormatLayouts() {
  // Every slot gets a value here, so layout() never returns an uninitialised entry even before
  // read is called.
  for (const BankFormat &f : bankFormats()) m_layouts[index(f.id)] = f.firstStartLayout;
}

void FormatLayouts::setValue(FormatId id, int parameter, int value) {
  // A parameter the format does not have is dropped silently, so the third words line cannot be
  // given to a two-line format.
  if (bankFormat(id).hasParameter(parameter)) m_layouts[index(id)].set(parameter, value);
}

void FormatLayouts::read(const SettingsStore &store) {
  for (const BankFormat &f : bankFormats()) {
    FormatLayout &layout = m_layouts[index(f.id)];
    // Only the format's own parameters are read; any other slot keeps its first-start value from
    // the constructor.
    for (const int n : f.parameters()) {
      // Read as text: a hand-edited value that is no integer falls back to the first-start value.
      const QString text = store.readString(SettingSections::Banques, layoutKey(f.id, n));
      int value = 0;
      layout.set(n, SettingsStore::parseInteger(text, &value) ? value : f.firstStartLayout[n]);
    }
  }
}

void FormatLayouts::write(SettingsStore &store) const {
  for (const BankFormat &f : bankFormats()) writeFormat(f.id, store);
}

void FormatLayouts::writeFormat(FormatId id, SettingsStore &store) const {
  for (const int n : bankFormat(id).parameters())
    store.writeInteger(SettingSections::Banques, layoutKey(id, n), value(id, n));
}

// The reset values come from resetLayout, which may differ from the first-start values used by the
// constructor and by read.
void FormatLayouts::resetToDefaults(FormatId id) {
  m_layouts[index(id)] = bankFormat(id).resetLayout;
}
