/*
 * Builds the amount options from the settings, one key per field; the decimal mode comes from two
 * boolean keys tested in turn, two decimals when neither is set, and the conversion rate is kept
 * as the stored text.
 */
#include "amount/AmountOptions.h"

#include "settings/AppSettings.h"

AmountOptions AmountOptions::fromSettings(const AppSettings &settings) {
  AmountOptions o;
  o.unit = settings.text(Key::UMonaie);
  o.unitPlural = settings.text(Key::UMonaieS);
  o.hundredth = settings.text(Key::U100Monaie);
  o.hundredthPlural = settings.text(Key::U100MonaieS);
  o.preposition = settings.text(Key::Preposition);
  o.belgian = settings.boolean(Key::Septante);
  o.capitals = settings.boolean(Key::FontMaj);
  if (settings.boolean(Key::YesDecimal)) {
    o.decimals = DecimalMode::None;
  } else if (settings.boolean(Key::ThreeDecimal)) {
    o.decimals = DecimalMode::Three;
  } else {
    o.decimals = DecimalMode::Two;
  }
  o.rate = settings.text(Key::ValueConvert);
  o.convertedCurrency = settings.text(Key::LabelFrancConvert);
  o.conversionOff = settings.boolean(Key::Convert);
  return o;
}
