#pragma once

#include <QDialog>
#include <functional>

class Clock;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Sounds;

// The confirmation asked once before a direct run: the printer in use, a
// reminder typed into its message box, the optional journal line of the
// whole series, and the two answers. Escape closes it as "Non".
class SeriesConfirmation : public QDialog {
  Q_OBJECT
 public:
  SeriesConfirmation(Sounds &sounds, std::function<bool()> muted, const Clock &clock,
                     QWidget *parent = nullptr);

  // Prepares the window as it shows: the printer label, the reminder typed anew.
  void prepare(const QString &printerLabel);
  QString journalLine() const;

  static QString reminderText();

 private:
  Sounds &m_sounds;
  std::function<bool()> m_muted;
  const Clock &m_clock;
  QPlainTextEdit *m_messageBox = nullptr;
  QLabel *m_printerLabel = nullptr;
  QLineEdit *m_journalLineEdit = nullptr;
  QPushButton *m_yesButton = nullptr;
  QPushButton *m_noButton = nullptr;
};
