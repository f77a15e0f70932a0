/*
 * Converts the front-face font settings to and from FrontFaceFonts, builds the fonts each field is
 * drawn with, and turns edits on the font configuration page into a FontConfigReaction for the
 * window. Sizes are clamped to their role's range both when read from settings and in setSize, so
 * a stored value out of range comes back corrected. screenFonts and the three change handlers
 * write into the FrontFaceFonts they are given, so the caller's copy follows the page.
 */
#include "amount/FrontFaceFonts.h"

#include <algorithm>

#include "settings/AppSettings.h"

namespace {

// The return after the switch covers a value outside the four enumerators.
constexpr Key sizeKey(FontRole role) {
  switch (role) {
    case FontRole::Words:
      return Key::FontSizeSL;
    case FontRole::Beneficiary:
      return Key::FontSizeB;
    case FontRole::Figures:
      return Key::FontSizeSC;
    case FontRole::PlaceDate:
      return Key::FontSizeLD;
  }
  return Key::FontSizeSL;
}

constexpr FontRole kRoles[] = {FontRole::Words, FontRole::Beneficiary, FontRole::Figures,
                               FontRole::PlaceDate};

// Example: " 30 " trims and parses to 30, then clamps to 22 for Words or 18 for PlaceDate; "abc"
// fails to parse and takes the key's default before the clamp.
int readSize(const AppSettings &settings, FontRole role) {
  const Key key = sizeKey(role);
  bool ok = false;
  int value = settings.text(key).trimmed().toInt(&ok);
  if (!ok) value = QString::fromUtf16(AppSettings::definition(key).defaultValue).toInt();
  return std::clamp(value, FrontFaceFonts::MinSize, FrontFaceFonts::maxSize(role));
}

}  // namespace

QString FrontFaceFonts::defaultName() {
  return AppSettings::defaultText(Key::FontName);
}

FrontFaceFonts FrontFaceFonts::fromSettings(const AppSettings &settings) {
  FrontFaceFonts fonts;
  fonts.useDefault = settings.boolean(Key::FontDefault);
  fonts.name = settings.text(Key::FontName).left(MaxNameLength);
  // Each role is read through readSize and then clamped again by setSize.
  for (FontRole role : kRoles) fonts.setSize(role, readSize(settings, role));
  return fonts;
}

void FrontFaceFonts::toSettings(AppSettings &settings) const {
  settings.setBoolean(Key::FontDefault, useDefault);
  settings.setText(Key::FontName, name);
  for (FontRole role : kRoles) settings.setInteger(sizeKey(role), size(role));
}

int FrontFaceFonts::size(FontRole role) const {
  switch (role) {
    case FontRole::Words:
      return wordsSize;
    case FontRole::Beneficiary:
      return beneficiarySize;
    case FontRole::Figures:
      return figuresSize;
    case FontRole::PlaceDate:
      return placeDateSize;
  }
  return wordsSize;
}

void FrontFaceFonts::setSize(FontRole role, int value) {
  // Example: 5 becomes 8 for any role; 20 becomes 18 for PlaceDate but stays 20 for the other
  // roles.
  value = std::clamp(value, MinSize, maxSize(role));
  switch (role) {
    case FontRole::Words:
      wordsSize = value;
      break;
    case FontRole::Beneficiary:
      beneficiarySize = value;
      break;
    case FontRole::Figures:
      figuresSize = value;
      break;
    case FontRole::PlaceDate:
      placeDateSize = value;
      break;
  }
}

const TextFont &FieldFonts::of(FontRole role) const {
  switch (role) {
    case FontRole::Words:
      return words;
    case FontRole::Beneficiary:
      return beneficiary;
    case FontRole::Figures:
      return figures;
    case FontRole::PlaceDate:
      return placeDate;
  }
  return words;
}

namespace {

// The order follows the fields of FieldFonts; the last entry, the wrap font, reuses the words size
// with the flag off.
FieldFonts fieldFonts(const QString &name, int words, int beneficiary, int figures, int placeDate) {
  return {{name, words, true},
          {name, beneficiary, false},
          {name, figures, true},
          {name, placeDate, false},
          {name, words, false}};
}

}  // namespace

// With the default font on, the fixed sizes 9, 12, 14 and 8 are used and the stored sizes are
// ignored.
FieldFonts screenFonts(FrontFaceFonts &fonts) {
  if (fonts.useDefault) {
    fonts.name = FrontFaceFonts::defaultName();
    return fieldFonts(fonts.name, 9, 12, 14, 8);
  }
  return fieldFonts(fonts.name, fonts.wordsSize, fonts.beneficiarySize, fonts.figuresSize,
                    fonts.placeDateSize);
}

// Any toggle asks for the beneficiary to be re-entered; unticking takes the list entry, cut to the
// maximum name length.
FontConfigReaction defaultFontToggled(FrontFaceFonts &fonts, bool checked, const QString &listFont) {
  fonts.useDefault = checked;
  FontConfigReaction reaction;
  reaction.reenterBeneficiary = true;
  if (checked) {
    fonts.name = FrontFaceFonts::defaultName();
    reaction.fontList = FontConfigReaction::FontList::Hidden;
  } else {
    fonts.name = listFont.left(FrontFaceFonts::MaxNameLength);
    reaction.fontList = FontConfigReaction::FontList::ShownAndDropped;
  }
  return reaction;
}

FontConfigReaction fontListChanged(FrontFaceFonts &fonts, const QString &entry) {
  fonts.name = entry.left(FrontFaceFonts::MaxNameLength);
  FontConfigReaction reaction;
  reaction.reenterBeneficiary = true;
  return reaction;
}

// The size is stored even with the default font on, but then only the message is requested,
// because the default sizes stay in use.
FontConfigReaction fontSizeChanged(FrontFaceFonts &fonts, FontRole role, int value) {
  fonts.setSize(role, value);
  FontConfigReaction reaction;
  if (fonts.useDefault)
    reaction.showDefaultFontActive = true;
  else
    reaction.reenterBeneficiary = role == FontRole::Beneficiary;
  return reaction;
}
