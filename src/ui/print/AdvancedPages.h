#pragma once

#include <QWidget>
#include <span>
#include <vector>

#include "settings/AppSettings.h"

class Prompts;
class QLineEdit;
class QPushButton;
class QSpinBox;

// A spin field bound to one setting of the print pages: it shows the stored
// value brought into its range (the setting follows what it shows) and writes
// every change back. With zeroWhenEmptied, a field the user empties shows 0.
QSpinBox *settingSpin(AppSettings &settings, Key key, int minimum, int maximum, bool zeroWhenEmptied = false);

// An integer setting of the print pages and the range of its field.
struct SettingRange {
  Key key;
  int minimum;
  int maximum;
};
QSpinBox *settingSpin(AppSettings &settings, const SettingRange &range, bool zeroWhenEmptied = false);
// Brings the stored value into its field's range, as the field does once made.
void keepInRange(AppSettings &settings, const SettingRange &range);

// How an offset field repairs its text after each edit.
enum class OffsetRepair {
  BelowOne,            // a text sorting before "1" (empty, "0", "0…") takes the reset value
  Empty,               // only an empty text takes the reset value
  EmptyOrLeadingZero,  // empty, or longer than one character and starting with "0": "0"
};

// The text an offset field keeps after an edit.
QString repairedOffset(OffsetRepair repair, const QString &text, const QString &resetValue);

struct OffsetFieldDef {
  Key key;
  const char *caption;  // marked for translation, translated where shown
  OffsetRepair repair;
};

struct OffsetGroupDef {
  const char *title;  // title and question: marked for translation, translated where shown
  std::vector<OffsetFieldDef> fields;
  const char *question;  // asked before the group's fields take their reset values
};

// A page of printer-dot offsets: each field holds up to 4 digits, is written
// into the settings at every change and repaired after each edit; each group
// has a button that puts its reset values back once confirmed.
class OffsetPage : public QWidget {
  Q_OBJECT
 public:
  OffsetPage(AppSettings &settings, Prompts &prompts, std::span<const OffsetGroupDef> groups,
             QWidget *parent = nullptr);

  QLineEdit *field(Key key) const;
  // The reset button of the group holding that key.
  QPushButton *resetButton(Key key) const;

  // Reset values are the keys' defaults.
  static QString resetValue(Key key);

 private:
  QWidget *buildGroup(const OffsetGroupDef &group);
  QLineEdit *buildField(const OffsetFieldDef &def);
  void resetGroup(const OffsetGroupDef &group);

  AppSettings &m_settings;
  Prompts &m_prompts;
  std::vector<std::pair<Key, QLineEdit *>> m_fields;
  std::vector<std::pair<Key, QPushButton *>> m_buttons;
};

// "Paramètres avancés": the offsets of the two vertical placements and of the
// laser one.
class AdvancedPage final : public OffsetPage {
  Q_OBJECT
 public:
  AdvancedPage(AppSettings &settings, Prompts &prompts, QWidget *parent = nullptr);
};

// "Paramètres avancés 2": the offsets of the low A4 placement and the stub alignment.
class Advanced2Page final : public OffsetPage {
  Q_OBJECT
 public:
  Advanced2Page(AppSettings &settings, Prompts &prompts, QWidget *parent = nullptr);
};
