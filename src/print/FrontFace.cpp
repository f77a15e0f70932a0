/*
 * Prints the front-face fields of a cheque (words lines, beneficiary, figures, place and date) in
 * black. Each field sits at its layout position plus a fixed per-format correction in millimetres.
 * chequePrintFonts picks either the default font at fixed sizes or a custom name with the chosen
 * sizes. printCorrections finds a format's corrections by using the FormatId as an index into a
 * table of shared groups. drawFrontFields reads horizontal parameters 1 to 6 and vertical
 * parameters 7 to 12, plus 30 and 31 for the third words line, and passes each to drawField.
 */
#include "print/FrontFace.h"

#include <array>

#include "print/PageGeometry.h"
#include "settings/AppSettings.h"

namespace {

// Argument order is words, beneficiary, figures, place, date, which matches the field order of
// FormatCorrections.
constexpr FormatCorrections make(FieldCorrection words, FieldCorrection beneficiary, FieldCorrection figures,
                                 FieldCorrection place, FieldCorrection date) {
  return {words, beneficiary, figures, place, date};
}

// Groups of formats that print with the same corrections.
constexpr FormatCorrections kBanquePopulaire = make({0, -3}, {0, -4}, {0, -4}, {0, -3}, {0, -3});
constexpr FormatCorrections kBnpGroup = make({0, -2}, {0, -3}, {1, -3}, {1, -2}, {1, -2});
constexpr FormatCorrections kCaisseEpargne = make({0, -3}, {0, -4}, {1, -5}, {1, -3}, {1, -3});
constexpr FormatCorrections kCic = make({0, -2}, {0, -3}, {0, -3}, {0, -3}, {0, -3});
constexpr FormatCorrections kCreditMutuel = make({0, -3}, {1, -3}, {1, -4}, {0, -2}, {1, -2});
constexpr FormatCorrections kCreditLyonnais = make({0, -3}, {0, -4}, {1, -4}, {1, -3}, {1, -3});
constexpr FormatCorrections kCreditAgricole = make({0, -3}, {0, -3}, {1, -3}, {1, -2}, {1, -2});
constexpr FormatCorrections kCreditAgricole3L = make({0, -2}, {0, -3}, {1, -3}, {1, -2}, {1, -2});
constexpr FormatCorrections kLyonnaise = make({0, -2}, {0, -3}, {1, -4}, {1, -2}, {1, -2});
constexpr FormatCorrections kScalbertDupont = make({0, -2}, {0, -3}, {0, -4}, {0, -2}, {0, -2});
constexpr FormatCorrections kKolbGroup = make({0, -2}, {0, -3}, {0, -3}, {0, -2}, {0, -2});
constexpr FormatCorrections kCommon = make({0, -3}, {0, -3}, {0, -3}, {0, -2}, {0, -2});

// In FormatId order.
constexpr std::array<FormatCorrections, kFormatCount> kCorrections = {
    kBanquePopulaire,   // BanquePopulaire
    kScalbertDupont,    // ScalbertDupont
    kBnpGroup,          // BNP
    kCaisseEpargne,     // CaisseEpargne
    kCreditAgricole,    // CreditAgricole
    kCreditLyonnais,    // CreditLyonnais
    kCreditMutuel,      // CreditMutuel
    kCommon,            // Caixa
    kLyonnaise,         // Lyonnaise
    kLyonnaise,         // Neuflize
    kBnpGroup,          // SocieteGenerale
    kBnpGroup,          // CCF
    kKolbGroup,         // Kolb
    kCic,               // CIC
    kCreditAgricole3L,  // CreditAgricole3L
    kKolbGroup,         // AXA
    kKolbGroup,         // Fortis
    kCommon,            // CreditCooperatif
    kCommon,            // CreditMaritime
    kCommon,            // CreditNord
    kCommon,            // BanquePostale
    kCreditAgricole,    // CreditAgricole_
    kCreditLyonnais,    // CreditLyonnais_
    kCommon,            // RhoneAlpes
    kCommon,            // Adaptable1
    kCommon,            // Adaptable2
    kCommon,            // CESU
    kBnpGroup,          // SocieteGeneraleV
};
// Fails the build if the last format's value no longer fits the array's size.
static_assert(static_cast<int>(FormatId::SocieteGeneraleV) == kFormatCount - 1);

const QString kDefaultFontName = AppSettings::defaultText(Key::FontName);

// The correction is added in millimetres before PageGeometry converts to device points, so a dy of
// −3 lifts the field 3 mm.
void drawField(PageDevice &device, const PageGeometry &geometry, int xMm, int yMm, FieldCorrection c,
               const QString &text, const TextFont &font) {
  if (text.isEmpty()) return;
  device.drawText(geometry.devicePoint(xMm + c.dx, yMm + c.dy), text, DeviceFont::of(font),
                  DeviceColours::Black);
}

}  // namespace

ChequeFonts chequePrintFonts(bool useDefault, const QString &customName, int sizeWords, int sizeBeneficiary,
                             int sizeFigures, int sizePlaceDate) {
  if (useDefault) {
    // Default sizes are fixed whatever the stored sizes: 9 bold for words, 12 for beneficiary, 14
    // bold for figures and 10 for place and date.
    return {{kDefaultFontName, 9, true},
            {kDefaultFontName, 12, false},
            {kDefaultFontName, 14, true},
            {kDefaultFontName, 10, false}};
  }
  // Custom fonts keep the same bold pattern; only the name and sizes come from the caller.
  return {{customName, sizeWords, true},
          {customName, sizeBeneficiary, false},
          {customName, sizeFigures, true},
          {customName, sizePlaceDate, false}};
}

ChequeFonts chequePrintFonts(const AppSettings &settings) {
  return chequePrintFonts(settings.boolean(Key::FontDefault), settings.text(Key::FontName),
                          settings.integer(Key::FontSizeSL), settings.integer(Key::FontSizeB),
                          settings.integer(Key::FontSizeSC), settings.integer(Key::FontSizeLD));
}

const FormatCorrections &printCorrections(FormatId id) {
  // No bounds check: the FormatId must be one of the kFormatCount values.
  return kCorrections[size_t(id)];
}

void drawFrontFields(FormatId id, const FormatLayout &layout, const ChequeTexts &texts,
                     const PageGeometry &geometry, PageDevice &device) {
  const FormatCorrections &c = printCorrections(id);
  const ChequeFonts &f = texts.fonts;
  drawField(device, geometry, layout[1], layout[7], c.words, texts.line1, f.words);
  drawField(device, geometry, layout[2], layout[8], c.words, texts.line2, f.words);
  // Only the three-line format reads parameters 30 and 31; the other formats never print line3.
  if (id == FormatId::CreditAgricole3L) {
    drawField(device, geometry, layout[30], layout[31], c.words, texts.line3, f.words);
  }
  drawField(device, geometry, layout[3], layout[9], c.beneficiary, texts.beneficiary, f.beneficiary);
  // The figures print as "***", the amount and its trailing stars, so 1.234,56 with "**" prints
  // "***1.234,56**".
  drawField(device, geometry, layout[4], layout[10], c.figures, texts.figuresString(), f.figures);
  drawField(device, geometry, layout[5], layout[11], c.place, texts.place, f.placeDate);
  drawField(device, geometry, layout[6], layout[12], c.date, texts.date, f.placeDate);
}
