#pragma once

#include <QFrame>
#include <functional>

class AppSettings;
class QBoxLayout;
class Prompts;
class Sounds;
class QLineEdit;
class QSpinBox;
class QToolButton;

// The top stub above the cheque face: its two text lines (not saved), its
// height in millimetres ("HauteurSouche") and its help button, with the two
// arrows that include and exclude the stub ("SoucheHaute").
//
// The panel shows itself only while the stub is included and the front face
// is on show. The arrows are children of the panel until the window moves them
// into a layout of its own, where they stay visible while the panel is hidden.
class StubPanel final : public QFrame {
  Q_OBJECT
 public:
  struct Hooks {
    // The stub was included or excluded, from an arrow or setStubIncluded.
    std::function<void(bool included)> stubChanged;
    QWidget *amountField = nullptr;       // Up from line 1, Enter from the height
    QWidget *beneficiaryField = nullptr;  // Down from line 2
  };

  StubPanel(AppSettings &settings, Prompts &prompts, Sounds &sounds, Hooks hooks, QWidget *parent = nullptr);

  bool stubIncluded() const { return m_included; }
  // Includes or excludes the stub: the setting, the arrows, the panel, and the
  // focus on line 1 when it comes in on the front face. Reports a change.
  void setStubIncluded(bool included);
  // Whether the front face (not the back) is on show.
  void setFrontShown(bool shown);

  QString line1() const;
  QString line2() const;
  // Empties the two lines (they are not saved).
  void clearLines();
  // Puts the two arrows at the start of band, outside the panel, where they
  // stay visible while it is hidden.
  void moveArrowsTo(QBoxLayout *band);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool lineKey(QLineEdit *line, QKeyEvent *event);
  bool heightKey(QKeyEvent *event);
  void showState();
  void showHelp();
  void focusNextAfter(QWidget *widget);

  AppSettings &m_settings;
  Prompts &m_prompts;
  Sounds &m_sounds;
  Hooks m_hooks;
  QLineEdit *m_stubLine1Edit = nullptr;
  QLineEdit *m_stubLine2Edit = nullptr;
  QSpinBox *m_stubHeightSpin = nullptr;
  QToolButton *m_stubHelpButton = nullptr;
  QToolButton *m_includeStubButton = nullptr;  // hint "Inclure la souche supérieure"
  QToolButton *m_excludeStubButton = nullptr;  // hint "Exclure la souche supérieure"
  bool m_included = false;
  bool m_frontShown = true;
};
