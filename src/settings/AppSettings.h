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

namespace SettingSections {
inline const QString Show = QStringLiteral("SHOW");
inline const QString Print = QStringLiteral("PRINT");
inline const QString SaisieLieu = QStringLiteral("SAISIE LIEU");
inline const QString ChoixBanque = QStringLiteral("CHOIX BANQUE");
inline const QString Signature = QStringLiteral("SIGNATURE");
inline const QString Path = QStringLiteral("PATH");
inline const QString Form1 = QStringLiteral("Form1");
inline const QString Banques = QStringLiteral("BANQUES");
}  // namespace SettingSections

class AppSettings {
 public:
  AppSettings();  // every key at its default

  static const SettingDef &definition(Key key);
  // The value a key has when the file does not hold it, and after a reset.
  static QString defaultText(Key key) { return QString::fromUtf16(definition(key).defaultValue); }
  static QString settingsFileName() { return QStringLiteral("Tesmar.ini"); }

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
