/*
 * Keeps every setting as text, one slot per Key in m_values, starting from the defaults of kTable.
 * Each row of kTable gives a key's section, name in the store, type, default text and flags. The
 * rows follow the order of Key, which is proved at compile time, so a key finds its row by
 * position. readAll reads the store row by row into the slots, while writeAll writes them back in
 * kClosing's order, calling the bank positions hook first and the lists hook right after
 * PrinterName. Numbers and booleans are parsed from the held text on demand, and a text that does
 * not parse gives the default's value.
 */
#include "settings/AppSettings.h"

namespace {

using T = SettingType;
// Short names for the two sections most rows use; the other sections are spelt out in their rows.
constexpr const char16_t *kShow = SectionNames::Show;
constexpr const char16_t *kPrint = SectionNames::Print;

// In the order of reading at start.
constexpr std::array<SettingDef, static_cast<size_t>(Key::Count)> kTable = {{
    {Key::UMonaie, kShow, u"UMonaie", T::String, u"euro", NoFlag},
    {Key::UMonaieS, kShow, u"UMonaieS", T::String, u"euros", NoFlag},
    {Key::U100Monaie, kShow, u"U100Monaie", T::String, u"centime", NoFlag},
    {Key::U100MonaieS, kShow, u"U100MonaieS", T::String, u"centimes", NoFlag},
    {Key::Preposition, kShow, u"Preposition", T::String, u"d'", NoFlag},
    {Key::Devise, kShow, u"Devise", T::String, u"€", NoFlag},
    {Key::LaserX, kPrint, u"LaserX", T::IntegerText, u"1500", NoFlag},
    {Key::LaserY, kPrint, u"LaserY", T::IntegerText, u"2850", NoFlag},
    {Key::A4BasX, kPrint, u"A4BasX", T::IntegerText, u"824", NoFlag},
    {Key::A4BasY, kPrint, u"A4BasY", T::IntegerText, u"5082", NoFlag},
    {Key::VerticalX, kPrint, u"VerticalX", T::IntegerText, u"3040", NoFlag},
    {Key::VerticalX2, kPrint, u"VerticalX2", T::IntegerText, u"1500", NoFlag},
    {Key::LaserZSouche, kPrint, u"LaserZSouche", T::IntegerText, u"0", NoFlag},
    {Key::HauteurSouche, kPrint, u"HauteurSouche", T::IntegerText, u"17", NoFlag},
    {Key::Lieu, SectionNames::SaisieLieu, u"Lieu", T::String, u"Paris", NoFlag},
    {Key::Banque, SectionNames::ChoixBanque, u"Banque", T::Integer, u"0", NoFlag},
    {Key::Orientation, kPrint, u"Orientation", T::Integer, u"0", NoFlag},
    {Key::Datage, kShow, u"Datage", T::Integer, u"0", NoFlag},
    {Key::Wav, kShow, u"Wav", T::Boolean, u"0", NoFlag},
    {Key::JournalUnique, kShow, u"JournalUnique", T::Boolean, u"0", NoFlag},
    {Key::TipOfDay_Show, kShow, u"TipOfDay_Show", T::Boolean, u"1", ReadIfExists | WrittenAtOnce},
    {Key::ThreeDecimal, kShow, u"ThreeDecimal", T::Boolean, u"0", NoFlag},
    {Key::YesDecimal, kPrint, u"YesDecimal", T::Boolean, u"0", NoFlag},
    {Key::Septante, kShow, u"Septante", T::Boolean, u"0", NoFlag},
    {Key::Tags, kPrint, u"Tags", T::Integer, u"0", NoFlag},
    {Key::Compte, SectionNames::ChoixBanque, u"Compte", T::Integer, u"0", NoFlag},
    {Key::BenefPrior, kShow, u"BenefPrior", T::Boolean, u"0", NoFlag},
    {Key::BenefPriorText, kShow, u"BenefPriorText", T::String, u"", NoFlag},
    {Key::Journal, kShow, u"Journal", T::Boolean, u"0", NoFlag},
    {Key::SoucheHaute, kShow, u"SoucheHaute", T::Boolean, u"0", NoFlag},
    {Key::Frame, kShow, u"Frame", T::Integer, u"11195903", NoFlag},
    {Key::Back, kShow, u"Back", T::Integer, u"16773874", NoFlag},
    {Key::NumChqEnCours, SectionNames::ChoixBanque, u"NumChqEnCours", T::String, u"", NoFlag},
    {Key::NumCptEnCours, SectionNames::ChoixBanque, u"NumCptEnCours", T::String, u"", NoFlag},
    {Key::LabelBtnValid, kShow, u"LabelBtnValid", T::String, u"Valider", NoFlag},
    {Key::LabelFrancConvert, kShow, u"LabelFrancConvert", T::String, u"francs", NoFlag},
    {Key::ValueConvert, kShow, u"ValueConvert", T::String, u"6,55957", NoFlag},
    {Key::Convert, kShow, u"Convert", T::Boolean, u"0", NoFlag},
    {Key::Adaptable1, kShow, u"Adaptable1", T::String, u"Adaptable 1 [--  --]", WrittenAtOnce},
    {Key::Adaptable2, kShow, u"Adaptable2", T::String, u"Adaptable 2 [ = ]", WrittenAtOnce},
    {Key::PrinterIndex, kPrint, u"PrinterIndex", T::String, u"0", NoFlag},
    {Key::Progr1Name, SectionNames::Path, u"Progr1Name", T::String, u"", NoFlag},
    {Key::Progr2Name, SectionNames::Path, u"Progr2Name", T::String, u"", NoFlag},
    {Key::SignAxeX, SectionNames::Signature, u"SignAxeX", T::String, u"77", NoFlag},
    {Key::SignAxeY, SectionNames::Signature, u"SignAxeY", T::String, u"44", NoFlag},
    {Key::SignAmpl, SectionNames::Signature, u"SignAmpl", T::String, u"5", NoFlag},
    {Key::SignChecked, SectionNames::Signature, u"SignChecked", T::Boolean, u"0", NoFlag},
    {Key::PathSign, SectionNames::Signature, u"PathSign", T::String, u"", WrittenAtOnce},
    {Key::BigChiffres_Show, kShow, u"BigChiffres_Show", T::Boolean, u"0", NoFlag},
    {Key::BigChiffres_Style, kShow, u"BigChiffres_Style", T::Integer, u"0", WrittenAtOnce},
    {Key::BigChiffres_TranspAlpha, kShow, u"BigChiffres_TranspAlpha", T::Integer, u"170", NoFlag},
    {Key::Reset, kShow, u"Reset", T::Boolean, u"0", NoFlag},
    {Key::FrameBtnValidate, kShow, u"FrameBtnValidate", T::Boolean, u"1", NoFlag},
    {Key::FontDosCustom, kShow, u"FontDosCustom", T::Boolean, u"0", NoFlag},
    {Key::AngleTOShow, kShow, u"AngleTOShow", T::Boolean, u"0", NoFlag},
    {Key::AngleTOString, kShow, u"AngleTOString", T::String, u"CHÈQUE ANNULÉ", NoFlag},
    {Key::AngleTOX, kShow, u"AngleTOX", T::String, u"27", NoFlag},
    {Key::AngleTOY, kShow, u"AngleTOY", T::String, u"42", NoFlag},
    {Key::AngleTO, kShow, u"AngleTO", T::String, u"12", NoFlag},
    {Key::AngleTOSize, kShow, u"AngleTOSize", T::Integer, u"0", NoFlag},
    {Key::AngleTOColor, kShow, u"AngleTOColor", T::Integer, u"0", NoFlag},
    {Key::FontMaj, kShow, u"FontMaj", T::Boolean, u"1", ReadIfExists},
    {Key::FontDefault, kShow, u"FontDefault", T::Boolean, u"1", ReadIfExists},
    {Key::FontName, kShow, u"FontName", T::String, u"MS Sans Serif", NoFlag},
    {Key::FontSizeSL, kShow, u"FontSizeSL", T::String, u"9", NoFlag},
    {Key::FontSizeB, kShow, u"FontSizeB", T::String, u"12", NoFlag},
    {Key::FontSizeSC, kShow, u"FontSizeSC", T::String, u"14", NoFlag},
    {Key::FontSizeLD, kShow, u"FontSizeLD", T::String, u"8", NoFlag},
    {Key::Csv, kShow, u"Csv", T::Integer, u"0", WrittenAtOnce},
    {Key::Skin, kShow, u"Skin", T::Boolean, u"1", NoFlag},
    {Key::PathSkin, kShow, u"PathSkin", T::String, u"Data\\Longhorn Slate-Plex-SLATE.skn", NoFlag},
    {Key::BakIni, kShow, u"BakIni", T::String, u"", WrittenAtOnce},
    {Key::PanelShow, kPrint, u"PanelShow", T::Boolean, u"0", WrittenAtOnce},
    {Key::DirectAccept, kPrint, u"DirectAccept", T::Boolean, u"1", WrittenAtOnce},
    {Key::Form1Left, SectionNames::Form1, u"Left", T::Integer, u"0", SectionOptional | WrittenAtOnce},
    {Key::Form1Top, SectionNames::Form1, u"Top", T::Integer, u"0", SectionOptional | WrittenAtOnce},
    // The remembered printer by name, beside its position in the list.
    {Key::PrinterName, kPrint, u"PrinterName", T::String, u"", NoFlag},
    // The update server of the new-version check ("https://..."); no check while empty.
    {Key::UpdateServer, kShow, u"UpdateServer", T::String, u"", WrittenAtOnce},
    {Key::BigChiffres_Name, kShow, u"BigChiffres_Name", T::String, u"Courier New", WrittenAtOnce},
    {Key::BigChiffres_Size, kShow, u"BigChiffres_Size", T::Integer, u"72", WrittenAtOnce},
    {Key::BigChiffres_Color, kShow, u"BigChiffres_Color", T::Integer, u"8388608", WrittenAtOnce},
    {Key::ChequeFond_Show, kShow, u"ChequeFond_Show", T::Boolean, u"0", WrittenAtOnce},
}};

// The array type already fixes the count at Key::Count. A row left out leaves a value-initialized
// entry with key 0 at a later index, and a row out of place breaks the match. Either one fails the
// static_assert and so the build.
constexpr bool tableInKeyOrder() {
  for (size_t i = 0; i < kTable.size(); ++i) {
    if (static_cast<size_t>(kTable[i].key) != i) return false;
  }
  return true;
}
static_assert(tableInKeyOrder(), "the settings table follows the order of Key");

// The closing order; the bank positions come first and the lists after the printer.
constexpr Key kClosing[] = {
    Key::UMonaie,
    Key::UMonaieS,
    Key::U100Monaie,
    Key::U100MonaieS,
    Key::Preposition,
    Key::Devise,
    Key::LaserX,
    Key::LaserY,
    Key::A4BasX,
    Key::A4BasY,
    Key::VerticalX,
    Key::VerticalX2,
    Key::LaserZSouche,
    Key::PathSkin,
    Key::HauteurSouche,
    Key::Lieu,
    Key::Banque,
    Key::Orientation,
    Key::Datage,
    Key::Skin,
    Key::Wav,
    Key::ThreeDecimal,
    Key::BigChiffres_Show,
    Key::JournalUnique,
    Key::YesDecimal,
    Key::Septante,
    Key::Tags,
    Key::Compte,
    Key::BenefPrior,
    Key::BenefPriorText,
    Key::Journal,
    Key::SoucheHaute,
    Key::Back,
    Key::Frame,
    Key::NumChqEnCours,
    Key::NumCptEnCours,
    Key::LabelBtnValid,
    Key::Convert,
    Key::ValueConvert,
    Key::LabelFrancConvert,
    Key::PrinterIndex,
    Key::PrinterName,
    // the lists go here
    Key::Progr1Name,
    Key::Progr2Name,
    Key::SignAxeX,
    Key::SignAxeY,
    Key::SignAmpl,
    Key::SignChecked,
    Key::BigChiffres_TranspAlpha,
    Key::Reset,
    Key::FrameBtnValidate,
    Key::FontDosCustom,
    Key::AngleTOShow,
    Key::AngleTOString,
    Key::AngleTOX,
    Key::AngleTOY,
    Key::AngleTO,
    Key::AngleTOSize,
    Key::AngleTOColor,
    Key::FontMaj,
    Key::FontDefault,
    Key::FontName,
    Key::FontSizeSL,
    Key::FontSizeB,
    Key::FontSizeSC,
    Key::FontSizeLD,
};
// writeAll calls the lists hook right after writing this key, so this key must stay in kClosing or
// the lists are never written.
constexpr Key kLastBeforeLists = Key::PrinterName;

// The table holds UTF-16 literals, so each name, section and default becomes a QString through
// fromUtf16.
QString str(const char16_t *s) {
  return QString::fromUtf16(s);
}

// The default text read as a number, e.g. 1500 from LaserX's "1500".
int defaultInteger(Key key) {
  int v = 0;
  SettingsStore::parseInteger(AppSettings::defaultText(key), &v);
  return v;
}

}  // namespace

// Valid because tableInKeyOrder proves each row sits at its key's position.
const SettingDef &AppSettings::definition(Key key) {
  return kTable[index(key)];
}

std::span<const Key> AppSettings::closingOrder() {
  return kClosing;
}

// Every slot starts with its default text, so a key that readAll skips keeps that default.
AppSettings::AppSettings() {
  for (const SettingDef &def : kTable) m_values[index(def.key)] = str(def.defaultValue);
}

// When parseInteger fails on the held text, the default's number is used instead, e.g. 1500 for
// LaserX, rather than 0.
int AppSettings::integer(Key key) const {
  int v = 0;
  if (SettingsStore::parseInteger(text(key), &v)) return v;
  return defaultInteger(key);
}

// Any nonzero number is true, so a held "2" reads as true; a text that does not parse takes the
// default's truth.
bool AppSettings::boolean(Key key) const {
  return integer(key) != 0;
}

// These static helpers reach the store directly for one key and leave m_values untouched.
// storedBoolean falls back to the key's default, storedInteger to the caller's fallback.
bool AppSettings::isStored(const SettingsStore &store, Key key) {
  return store.keyExists(sectionName(key), keyName(key));
}

bool AppSettings::storedBoolean(const SettingsStore &store, Key key) {
  return store.readBool(sectionName(key), keyName(key), defaultInteger(key) != 0);
}

int AppSettings::storedInteger(const SettingsStore &store, Key key, int fallback) {
  return store.readInteger(sectionName(key), keyName(key), fallback);
}

void AppSettings::storeBoolean(SettingsStore &store, Key key, bool value) {
  store.writeBool(sectionName(key), keyName(key), value);
}

void AppSettings::readAll(const SettingsStore &store) {
  // Records whether the store has the Form1 section, before any row is read.
  m_hasWindowPosition = store.sectionExists(SettingSections::Form1);
  for (const SettingDef &def : kTable) {
    const QString section = str(def.section);
    const QString name = str(def.name);
    const QString fallback = str(def.defaultValue);
    // A ReadIfExists row (TipOfDay_Show, FontMaj, FontDefault) keeps its held value when its key
    // is absent. A SectionOptional row (Form1Left, Form1Top) keeps its held value when its whole
    // section is absent.
    if ((def.flags & ReadIfExists) && !store.keyExists(section, name)) continue;
    if ((def.flags & SectionOptional) && !store.sectionExists(section)) continue;
    switch (def.type) {
      case SettingType::String:
      case SettingType::IntegerText:
        // Text types are held as read, so an IntegerText such as LaserX may hold a non-number.
        // integer() then falls back to the default's number.
        setText(def.key, store.readString(section, name, fallback));
        break;
      case SettingType::Integer:
        // The fallback is the held value, not the table default, so a store lacking the key leaves
        // the current value unchanged, on a second readAll too.
        setInteger(def.key, store.readInteger(section, name, integer(def.key)));
        break;
      case SettingType::Boolean:
        setBoolean(def.key, store.readBool(section, name, boolean(def.key)));
        break;
    }
  }
}

void AppSettings::writeKey(SettingsStore &store, Key key) const {
  const SettingDef &def = definition(key);
  const QString section = str(def.section);
  const QString name = str(def.name);
  switch (def.type) {
    case SettingType::String:
      store.writeString(section, name, text(key));
      break;
    case SettingType::Integer:
    case SettingType::IntegerText:
      // A field left empty or holding a non-number writes the default.
      store.writeInteger(section, name, integer(key));
      break;
    case SettingType::Boolean:
      // Written from integer(), so a held "2" is written as true.
      store.writeBool(section, name, boolean(key));
      break;
  }
}

// kClosing holds exactly the rows without the WrittenAtOnce flag. writeAll therefore leaves
// TipOfDay_Show, Csv, PanelShow, Form1Left, Form1Top and the other WrittenAtOnce keys unwritten.
void AppSettings::writeAll(SettingsStore &store, const CloseHooks &hooks) const {
  // The bank positions hook runs before any key is written. Either hook may be empty, and it is
  // then skipped.
  if (hooks.bankPositions) hooks.bankPositions(store);
  for (const Key key : kClosing) {
    // Keys go out in kClosing's order, not the table's; PathSkin, for example, is written right
    // after LaserZSouche.
    writeKey(store, key);
    if (key == kLastBeforeLists && hooks.lists) hooks.lists(store);
  }
}
