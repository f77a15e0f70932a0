#pragma once

#include <QTabWidget>

#include <array>

class FieldEdit;
class QCheckBox;
class QFontComboBox;
class QSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Paramètres de contrôle": decimal modes, reset zones, printed form of the figures.
class ControlPage : public QWidget {
  Q_OBJECT
 public:
  explicit ControlPage(QWidget *parent = nullptr);
  QCheckBox *cb3decimal = nullptr;
  QCheckBox *cbNoDecimal = nullptr;
  QCheckBox *cbReset = nullptr;
  QLabel *lblFormatPrint = nullptr;
  QCheckBox *CheckBoxJournalUnique = nullptr;
  QPushButton *BtnJournal = nullptr;        // "Aller dans le journal..."
  QPushButton *BtnJournalDirect = nullptr;
};

// "Préférences...": currency labels, preposition, the "Valider" button, the Belgian variant.
class PreferencesPage : public QWidget {
  Q_OBJECT
 public:
  explicit PreferencesPage(QWidget *parent = nullptr);
  QLineEdit *EditUnite = nullptr;        // UMonaie
  QLineEdit *EditUnites = nullptr;       // UMonaieS
  QLineEdit *EditCentime = nullptr;      // U100Monaie
  QLineEdit *EditCentimes = nullptr;     // U100MonaieS
  QPushButton *BtnLabelsDefaut = nullptr;
  QLineEdit *EditPreposition = nullptr;
  QPushButton *BtnPrepositionDefaut = nullptr;
  QLineEdit *EditEuro2 = nullptr;        // caption of "Valider"
  QCheckBox *cbFrameBtn = nullptr;       // "Bordure"
  QPushButton *BtnValiderDefaut = nullptr;
  QCheckBox *cbSeptante = nullptr;       // "Spécificités"
};

// "Préférences 3": the currency equivalent line.
class Preferences3Page : public QWidget {
  Q_OBJECT
 public:
  explicit Preferences3Page(QWidget *parent = nullptr);
  FieldEdit *EditSaisieValeurConversion = nullptr;
  QLineEdit *EditSaisieMonnaieConvertie = nullptr;
  QCheckBox *CheckBoxConversion = nullptr;
  QPushButton *BtnConversionDefaut = nullptr;
};

// "Paramètres de contrôle 2": the measured lengths and the tag mode.
class Control2Page : public QWidget {
  Q_OBJECT
 public:
  explicit Control2Page(QWidget *parent = nullptr);
  QLabel *lblCTRL_L1 = nullptr;
  QLabel *lblCTRL_L2 = nullptr;
  QLabel *lblCTRL_L3 = nullptr;
  QLabel *lblCTRL_Benef = nullptr;
  std::array<QRadioButton *, 3> tagModes{};  // in the order of TagMode 1 to 3
};

// "Configuration de fonte": the front-face fonts and the letter case of the words.
class FontPage : public QWidget {
  Q_OBJECT
 public:
  explicit FontPage(QWidget *parent = nullptr);
  QCheckBox *cbFontDefault = nullptr;  // "Fonte par défaut"
  QFontComboBox *fontList = nullptr;
  std::array<QSpinBox *, 4> sizes{};   // in the order of FontRole
  QCheckBox *cbMajuscules = nullptr;
};

// The fold-out area under the cheque: one page per group of settings.
class OptionsPanel : public QTabWidget {
  Q_OBJECT
 public:
  explicit OptionsPanel(QWidget *parent = nullptr);
  ControlPage *control = nullptr;
  PreferencesPage *preferences = nullptr;
  Preferences3Page *preferences3 = nullptr;
  Control2Page *control2 = nullptr;
  FontPage *fontPage = nullptr;
};
