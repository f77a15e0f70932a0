#include "amount/FrontFaceFonts.h"

#include <algorithm>

#include "settings/AppSettings.h"

namespace {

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

int readSize(const AppSettings &settings, FontRole role) {
  const Key key = sizeKey(role);
  bool ok = false;
  int value = settings.text(key).trimmed().toInt(&ok);
  if (!ok) value = QString::fromUtf16(AppSettings::definition(key).defaultValue).toInt();
  return std::clamp(value, FrontFaceFonts::MinSize, FrontFaceFonts::maxSize(role));
}

}  // namespace

FrontFaceFonts FrontFaceFonts::fromSettings(const AppSettings &settings) {
  FrontFaceFonts fonts;
  fonts.FontDefault = settings.boolean(Key::FontDefault);
  fonts.FontName = settings.text(Key::FontName).left(MaxNameLength);
  for (FontRole role : kRoles) fonts.setSize(role, readSize(settings, role));
  return fonts;
}

void FrontFaceFonts::toSettings(AppSettings &settings) const {
  settings.setBoolean(Key::FontDefault, FontDefault);
  settings.setText(Key::FontName, FontName);
  for (FontRole role : kRoles) settings.setInteger(sizeKey(role), size(role));
}

int FrontFaceFonts::size(FontRole role) const {
  switch (role) {
    case FontRole::Words:
      return FontSizeSL;
    case FontRole::Beneficiary:
      return FontSizeB;
    case FontRole::Figures:
      return FontSizeSC;
    case FontRole::PlaceDate:
      return FontSizeLD;
  }
  return FontSizeSL;
}

void FrontFaceFonts::setSize(FontRole role, int value) {
  value = std::clamp(value, MinSize, maxSize(role));
  switch (role) {
    case FontRole::Words:
      FontSizeSL = value;
      break;
    case FontRole::Beneficiary:
      FontSizeB = value;
      break;
    case FontRole::Figures:
      FontSizeSC = value;
      break;
    case FontRole::PlaceDate:
      FontSizeLD = value;
      break;
  }
}

const FontSpec &FieldFonts::of(FontRole role) const {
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

FieldFonts fieldFonts(const QString &name, int words, int beneficiary, int figures, int placeDate) {
  return {{name, words, true},
          {name, beneficiary, false},
          {name, figures, true},
          {name, placeDate, false},
          {name, words, false}};
}

}  // namespace

FieldFonts GetFont(FrontFaceFonts &fonts) {
  if (fonts.FontDefault) {
    fonts.FontName = FrontFaceFonts::defaultName();
    return fieldFonts(fonts.FontName, 9, 12, 14, 8);
  }
  return fieldFonts(fonts.FontName, fonts.FontSizeSL, fonts.FontSizeB, fonts.FontSizeSC, fonts.FontSizeLD);
}

FontConfigReaction FontDefaultClick(FrontFaceFonts &fonts, bool checked, const QString &listFont) {
  fonts.FontDefault = checked;
  FontConfigReaction reaction;
  reaction.reenterBeneficiary = true;
  if (checked) {
    fonts.FontName = FrontFaceFonts::defaultName();
    reaction.fontList = FontConfigReaction::FontList::Hidden;
  } else {
    fonts.FontName = listFont.left(FrontFaceFonts::MaxNameLength);
    reaction.fontList = FontConfigReaction::FontList::ShownAndDropped;
  }
  return reaction;
}

FontConfigReaction FontListChange(FrontFaceFonts &fonts, const QString &entry) {
  fonts.FontName = entry.left(FrontFaceFonts::MaxNameLength);
  FontConfigReaction reaction;
  reaction.reenterBeneficiary = true;
  return reaction;
}

FontConfigReaction FontSizeChange(FrontFaceFonts &fonts, FontRole role, int value) {
  fonts.setSize(role, value);
  FontConfigReaction reaction;
  if (fonts.FontDefault)
    reaction.showDefaultFontActive = true;
  else
    reaction.reenterBeneficiary = role == FontRole::Beneficiary;
  return reaction;
}
