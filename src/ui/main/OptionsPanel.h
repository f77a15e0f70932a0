#pragma once

#include <QTabWidget>
#include <array>
#include <functional>

class BuiltOnShow;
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

// The pages of the fold-out area, in the order of their tabs.
enum class OptionsPage { Control, Control2, Preferences, Preferences3, Font };

// The fold-out area under the cheque: one page per group of settings. A page
// is made when its tab first shows or when it is first asked for; what binds
// it to the rest of the window runs then.
class OptionsPanel : public QTabWidget {
  Q_OBJECT
 public:
  explicit OptionsPanel(QWidget *parent = nullptr);

  // The tab of a page, there from the start: the area opens on it.
  QWidget *tab(OptionsPage page) const;
  bool isMade(OptionsPage page) const;
  // Runs bind once the page is made: at once when it is made already.
  void whenMade(OptionsPage page, std::function<void()> bind);

  // The pages, made now when they were not yet.
  ControlPage *control();
  Control2Page *control2();
  PreferencesPage *preferences();
  Preferences3Page *preferences3();
  FontPage *fontPage();

 private:
  std::array<BuiltOnShow *, 5> m_tabs{};
};
