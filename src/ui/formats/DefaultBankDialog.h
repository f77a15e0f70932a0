#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class Sounds;

// The chooser of a first bank format ("Format d'impression de chèques..."):
// a help text and a button that opens the popup menu of formats; once a format
// is current it says so, then closes itself.
//
// The two checks run on timers of 500 ms and 5000 ms; checkChoice() and
// checkClosing() are what each tick does and can be called directly.
class DefaultBankDialog : public QDialog {
  Q_OBJECT
 public:
  struct Hooks {
    std::function<bool()> formatIsCurrent;     // a format, not the home entry, is current
    std::function<void()> openFormatMenu;      // the popup menu of formats at the mouse cursor
    std::function<void(bool)> setChooserOpen;  // true on creation, false on close
    std::function<void()> afterClose;          // the main window's focus to the amount field
  };

  static constexpr int ChoiceCheckInterval = 500;
  static constexpr int CloseCheckInterval = 5000;

  DefaultBankDialog(Hooks hooks, Sounds &sounds, QWidget *parent = nullptr);
  ~DefaultBankDialog() override;

  static QString helpText();

  // The button "Choisir votre format d'impression de chèques".
  void chooseFormat();
  // The 500 ms check: once a format is current, information beep, the button
  // gives way to "Votre choix de format de chèques est validé", and the 5000 ms
  // check takes over.
  void checkChoice();
  // The 5000 ms check: closes the window once a format is current.
  void checkClosing();

  bool choiceShown() const;  // the button has given way to the validation text
  bool choiceCheckRunning() const;
  bool closeCheckRunning() const;

  void done(int result) override;

 private:
  void showEvent(QShowEvent *event) override;
  void notifyClosed();

  Hooks m_hooks;
  Sounds &m_sounds;
  QPlainTextEdit *m_text = nullptr;
  QStackedWidget *m_choice = nullptr;
  QPushButton *m_button = nullptr;
  QLabel *m_validated = nullptr;
  QTimer *m_choiceCheck = nullptr;
  QTimer *m_closeCheck = nullptr;
  bool m_open = false;
};
