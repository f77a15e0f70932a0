#pragma once

#include <QString>
#include <array>
#include <functional>
#include <span>

#include "settings/SettingsStore.h"

// Every global setting of the main window: its section, key, type and default,
// read at start in the order of this table and written back at closing.
//
// The key names are those of the settings file; the enumerators carry them.
enum class Key {
  // SHOW: currency labels and the validate sign
  UMonaie,
  UMonaieS,
  U100Monaie,
  U100MonaieS,
  Preposition,
  Devise,
  // PRINT: placement offsets and stub
  LaserX,
  LaserY,
  A4BasX,
  A4BasY,
  VerticalX,
  VerticalX2,
  LaserZSouche,
  HauteurSouche,
  Lieu,
  Banque,
  Orientation,
  Datage,
  Wav,
  JournalUnique,
  TipOfDay_Show,
  ThreeDecimal,
  YesDecimal,
  Septante,
  Tags,
  Compte,
  BenefPrior,
  BenefPriorText,
  Journal,
  SoucheHaute,
  Frame,
  Back,
  NumChqEnCours,
  NumCptEnCours,
  LabelBtnValid,
  LabelFrancConvert,
  ValueConvert,
  Convert,
  Adaptable1,
  Adaptable2,
  PrinterIndex,
  Progr1Name,
  Progr2Name,
  SignAxeX,
  SignAxeY,
  SignAmpl,
  SignChecked,
  PathSign,
  BigChiffres_Show,
  BigChiffres_Style,
  BigChiffres_TranspAlpha,
  Reset,
  FrameBtnValidate,
  FontDosCustom,
  AngleTOShow,
  AngleTOString,
  AngleTOX,
  AngleTOY,
  AngleTO,
  AngleTOSize,
  AngleTOColor,
  FontMaj,
  FontDefault,
  FontName,
  FontSizeSL,
  FontSizeB,
  FontSizeSC,
  FontSizeLD,
  Csv,
  Skin,
  PathSkin,
  BakIni,
  PanelShow,
  DirectAccept,
  Form1Left,
  Form1Top,
  PrinterName,
  UpdateServer,
  // The big-digits font, read and written by its own commands.
  BigChiffres_Name,
  BigChiffres_Size,
  BigChiffres_Color,
  // The kept picture of the user's cheque shown faintly behind the face.
  ChequeFond_Show,
  Count
};

enum class SettingType {
  String,
  Integer,
  Boolean,
  IntegerText,  // kept as text (it fills a text field), written as an integer
};

enum SettingFlag : unsigned {
  NoFlag = 0,
  ReadIfExists = 1,     // read only when the key exists; the default otherwise
  WrittenAtOnce = 2,    // its own command writes it; closing leaves it alone
  SectionOptional = 4,  // read only when its section exists (window positions)
};

struct SettingDef {
  Key key;
  const char16_t *section;
  const char16_t *name;
  SettingType type;
  const char16_t *defaultValue;
  unsigned flags;
};

// The sections of the table, spelled once for the table and its callers.
namespace SectionNames {
inline constexpr const char16_t *Show = u"SHOW";
inline constexpr const char16_t *Print = u"PRINT";
inline constexpr const char16_t *SaisieLieu = u"SAISIE LIEU";
inline constexpr const char16_t *ChoixBanque = u"CHOIX BANQUE";
inline constexpr const char16_t *Signature = u"SIGNATURE";
inline constexpr const char16_t *Path = u"PATH";
inline constexpr const char16_t *Form1 = u"Form1";
}  // namespace SectionNames

namespace SettingSections {
inline const QString Show = QString::fromUtf16(SectionNames::Show);
inline const QString Print = QString::fromUtf16(SectionNames::Print);
inline const QString SaisieLieu = QString::fromUtf16(SectionNames::SaisieLieu);
inline const QString ChoixBanque = QString::fromUtf16(SectionNames::ChoixBanque);
inline const QString Signature = QString::fromUtf16(SectionNames::Signature);
inline const QString Path = QString::fromUtf16(SectionNames::Path);
inline const QString Form1 = QString::fromUtf16(SectionNames::Form1);
inline const QString Banques = QStringLiteral("BANQUES");
inline const QString BigDigits = QStringLiteral("BigDigits");
}  // namespace SettingSections

// The keys of a window position kept in a section of its own.
namespace PositionKeys {
inline const QString Left = QStringLiteral("Left");
inline const QString Top = QStringLiteral("Top");
}  // namespace PositionKeys

class AppSettings {
 public:
  AppSettings();  // every key at its default

  static const SettingDef &definition(Key key);
  // The value a key has when the file does not hold it, and after a reset.
  static QString defaultText(Key key) { return QString::fromUtf16(definition(key).defaultValue); }
  static QString settingsFileName() { return QStringLiteral("Tesmar.ini"); }
  static QString sectionName(Key key) { return QString::fromUtf16(definition(key).section); }
  static QString keyName(Key key) { return QString::fromUtf16(definition(key).name); }

  // One key read or written straight in a settings file, for the keys their
  // own commands keep there. An absent key reads as its default.
  static bool isStored(const SettingsStore &store, Key key);
  static bool storedBoolean(const SettingsStore &store, Key key);
  static int storedInteger(const SettingsStore &store, Key key, int fallback);
  static void storeBoolean(SettingsStore &store, Key key, bool value);

  QString text(Key key) const { return m_values[index(key)]; }
  int integer(Key key) const;  // the default when the text is not an integer
  bool boolean(Key key) const;
  void setText(Key key, const QString &value) { m_values[index(key)] = value; }
  void setInteger(Key key, int value) { setText(key, QString::number(value)); }
  void setBoolean(Key key, bool value) { setText(key, value ? QStringLiteral("1") : QStringLiteral("0")); }

  // Whether the window position section existed at start.
  bool hasWindowPosition() const { return m_hasWindowPosition; }

  // Reads every key in table order. Integers and booleans that are not
  // integers read as their default.
  void readAll(const SettingsStore &store);

  // Hooks for the sections other subsystems own, called at their place in
  // the closing order.
  struct CloseHooks {
    std::function<void(SettingsStore &)> bankPositions;  // first of all
    std::function<void(SettingsStore &)> lists;          // after the printer
  };
  // Writes every key that closing writes, in the closing order.
  void writeAll(SettingsStore &store, const CloseHooks &hooks = {}) const;
  // Writes one key at once.
  void writeKey(SettingsStore &store, Key key) const;

  static std::span<const Key> closingOrder();

 private:
  static size_t index(Key key) { return static_cast<size_t>(key); }
  std::array<QString, static_cast<size_t>(Key::Count)> m_values;
  bool m_hasWindowPosition = false;
};
