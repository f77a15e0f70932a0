#pragma once

#include <QCoreApplication>
#include <QString>

#include "amount/TextMeasure.h"

class AppSettings;

// The fields of the cheque's front face, grouped by the font they share.
enum class FontRole { Words, Beneficiary, Figures, PlaceDate };

// The front-face font settings of section "SHOW", as the "Configuration de
// fonte" page edits them.
struct FrontFaceFonts {
  static constexpr int MinSize = 8;
  static constexpr int MaxSize = 22;
  static constexpr int MaxPlaceDateSize = 18;
  static constexpr int MaxNameLength = 72;

  bool useDefault = true;        // FontDefault
  QString name = defaultName();  // FontName
  int wordsSize = 9;             // FontSizeSL
  int beneficiarySize = 12;      // FontSizeB
  int figuresSize = 14;          // FontSizeSC
  int placeDateSize = 8;         // FontSizeLD

  static QString defaultName();

  // Reads the settings; a size that is not an integer takes its default and
  // one out of its range the nearest bound; a name is cut to 72 characters.
  static FrontFaceFonts fromSettings(const AppSettings &settings);
  void toSettings(AppSettings &settings) const;

  int size(FontRole role) const;
  void setSize(FontRole role, int value);  // kept within the role's range
  static int maxSize(FontRole role) { return role == FontRole::PlaceDate ? MaxPlaceDateSize : MaxSize; }

  bool operator==(const FrontFaceFonts &) const = default;
};

// The fonts of the front-face fields, with their weight.
struct FieldFonts {
  TextFont words;        // bold
  TextFont beneficiary;  // regular
  TextFont figures;      // bold
  TextFont placeDate;    // regular
  TextFont wrap;         // the words font in regular weight, for the line split

  const TextFont &of(FontRole role) const;
};

// The on-screen fonts: "MS Sans Serif" 9, 12, 14 and 8 with the default font
// (whose name is then reset to "MS Sans Serif"), otherwise the custom name
// with the four sizes.
FieldFonts screenFonts(FrontFaceFonts &fonts);

// What the window does after a change on the "Configuration de fonte" page.
struct FontConfigReaction {
  enum class FontList { Unchanged, Hidden, ShownAndDropped };
  FontList fontList = FontList::Unchanged;
  bool reenterBeneficiary = false;     // put the last typed beneficiary back
  bool showDefaultFontActive = false;  // the box of FontMessages below
};

namespace FontMessages {
inline QString defaultActiveTitle() {
  return QCoreApplication::translate("FrontFaceFonts", "Fonte par défaut active...");
}
inline QString defaultActiveText() {
  return QCoreApplication::translate("FrontFaceFonts",
                                     "La fonte par défaut est cochée, donc active, par conséquent :\r\n"
                                     "tout changement de taille de fonte, ne sera pas répercuté.");
}
}  // namespace FontMessages

// "Fonte par défaut" ticked or unticked; listFont is the font list's current
// entry, the custom name until another entry is picked.
FontConfigReaction defaultFontToggled(FrontFaceFonts &fonts, bool checked, const QString &listFont);
// An entry picked in the font list.
FontConfigReaction fontListChanged(FrontFaceFonts &fonts, const QString &entry);
// A size spin changed to value.
FontConfigReaction fontSizeChanged(FrontFaceFonts &fonts, FontRole role, int value);
