#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>

#include "formats/BankShortcuts.h"

class Prompts;
class QComboBox;
class QLabel;
class QPushButton;
class Sounds;

// "Setp raccourcis aux formats bancaires": gives one of the seven shortcut
// positions a picture and a format in three steps (the picture, the position,
// the format), then "Valider" copies the picture into the user folder, writes
// both keys to the settings file at once and shows the button on the toolbar.
// A click on the picture of a configured position offers to remove it.
class BankShortcutsDialog final : public QDialog {
  Q_OBJECT
 public:
  // Asks the user for a picture file; an empty result means cancelled.
  using ChoosePicture = std::function<QString(QWidget *parent, const QString &filter)>;

  struct Hooks {
    ChoosePicture choosePicture;  // a file dialog on the desktop folder when empty
    std::function<void(int position, const QImage &picture)> shortcutStored;  // toolbar button n shows
    std::function<void(int position)> shortcutRemoved;                        // toolbar button n hides
  };

  BankShortcutsDialog(QString settingsFile, QString userFolder, Prompts &prompts, Sounds &sounds, Hooks hooks,
                      QWidget *parent = nullptr);

  static QString helpText();
  // The picture files offered: bitmaps, PNG and JPEG.
  static QString pictureFilter();

  // First step, the link text: the picture, read and shown in the preview.
  void searchPicture();
  // "Valider": the three choices become shortcut n, or a French message says
  // why not and nothing is stored.
  void validateShortcut();
  // A click on picture cell n: removes a configured shortcut after a question.
  void pictureCellClicked(int position);
  void showHelp();

  QString sourcePath() const { return m_source; }

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  QLabel *pictureCell(int position) const { return m_cells[size_t(position - 1)]; }
  QWidget *buildPictureRow();
  QWidget *buildChoices();
  void loadPictureCells();
  void showInCell(int position, const QImage &picture);
  void updateValidateButton();
  bool copyIntoUserFolder(const QString &copy);
  bool writeSettings(const std::function<void(SettingsStore &)> &change);

  QString m_settingsFile;
  QString m_userFolder;
  Prompts &m_prompts;
  Sounds &m_sounds;
  Hooks m_hooks;
  QString m_source;
  QWidget *m_row = nullptr;
  std::array<QLabel *, BankShortcuts::Count> m_cells{};
  std::array<bool, BankShortcuts::Count> m_configured{};  // the cell shows a stored shortcut
  QLabel *m_searchLink = nullptr;
  QComboBox *m_positionList = nullptr;
  QComboBox *m_formatList = nullptr;
  QLabel *m_preview = nullptr;
  QPushButton *m_validateButton = nullptr;
  QPushButton *m_helpButton = nullptr;
};
