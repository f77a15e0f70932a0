#pragma once

#include <QDialog>
#include <functional>

class Clock;
class Prompts;
class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Sounds;

// The two answers of a print confirmation, "Oui, je désire imprimer" and
// "Non, je ne désire pas imprimer", side by side at the end of a layout.
struct PrintAnswers {
  QPushButton *yes;
  QPushButton *no;
};
PrintAnswers addPrintAnswers(QBoxLayout *layout, QWidget *parent);

// The pre-print panel, asked before a front-face print: a reminder typed in
// its message box, the printer in use, an optional line for the journal, the
// two answers and the box that stops the panel from showing. The box and the
// answers write "PanelShow" and "DirectAccept" of the settings file at once;
// Escape closes it without printing and without writing.
class PrePrintPanel : public QDialog {
  Q_OBJECT
 public:
  struct Ports {
    QString settingsFile;
    Prompts *prompts = nullptr;
    Sounds *sounds = nullptr;
    std::function<bool()> muted;
    const Clock *clock = nullptr;  // paces the reminder's typing
  };
  explicit PrePrintPanel(const Ports &ports, QWidget *parent = nullptr);

  // Shows the panel modally; true when the answer is "Oui".
  bool ask(const QString &printerLabel, const QColor &colour);
  // Prepares the panel as ask() shows it, without waiting for the answer.
  void prepare(const QString &printerLabel, const QColor &colour);
  // The optional line, kept from one print to the next.
  QString journalLine() const;

  static QString reminderText();

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void writeFlag(const QString &key, bool value);
  void answerNo();

  Ports m_ports;
  bool m_showingFlag = false;  // the box is set from the file, not by the user
  QPlainTextEdit *m_messageBox = nullptr;
  QLabel *m_printerLabel = nullptr;
  QLineEdit *m_journalLineEdit = nullptr;
  QPushButton *m_yesButton = nullptr;
  QPushButton *m_noButton = nullptr;
  QCheckBox *m_hideBox = nullptr;
};
