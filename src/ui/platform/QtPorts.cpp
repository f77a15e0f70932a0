/*
 * Carries out the platform services with Qt. QtPrompts shows message boxes, text input and a timed
 * notice; QtSounds plays wave files through a sound module loaded on first need; QtShell hands
 * paths and programs to the desktop. Prompt icons, buttons and answers are mapped between the
 * program's enums and QMessageBox. notice and waitHandlingEvents block the caller for a set time
 * while events keep being processed.
 */
#include "ui/platform/QtPorts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "base/FileRead.h"
#include "base/ProgramModules.h"
#include "ui/platform/sound/SoundPlayer.h"
#include "ui/widgets/DrawnAccessible.h"

namespace {

// A regular file of the RIFF WAVE kind, told by its first twelve bytes; read
// through the guarded read, so that a pipe in its place never hangs a key.
bool isWaveFile(const QString &path) {
  // The read is capped at 8 MiB, and a file shorter than twelve bytes fails before the two tags
  // are compared.
  constexpr qint64 kSoundLimit = qint64(8) * 1024 * 1024;
  const FileRead read = readRegularFile(path, kSoundLimit);
  return read.ok() && read.bytes.size() >= 12 && read.bytes.startsWith("RIFF") &&
         read.bytes.mid(8, 4) == "WAVE";
}

QMessageBox::Icon toIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Information:
      return QMessageBox::Information;
    case PromptIcon::Warning:
      return QMessageBox::Warning;
    case PromptIcon::Error:
      return QMessageBox::Critical;
    case PromptIcon::Question:
      return QMessageBox::Question;
    case PromptIcon::None:
      break;
  }
  // PromptIcon::None, and any value outside the enum, shows no icon.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton toButton(PromptAnswer answer) {
  switch (answer) {
    case PromptAnswer::Ok:
      return QMessageBox::Ok;
    case PromptAnswer::Yes:
      return QMessageBox::Yes;
    case PromptAnswer::No:
      return QMessageBox::No;
    case PromptAnswer::Cancel:
      return QMessageBox::Cancel;
  }
  // Any value outside the enum falls back to Ok.
  return QMessageBox::Ok;
}

}  // namespace

PromptAnswer QtPrompts::message(const QString &title, const QString &text, PromptIcon icon,
                                PromptButtons buttons, PromptAnswer defaultAnswer) {
  QMessageBox box(toIcon(icon), title, text, QMessageBox::NoButton, m_parent);
  switch (buttons) {
    case PromptButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case PromptButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case PromptButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case PromptButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // The default is set only when the requested button is among those shown; for example, Cancel
  // with PromptButtons::YesNo leaves Qt's own choice.
  if (QAbstractButton *b = box.button(toButton(defaultAnswer)))
    box.setDefaultButton(qobject_cast<QPushButton *>(b));
  // Yes, No and Cancel get translated captions, while Ok keeps Qt's.
  if (box.button(QMessageBox::Yes)) box.button(QMessageBox::Yes)->setText(tr("&Oui"));
  if (box.button(QMessageBox::No)) box.button(QMessageBox::No)->setText(tr("&Non"));
  if (box.button(QMessageBox::Cancel)) box.button(QMessageBox::Cancel)->setText(tr("Annuler"));
  switch (box.exec()) {
    case QMessageBox::Yes:
      return PromptAnswer::Yes;
    case QMessageBox::No:
      return PromptAnswer::No;
    case QMessageBox::Cancel:
      return PromptAnswer::Cancel;
    case QMessageBox::Ok:
      return PromptAnswer::Ok;
    default:
      // Any other exec result returns the caller's default answer.
      return defaultAnswer;
  }
}

std::optional<QString> QtPrompts::input(const QString &title, const QString &label, const QString &initial) {
  bool ok = false;
  const QString text = QInputDialog::getText(m_parent, title, label, QLineEdit::Normal, initial, &ok);
  // Cancelling gives nullopt while an accepted empty field gives an empty string, so the two stay
  // distinct.
  if (!ok) return std::nullopt;
  return text;
}

void QtPrompts::notice(const QString &title, const QString &text, int milliseconds) {
  // The window lives on the stack, so it is destroyed, and thus closed, when the wait is over.
  QWidget window(nullptr,
                 Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  window.setWindowTitle(title);
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  // It never takes the focus: assistive technology reads it as an alert.
  speakAs(&window, [title, text] { return DrawnFacts{QAccessible::AlertMessage, title, text, text}; });
  auto *layout = new QVBoxLayout(&window);
  auto *label = new QLabel(text, &window);
  layout->addWidget(label);
  // The height is fixed at 110, and adjustSize then sizes the rest of the window around the label.
  window.setFixedHeight(110);
  window.adjustSize();
  if (m_parent && m_parent->isVisible()) {
    // The window is centred on the parent when the parent is visible; otherwise placement is left
    // to the window system.
    window.move(m_parent->geometry().center() - window.rect().center());
  }
  window.show();
  QAccessibleEvent alert(&window, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
  // Blocks here for the given time while events keep being handled, so the program stays
  // responsive.
  waitHandlingEvents(m_clock, milliseconds);
}

void waitHandlingEvents(const Clock &clock, int milliseconds) {
  // Zero or a negative time returns at once without running a loop.
  if (milliseconds <= 0) return;
  QEventLoop loop;
  // The loop is the callback's context, so the quit cannot reach a loop that is already gone.
  clock.runAfter(milliseconds, &loop, [&loop] { loop.quit(); });
  loop.exec();
}

QtSounds::QtSounds(Folders folders) : m_folders(std::move(folders)) {}

QtSounds::~QtSounds() = default;

// Sounds may still play when the program ends: the module stays loaded.
SoundPlayer *QtSounds::player() {
  // Loading is tried only once, so a missing module leaves play silent for the rest of the run.
  if (m_loadTried) return m_player.get();
  m_loadTried = true;
  if (const auto create = reinterpret_cast<CreateSoundPlayer *>(
          programModuleEntry(QStringLiteral(ONDREVO_SOUND_MODULE_FILE),
                             QStringLiteral(ONDREVO_SOUND_MODULE_FROM_PROGRAM), kCreateSoundPlayerSymbol))) {
    m_player.reset(create());
  }
  return m_player.get();
}

void QtSounds::play(Sound sound) {
  const QString path = m_folders.sound(soundFileName(sound));
  if (!isWaveFile(path)) return;  // missing or not a sound: silent
  if (SoundPlayer *p = player()) p->play(path);
}

// The kind of beep is ignored: every Beep plays the system's single beep.
void QtSounds::beep(Beep) {
  QApplication::beep();
}

void QtSounds::stop() {
  // stop never loads the module; with no player yet, nothing started here can be playing.
  if (m_player) m_player->stop();
}

bool QtShell::openDocument(const QString &path) {
  // openDocument and openFolder make the same call, and the desktop picks the handler from the
  // path.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtShell::openFolder(const QString &path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtShell::startProgram(const QString &program, const QStringList &arguments) {
  // The program is started detached, so the result says only whether it started, not how it ended.
  return QProcess::startDetached(program, arguments);
}
