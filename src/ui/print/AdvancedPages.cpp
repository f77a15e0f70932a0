/*
 * Builds the print pages' setting fields. settingSpin binds a spin box to an integer setting.
 * OffsetPage builds one group box per OffsetGroupDef, each holding four-digit line edits and a
 * reset button. Each edit writes its text into the settings on every change, and repairedOffset
 * fixes it after each user edit. The reset button asks through the prompts before putting the
 * keys' defaults back. The two pages differ only in their group tables and object names.
 */
#include "ui/print/AdvancedPages.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Confirmations.h"
#include "base/Prompts.h"
#include "print/PrintTexts.h"

namespace {

QString str(const char16_t *s) {
  return QString::fromUtf16(s);
}

// Each group lists its fields with their repair rule, then the question asked before a reset.
// Titles, captions and questions are looked up in the "AdvancedPages" context when the page is
// built. The table is made once and lives to the end.
const std::vector<OffsetGroupDef> &advancedGroups() {
  static const std::vector<OffsetGroupDef> groups = {
      {QT_TRANSLATE_NOOP("AdvancedPages", " Impression verticale spéciale laser "),
       {{Key::LaserY, QT_TRANSLATE_NOOP("AdvancedPages", "X :"), OffsetRepair::BelowOne},
        {Key::LaserX, QT_TRANSLATE_NOOP("AdvancedPages", "Y :"), OffsetRepair::BelowOne}},
       QT_TRANSLATE_NOOP("AdvancedPages", "SOUHAITEZ-VOUS REMETTRE LA VALEUR X ET Y D'ORIGINE ?")},
      {QT_TRANSLATE_NOOP("AdvancedPages", " Impression verticale standard "),
       {{Key::VerticalX, QT_TRANSLATE_NOOP("AdvancedPages", "Y :"), OffsetRepair::BelowOne}},
       QT_TRANSLATE_NOOP("AdvancedPages", "SOUHAITEZ-VOUS REMETTRE LA VALEUR Y D'ORIGINE ?")},
      {QT_TRANSLATE_NOOP("AdvancedPages", " Impression verticale 2 "),
       {{Key::VerticalX2, QT_TRANSLATE_NOOP("AdvancedPages", "Y :"), OffsetRepair::BelowOne}},
       QT_TRANSLATE_NOOP("AdvancedPages", "SOUHAITEZ-VOUS REMETTRE LA VALEUR Y D'ORIGINE ?")},
  };
  return groups;
}

// Here the low A4 Y is repaired only when emptied, and the stub Z also refuses a leading zero.
const std::vector<OffsetGroupDef> &advanced2Groups() {
  static const std::vector<OffsetGroupDef> groups = {
      {QT_TRANSLATE_NOOP("AdvancedPages", " Impression horizontale basse A4 "),
       {{Key::A4BasX, QT_TRANSLATE_NOOP("AdvancedPages", "X :"), OffsetRepair::BelowOne},
        {Key::A4BasY, QT_TRANSLATE_NOOP("AdvancedPages", "Y :"), OffsetRepair::Empty}},
       QT_TRANSLATE_NOOP("AdvancedPages", "SOUHAITEZ-VOUS REMETTRE LA VALEUR X ET Y D'ORIGINE ?")},
      {QT_TRANSLATE_NOOP("AdvancedPages", " Alignement pour souche haute "),
       {{Key::LaserZSouche, QT_TRANSLATE_NOOP("AdvancedPages", "Z :"), OffsetRepair::EmptyOrLeadingZero}},
       QT_TRANSLATE_NOOP("AdvancedPages", "SOUHAITEZ-VOUS REMETTRE LA VALEUR Z D'ORIGINE ?")},
  };
  return groups;
}

}  // namespace

QSpinBox *settingSpin(AppSettings &settings, Key key, int minimum, int maximum, bool zeroWhenEmptied) {
  auto *spin = new QSpinBox;
  // untranslated: object name
  spin->setObjectName(QStringLiteral("Edit") + str(AppSettings::definition(key).name));
  spin->setRange(minimum, maximum);
  // The setting takes the clamped value at once, so it matches the field: a stored 150 with a
  // range of 0 to 100 shows and stores 100.
  spin->setValue(std::clamp(settings.integer(key), minimum, maximum));
  settings.setInteger(key, spin->value());
  // The spin is the connection's context, so the writing stops with it; the settings must outlive
  // the spin.
  QObject::connect(spin, &QSpinBox::valueChanged, spin,
                   [&settings, key](int value) { settings.setInteger(key, value); });
  if (zeroWhenEmptied) {
    // The spin's inner line edit: as soon as the user empties it, its text is set back to "0".
    auto *edit = spin->findChild<QLineEdit *>();
    QObject::connect(edit, &QLineEdit::textEdited, spin, [edit](const QString &text) {
      if (text.isEmpty()) edit->setText(QStringLiteral("0"));
    });
  }
  return spin;
}

QSpinBox *settingSpin(AppSettings &settings, const SettingRange &range, bool zeroWhenEmptied) {
  return settingSpin(settings, range.key, range.minimum, range.maximum, zeroWhenEmptied);
}

void keepInRange(AppSettings &settings, const SettingRange &range) {
  settings.setInteger(range.key, std::clamp(settings.integer(range.key), range.minimum, range.maximum));
}

QString repairedOffset(OffsetRepair repair, const QString &text, const QString &resetValue) {
  switch (repair) {
    case OffsetRepair::BelowOne:
      // A string comparison, not a numeric one: "", "0" and "05" sort before "1" and take the
      // reset value, while "1", "10" and "9" are kept.
      return text < QStringLiteral("1") ? resetValue : text;
    case OffsetRepair::Empty:
      return text.isEmpty() ? resetValue : text;
    case OffsetRepair::EmptyOrLeadingZero:
      // A lone "0" is kept; "", "00" and "007" take the reset value.
      return text.isEmpty() || (text.size() > 1 && text.startsWith(u'0')) ? resetValue : text;
  }
  // Reached only for a value outside the listed repairs.
  return text;
}

OffsetPage::OffsetPage(AppSettings &settings, Prompts &prompts, std::span<const OffsetGroupDef> groups,
                       QWidget *parent)
    : QWidget(parent), m_settings(settings), m_prompts(prompts) {
  auto *layout = new QHBoxLayout(this);
  for (const OffsetGroupDef &group : groups) layout->addWidget(buildGroup(group));
  layout->addStretch();
}

QString OffsetPage::resetValue(Key key) {
  return QString::fromUtf16(AppSettings::definition(key).defaultValue);
}

QWidget *OffsetPage::buildGroup(const OffsetGroupDef &group) {
  auto *box = new QGroupBox(QCoreApplication::translate("AdvancedPages", group.title));
  auto *column = new QVBoxLayout(box);
  auto *form = new QFormLayout;
  for (const OffsetFieldDef &def : group.fields)
    form->addRow(QCoreApplication::translate("AdvancedPages", def.caption), buildField(def));
  column->addLayout(form);
  auto *reset = new QPushButton(tr("Par défaut"));
  // Named after the group's first key, so every group needs at least one field.
  reset->setObjectName(QStringLiteral("BtnDefaut") +
                       str(AppSettings::definition(group.fields.front().key).name));
  connect(reset, &QPushButton::clicked, this, [this, group] { resetGroup(group); });
  column->addWidget(reset);
  column->addStretch();
  // Every key of the group points to the same button, which resetButton looks up.
  for (const OffsetFieldDef &def : group.fields) m_buttons.emplace_back(def.key, reset);
  return box;
}

QLineEdit *OffsetPage::buildField(const OffsetFieldDef &def) {
  auto *edit = new QLineEdit;
  // untranslated: object name
  edit->setObjectName(QStringLiteral("Edit") + str(AppSettings::definition(def.key).name));
  // Whole printer dots, 0 to 9999.
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), edit));
  edit->setMaximumWidth(80);
  // Set before the connections below, so loading the stored text writes nothing back.
  edit->setText(m_settings.text(def.key));
  const Key key = def.key;
  const OffsetRepair repair = def.repair;
  // The field's text at the time, not the signal's: a repair made while the
  // edit is reported comes before the report of the edit itself.
  connect(edit, &QLineEdit::textChanged, this, [this, edit, key] { m_settings.setText(key, edit->text()); });
  // Every edit by the user (keys, paste, cut) is repaired at once.
  connect(edit, &QLineEdit::textEdited, this, [edit, key, repair](const QString &text) {
    // setText here reports textChanged, which stores the repaired text, but not textEdited, so the
    // repair does not run on its own output.
    const QString kept = repairedOffset(repair, text, resetValue(key));
    if (kept != text) edit->setText(kept);
  });
  m_fields.emplace_back(key, edit);
  return edit;
}

void OffsetPage::resetGroup(const OffsetGroupDef &group) {
  if (!m_prompts.confirm(attentionTitle(),
                         printResetAdvice(PrintResetSubject::Axes,
                                          QCoreApplication::translate("AdvancedPages", group.question))))
    return;
  // setText writes each default into the settings through textChanged and skips the repairs, which
  // follow textEdited only.
  for (const OffsetFieldDef &def : group.fields) field(def.key)->setText(resetValue(def.key));
}

// A linear search of the page's fields; nullptr for a key not on this page.
QLineEdit *OffsetPage::field(Key key) const {
  for (const auto &[k, edit] : m_fields) {
    if (k == key) return edit;
  }
  return nullptr;
}

QPushButton *OffsetPage::resetButton(Key key) const {
  for (const auto &[k, button] : m_buttons) {
    if (k == key) return button;
  }
  return nullptr;
}

AdvancedPage::AdvancedPage(AppSettings &settings, Prompts &prompts, QWidget *parent)
    : OffsetPage(settings, prompts, advancedGroups(), parent) {
  setObjectName(QStringLiteral("TabParamAvances"));
}

Advanced2Page::Advanced2Page(AppSettings &settings, Prompts &prompts, QWidget *parent)
    : OffsetPage(settings, prompts, advanced2Groups(), parent) {
  setObjectName(QStringLiteral("TabParamAvances2"));
}
