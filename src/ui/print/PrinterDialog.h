#pragma once

#include <QDialog>

class PrinterSystem;
class Prompts;
class QListWidget;
class QListWidgetItem;
class Shell;
class Sounds;

// The printer choice window: the system's printers in a check list, exactly
// one line checked. A click on a line makes that printer the one of this run,
// remembered for the next runs; the system's default printer is not touched.
class PrinterDialog : public QDialog {
  Q_OBJECT
 public:
  struct Ports {
    const PrinterSystem *printers = nullptr;
    Prompts *prompts = nullptr;
    Sounds *sounds = nullptr;
    Shell *shell = nullptr;
  };
  // current: the printer in use; lastChecked: the line checked last, kept by
  // the caller across openings (-1 at first).
  PrinterDialog(const Ports &ports, const QString &current, int &lastChecked, QWidget *parent = nullptr);

  // The system's printer settings for the printer in use.
  void showPrinterDetails();
  void openPrinterSettings();
  void showHelp();

 signals:
  // A line was clicked: its printer and its position in the list.
  void printerChosen(const QString &name, int position);

 private:
  void applySingleCheck(QListWidgetItem *item);
  void choose(QListWidgetItem *item);

  Ports m_ports;
  QString m_current;
  int &m_lastChecked;
  QListWidget *m_list = nullptr;
  bool m_updating = false;
};
