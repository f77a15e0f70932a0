#pragma once

#include <QImage>
#include <QObject>
#include <array>
#include <functional>
#include <memory>

#include "formats/BankShortcuts.h"
#include "formats/FormatId.h"
#include "ui/formats/BankShortcutsDialog.h"

class Prompts;
class QAction;
class QToolBar;
class QToolButton;
class QWidget;
class Sounds;

// A shortcut's picture read from a regular file: a null image and a French
// reason when the file is missing, refused or not a picture.
QImage readShortcutPicture(const QString &path, QString *reason);
// What a shortcut button shows of its picture: the top-left 25 × 25 pixels,
// cut and never scaled.
QImage shortcutGlyph(const QImage &picture);

// The seven bank shortcut buttons "btnRacBq1" … "btnRacBq7" of the main
// toolbar and the separator before them. At creation each configured position
// shows its button with its picture; the others stay hidden, and so does the
// separator while no button shows. A click selects the format stored for the
// position at that moment.
class BankShortcutBar final : public QObject {
  Q_OBJECT
 public:
  using SelectFormat = std::function<void(FormatId)>;

  static constexpr int GlyphSize = 25;

  // Adds the separator and the buttons to the end of toolBar (which owns them
  // and this object) and shows the configured ones.
  BankShortcutBar(QToolBar *toolBar, QString settingsFile, QString userFolder, SelectFormat selectFormat,
                  Prompts &prompts, Sounds &sounds);

  // The options-menu entry "Mémoriser sept raccourcis de formats bancaires".
  static QString configurationEntryText();
  // Opens the configuration window modally; what it validates or removes
  // shows on the toolbar at once.
  void openConfiguration(QWidget *parent);
  // The configuration window, tied to this bar, not yet shown.
  std::unique_ptr<BankShortcutsDialog> createConfiguration(QWidget *parent);
  // The picture file dialog of the configuration window (a file dialog on the
  // desktop folder when not set).
  void setPictureChooser(BankShortcutsDialog::ChoosePicture chooser) { m_chooser = std::move(chooser); }

  // A click on shortcut n: the format of its stored number, or nothing.
  void clickShortcut(int position);
  // Shows button n with the glyph of picture (its number when the picture is null).
  void showShortcut(int position, const QImage &picture);
  void hideShortcut(int position);
  // Whether the buttons answer clicks.
  void setShortcutsEnabled(bool enabled);

  QAction *separator() const { return m_separator; }
  bool isShortcutShown(int position) const;

 private:
  void loadShortcuts();
  void updateSeparator();
  QAction *action(int position) const { return m_actions[size_t(position - 1)]; }

  QString m_settingsFile;
  QString m_userFolder;
  SelectFormat m_selectFormat;
  Prompts &m_prompts;
  Sounds &m_sounds;
  BankShortcutsDialog::ChoosePicture m_chooser;
  QAction *m_separator = nullptr;
  std::array<QToolButton *, BankShortcuts::Count> m_buttons{};
  std::array<QAction *, BankShortcuts::Count> m_actions{};
};
