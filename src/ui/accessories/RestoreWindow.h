#pragma once

#include <QDialog>

#include "base/Folders.h"

class Clock;
class Prompts;
class QLabel;
class QListWidget;
class QPushButton;
class Shell;
class BackupDropZone;

// The restore window: the backups of the user folder, a yellow zone that
// takes the one to restore (dragged from the list, double-clicked or chosen
// with a button), a read-only look at it, and its restore after a question.
// Rename and delete are in the list's context menu.
class RestoreWindow : public QDialog {
  Q_OBJECT
 public:
  // The lamp of the restored file blinks at the clock's pace.
  RestoreWindow(Folders folders, Prompts &prompts, Shell &shell, const Clock &clock,
                QWidget *parent = nullptr);

  // The backup put in place of the settings file; empty when none was.
  QString restoredBackup() const { return m_restored; }

  // Puts the backup selected in the list into the yellow zone.
  void chooseSelected();

 private:
  void buildIndicator(class QVBoxLayout *layout);
  void lightLamp(bool lit);
  void blink();
  void fillList();
  void zoneChanged();
  void showProperties();
  void showReadOnly();
  void validate();
  void renameSelected();
  void deleteSelected();
  void showHelp();
  QString selectedName() const;

  Folders m_folders;
  Prompts &m_prompts;
  Shell &m_shell;
  const Clock &m_clock;
  QListWidget *m_list = nullptr;
  BackupDropZone *m_zone = nullptr;
  QPushButton *m_properties = nullptr;
  QPushButton *m_reading = nullptr;
  QPushButton *m_validate = nullptr;
  QLabel *m_lamp = nullptr;
  QString m_restored;
};
