/*
 * Adds a separator and one tool button per shortcut position to the toolbar. Each button is hidden
 * through its toolbar action, and then the settings file decides which ones show. The
 * configuration dialog receives hooks that call showShortcut and hideShortcut, so the toolbar
 * follows what the dialog stores or removes. Each click reads the settings again to find its
 * format. Every visibility change ends in updateSeparator, which hides the separator while no
 * button shows.
 */
#include "ui/formats/BankShortcutBar.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

#include "qtdevice/PictureFile.h"
#include "settings/SettingsStore.h"

QImage readShortcutPicture(const QString &path, QString *reason) {
  PictureRead read = readPicture(path);
  *reason = read.reason;
  // The reason is copied out and the image moved out of the read result.
  return std::move(read.image);
}

QImage shortcutGlyph(const QImage &picture) {
  // min keeps smaller pictures whole: a 40 × 16 picture gives its left 25 × 16 pixels.
  return picture.copy(0, 0, std::min(picture.width(), BankShortcutBar::GlyphSize),
                      std::min(picture.height(), BankShortcutBar::GlyphSize));
}

BankShortcutBar::BankShortcutBar(QToolBar *toolBar, QString settingsFile, QString userFolder,
                                 SelectFormat selectFormat, Prompts &prompts, Sounds &sounds)
    : QObject(toolBar),
      m_settingsFile(std::move(settingsFile)),
      m_userFolder(std::move(userFolder)),
      m_selectFormat(std::move(selectFormat)),
      m_prompts(prompts),
      m_sounds(sounds) {
  m_separator = toolBar->addSeparator();
  for (int position = BankShortcuts::FirstPosition; position <= BankShortcuts::LastPosition; ++position) {
    auto *button = new QToolButton(toolBar);
    button->setObjectName(QStringLiteral("btnRacBq") + QString::number(position));
    button->setToolTip(tr("Raccourci suivant votre format choisi"));
    button->setAccessibleName(tr("Raccourci de format %1").arg(position));
    button->setAutoRaise(true);
    button->setMinimumSize(32, 22);
    button->setIconSize(QSize(GlyphSize, GlyphSize));
    connect(button, &QToolButton::clicked, this, [this, position] { clickShortcut(position); });
    // Position 1 maps to index 0 of both arrays.
    m_buttons[size_t(position - 1)] = button;
    // A widget on a toolbar shows and hides through its action.
    m_actions[size_t(position - 1)] = toolBar->addWidget(button);
    m_actions[size_t(position - 1)]->setVisible(false);
  }
  loadShortcuts();
}

QString BankShortcutBar::configurationEntryText() {
  return tr("Mémoriser sept raccourcis de formats bancaires");
}

// A stored picture that cannot be read leaves its button usable, showing its number.
void BankShortcutBar::loadShortcuts() {
  const BankShortcuts::Pictures pictures = BankShortcuts::readPictures(SettingsStore(m_settingsFile));
  for (int position = BankShortcuts::FirstPosition; position <= BankShortcuts::LastPosition; ++position) {
    const std::optional<QString> &path = pictures[size_t(position - 1)];
    if (!path) continue;
    QString reason;
    // The reason is dropped here; a null image makes the button show its number instead.
    showShortcut(position, readShortcutPicture(*path, &reason));
  }
  updateSeparator();
}

void BankShortcutBar::openConfiguration(QWidget *parent) {
  // The dialog is destroyed when exec returns, since the unique_ptr is a temporary.
  createConfiguration(parent)->exec();
}

std::unique_ptr<BankShortcutsDialog> BankShortcutBar::createConfiguration(QWidget *parent) {
  BankShortcutsDialog::Hooks hooks;
  // An unset chooser reaches the dialog empty, and the dialog then falls back to its own file
  // dialog.
  hooks.choosePicture = m_chooser;
  hooks.shortcutStored = [this](int position, const QImage &picture) { showShortcut(position, picture); };
  hooks.shortcutRemoved = [this](int position) { hideShortcut(position); };
  return std::make_unique<BankShortcutsDialog>(m_settingsFile, m_userFolder, m_prompts, m_sounds,
                                               std::move(hooks), parent);
}

void BankShortcutBar::clickShortcut(int position) {
  // Reading the settings at click time means a stored change applies without reloading the bar.
  const std::optional<FormatId> format =
      BankShortcuts::clickedFormat(SettingsStore(m_settingsFile), position);
  // Nothing is selected when the position has no stored format or no callback was given.
  if (format && m_selectFormat) m_selectFormat(*format);
}

void BankShortcutBar::showShortcut(int position, const QImage &picture) {
  QToolButton *shortcut = m_buttons[size_t(position - 1)];
  if (picture.isNull()) {
    shortcut->setIcon({});
    shortcut->setText(QString::number(position));
  } else {
    shortcut->setText({});
    shortcut->setIcon(QIcon(QPixmap::fromImage(shortcutGlyph(picture))));
  }
  action(position)->setVisible(true);
  updateSeparator();
}

void BankShortcutBar::hideShortcut(int position) {
  action(position)->setVisible(false);
  updateSeparator();
}

void BankShortcutBar::setShortcutsEnabled(bool enabled) {
  for (QToolButton *shortcut : m_buttons) shortcut->setEnabled(enabled);
}

bool BankShortcutBar::isShortcutShown(int position) const {
  return action(position)->isVisible();
}

void BankShortcutBar::updateSeparator() {
  bool any = false;
  // Any single visible shortcut is enough to show the separator.
  for (const QAction *shortcut : m_actions) any = any || shortcut->isVisible();
  m_separator->setVisible(any);
}
