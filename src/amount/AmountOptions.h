#pragma once

#include <QString>

class AppSettings;

// How many decimals the amount field takes: 0 to 2, 0 to 3, or none at all
// ("Forcer à trois décimales" and "Refuser les décimales" are exclusive).
enum class DecimalMode { Two, Three, None };

// Maximum decimals a mode allows (the no-decimal mode reads as two for the
// typing rules: its separator is removed by the change handling).
inline constexpr int decimalsAllowed(DecimalMode mode) {
  return mode == DecimalMode::Three ? 3 : 2;
}

// Everything the amount entry and the words depend on, from the settings.
struct AmountOptions {
  QString unit = QStringLiteral("euro");                 // UMonaie
  QString unitPlural = QStringLiteral("euros");          // UMonaieS
  QString hundredth = QStringLiteral("centime");         // U100Monaie
  QString hundredthPlural = QStringLiteral("centimes");  // U100MonaieS
  QString preposition = QStringLiteral("d'");            // Preposition
  bool belgian = false;                                  // Septante
  bool capitals = true;                                  // FontMaj
  DecimalMode decimals = DecimalMode::Two;               // ThreeDecimal, YesDecimal
  QString rate = QStringLiteral("6,55957");              // ValueConvert
  QString convertedCurrency = QStringLiteral("francs");  // LabelFrancConvert
  bool conversionOff = false;                            // Convert ("Ne pas afficher cette conversion")

  // "Refuser les décimales" wins over "Forcer à trois décimales" when a file
  // sets both, as ticking the first unticks the second.
  static AmountOptions fromSettings(const AppSettings &settings);
};
