#pragma once

#include <QTabWidget>
#include <array>

class FieldEdit;
class QBoxLayout;
class QCheckBox;
class QFontComboBox;
class QSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// "Paramètres de contrôle": decimal modes, reset zones, printed form of the figures.
class ControlPage : public QWidget {
  Q_OBJECT
 public:
  explicit ControlPage(QWidget *parent = nullptr);
  QCheckBox *threeDecimalsBox = nullptr;
  QCheckBox *noDecimalsBox = nullptr;
  QCheckBox *resetZonesBox = nullptr;
  QLabel *formatPrintLabel = nullptr;
  QCheckBox *singleJournalBox = nullptr;
  QPushButton *journalButton = nullptr;  // "Aller dans le journal..."
  QPushButton *journalViewButton = nullptr;
};

// "Préférences...": currency labels, preposition, the "Valider" button, the Belgian variant.
class PreferencesPage : public QWidget {
  Q_OBJECT
 public:
  explicit PreferencesPage(QWidget *parent = nullptr);
  QLineEdit *unitEdit = nullptr;             // UMonaie
  QLineEdit *unitPluralEdit = nullptr;       // UMonaieS
  QLineEdit *hundredthEdit = nullptr;        // U100Monaie
  QLineEdit *hundredthPluralEdit = nullptr;  // U100MonaieS
  QPushButton *labelsResetButton = nullptr;
  QLineEdit *prepositionEdit = nullptr;
  QPushButton *prepositionResetButton = nullptr;
  QLineEdit *validateCaptionEdit = nullptr;  // caption of "Valider"
  QCheckBox *validateFrameBox = nullptr;     // "Bordure"
  QPushButton *validateResetButton = nullptr;
  QCheckBox *belgianBox = nullptr;  // "Spécificités"
};

// "Préférences 3": the currency equivalent line and the default beneficiary.
class Preferences3Page : public QWidget {
  Q_OBJECT
 public:
  explicit Preferences3Page(QWidget *parent = nullptr);
  FieldEdit *rateEdit = nullptr;
  QLineEdit *convertedCurrencyEdit = nullptr;
  QCheckBox *conversionOffBox = nullptr;
  QPushButton *conversionResetButton = nullptr;
  FieldEdit *defaultBeneficiaryEdit = nullptr;  // up to 50 characters
  QToolButton *defaultBeneficiaryEraser = nullptr;
  QCheckBox *defaultBeneficiaryBox = nullptr;  // " Activer cette option"

 private:
  QGroupBox *defaultBeneficiaryGroup();
};

// "Paramètres de contrôle 2": the measured lengths and the tag mode.
class Control2Page : public QWidget {
  Q_OBJECT
 public:
  explicit Control2Page(QWidget *parent = nullptr);
  QLabel *line1LengthLabel = nullptr;
  QLabel *line2LengthLabel = nullptr;
  QLabel *line3LengthLabel = nullptr;
  QLabel *beneficiaryLengthLabel = nullptr;
  std::array<QRadioButton *, 3> tagModes{};  // in the order of TagMode 1 to 3
};

// "Configuration de fonte": the front-face fonts and the letter case of the words.
// The list of the installed fonts is made when the page first shows, or when
// it is first asked for: enumerating every font costs too much at start.
class FontPage : public QWidget {
  Q_OBJECT
 public:
  explicit FontPage(QWidget *parent = nullptr);
  QCheckBox *defaultFontBox = nullptr;  // "Fonte par défaut"
  std::array<QSpinBox *, 4> sizes{};    // in the order of FontRole
  QCheckBox *capitalsBox = nullptr;

  QFontComboBox *fontList();

 signals:
  // The font list was just made; it is not shown yet.
  void fontListMade(QFontComboBox *list);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  QBoxLayout *m_fontListPlace = nullptr;
  QFontComboBox *m_fontList = nullptr;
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
