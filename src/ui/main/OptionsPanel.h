#pragma once

#include <QTabWidget>
#include <array>
#include <functional>

#include "amount/FrontFaceFonts.h"
#include "amount/LineFitting.h"

class BuiltOnShow;
class FieldEdit;
class QBoxLayout;
class QCheckBox;
class QFontComboBox;
class QKeyEvent;
class QSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// "Paramètres de contrôle": decimal modes, reset zones, printed form of the figures.
// Checking one decimal mode by hand unchecks the other.
class ControlPage : public QWidget {
  Q_OBJECT
 public:
  explicit ControlPage(QWidget *parent = nullptr);

  void showDecimalModes(bool threeDecimals, bool noDecimals);
  void showResetZones(bool on);
  void showFiguresPreview(const QString &text);
  void showSingleJournal(bool on);

 signals:
  // The user clicked "3 décimales", before "Sans décimales" is unchecked.
  void threeDecimalsClicked();
  void threeDecimalsChanged(bool on);
  void noDecimalsChanged(bool on);
  void resetZonesChanged(bool on);
  void singleJournalChanged(bool on);
  void journalRequested();      // "Aller dans le journal..."
  void journalViewRequested();  // "Consulter le journal"

 private:
  QCheckBox *m_threeDecimalsBox = nullptr;
  QCheckBox *m_noDecimalsBox = nullptr;
  QCheckBox *m_resetZonesBox = nullptr;
  QLabel *m_formatPrintLabel = nullptr;
  QCheckBox *m_singleJournalBox = nullptr;
  QPushButton *m_journalButton = nullptr;
  QPushButton *m_journalViewButton = nullptr;
};

// "Préférences...": currency labels, preposition, the "Valider" button, the Belgian variant.
class PreferencesPage : public QWidget {
  Q_OBJECT
 public:
  // The currency labels, in the order of their fields.
  enum class CurrencyLabel { Unit, UnitPlural, Hundredth, HundredthPlural };
  using CurrencyLabels = std::array<QString, 4>;

  explicit PreferencesPage(QWidget *parent = nullptr);

  // Each label's field changes in the order of CurrencyLabel.
  void showCurrencyLabels(const CurrencyLabels &labels);
  void showPreposition(const QString &text);
  void showValidateCaption(const QString &text);
  void showValidateFrame(bool on);
  void showBelgianWording(bool on);

 signals:
  void currencyLabelChanged(PreferencesPage::CurrencyLabel label, const QString &text);
  void prepositionChanged(const QString &text);
  void validateCaptionChanged(const QString &text);
  void validateFrameChanged(bool on);
  void belgianWordingChanged(bool on);
  void labelsResetRequested();
  void prepositionResetRequested();
  void validateResetRequested();

 private:
  std::array<QLineEdit *, 4> m_labelEdits{};  // UMonaie, UMonaieS, U100Monaie, U100MonaieS
  QPushButton *m_labelsResetButton = nullptr;
  QLineEdit *m_prepositionEdit = nullptr;
  QPushButton *m_prepositionResetButton = nullptr;
  QLineEdit *m_validateCaptionEdit = nullptr;  // caption of "Valider"
  QCheckBox *m_validateFrameBox = nullptr;     // "Bordure"
  QPushButton *m_validateResetButton = nullptr;
  QCheckBox *m_belgianBox = nullptr;  // "Spécificités"
};

// "Préférences 3": the currency equivalent line and the default beneficiary.
// The rate field takes only the keys a rate allows.
class Preferences3Page : public QWidget {
  Q_OBJECT
 public:
  explicit Preferences3Page(QWidget *parent = nullptr);

  // Shown only: none of these says rateChanged.
  void showRate(const QString &text);
  void showConvertedCurrency(const QString &text);
  void showConversionOff(bool off);
  void showDefaultBeneficiary(const QString &text, bool active);

 signals:
  // The user changed the rate, or it took the default back when left empty.
  void rateChanged(const QString &text);
  // The rate field was left empty: it takes the default back next.
  void rateLeftEmpty();
  void convertedCurrencyChanged(const QString &text);
  void conversionOffChanged(bool off);
  void conversionResetRequested();
  // The text or the box of the default beneficiary changed.
  void defaultBeneficiaryChanged(const QString &text, bool ticked);
  void defaultBeneficiaryTyped(const QString &text);
  // A printable key went into the default beneficiary.
  void defaultBeneficiaryKeyTyped();
  // The eraser emptied the default beneficiary.
  void defaultBeneficiaryErased();
  // The user ticked the box; text is the default beneficiary.
  void defaultBeneficiaryTicked(const QString &text);

 private:
  QGroupBox *defaultBeneficiaryGroup();
  bool rateKeyPressed(QKeyEvent *event);
  void rateKeyReleased();
  void emitDefaultBeneficiaryChanged();

  FieldEdit *m_rateEdit = nullptr;
  QLineEdit *m_convertedCurrencyEdit = nullptr;
  QCheckBox *m_conversionOffBox = nullptr;
  QPushButton *m_conversionResetButton = nullptr;
  FieldEdit *m_defaultBeneficiaryEdit = nullptr;  // up to 50 characters
  QToolButton *m_defaultBeneficiaryEraser = nullptr;
  QCheckBox *m_defaultBeneficiaryBox = nullptr;  // " Activer cette option"
};

// "Paramètres de contrôle 2": the measured lengths and the tag mode.
class Control2Page : public QWidget {
  Q_OBJECT
 public:
  explicit Control2Page(QWidget *parent = nullptr);

  // The words lines' and the beneficiary's measured lengths.
  void showLineLengths(const std::array<QString, 4> &texts);
  void showTagMode(TagMode mode);

 signals:
  void tagModeChosen(TagMode mode);

 private:
  std::array<QLabel *, 4> m_lengthLabels{};
  std::array<QRadioButton *, 3> m_tagModes{};  // in the order of TagMode 1 to 3
};

// "Configuration de fonte": the front-face fonts and the letter case of the words.
// The list of the installed fonts is made when the page first shows, or when
// it is first asked for: enumerating every font costs too much at start.
class FontPage : public QWidget {
  Q_OBJECT
 public:
  explicit FontPage(QWidget *parent = nullptr);

  void showCapitals(bool on);
  // The sizes in the order of FontRole.
  void showFonts(bool useDefault, const std::array<int, 4> &sizes);
  // The font the list shows. Given on fontListMade, it is not told as fontChosen.
  void showFontName(const QString &family, bool listVisible);
  void hideFontList();
  // Shows the list, focused and dropped down.
  void dropFontList();
  // The family chosen in the list, made now when it was not yet.
  QString chosenFontFamily();

 signals:
  // The font list was just made; it is not shown yet.
  void fontListMade();
  void fontChosen(const QString &family);
  void defaultFontClicked(bool checked);
  void sizeChanged(FontRole role, int size);
  void capitalsChanged(bool on);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  QFontComboBox *fontList();

  QCheckBox *m_defaultFontBox = nullptr;  // "Fonte par défaut"
  std::array<QSpinBox *, 4> m_sizes{};    // in the order of FontRole
  QCheckBox *m_capitalsBox = nullptr;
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
