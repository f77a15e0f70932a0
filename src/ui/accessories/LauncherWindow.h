#pragma once

#include <QDialog>
#include <array>
#include <functional>

class Prompts;
class QLabel;
class QLineEdit;
class Sounds;

// The window that records the two programs or documents of the launch
// buttons: a path chosen with a file dialog and a name for each. The paths
// and names are written when the window closes; erasing a path deletes its
// key at once.
class LauncherWindow : public QDialog {
  Q_OBJECT
 public:
  // Chooses a file, starting from a path; empty when cancelled.
  using FileChooser = std::function<QString(QWidget *parent, const QString &start)>;

  LauncherWindow(QString settingsFile, Prompts &prompts, Sounds &sounds, bool muted,
                 QWidget *parent = nullptr);

  // Replaces the file dialog (tests).
  void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

  void choosePath(int number);
  void erasePath(int number);
  void eraseName(int number);

  void done(int result) override;

 signals:
  // A launcher's display name changed (empty: erased).
  void nameChanged(int number, const QString &name);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  struct Row {
    QLabel *path = nullptr;
    QLineEdit *name = nullptr;
  };
  void buildRow(class QVBoxLayout *layout, int number);
  void load();
  void writeOnClose();
  void showHelp();
  Row &row(int number) { return m_rows[static_cast<size_t>(number - 1)]; }

  QString m_settingsFile;
  Prompts &m_prompts;
  Sounds &m_sounds;
  bool m_muted;
  FileChooser m_chooseFile;
  std::array<Row, 2> m_rows{};
  bool m_written = false;
};
