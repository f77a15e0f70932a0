#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "base/Clock.h"
#include "base/Folders.h"
#include "base/Prompts.h"
#include "base/Shell.h"
#include "base/Sounds.h"

class SoundPlayer;

// Message boxes and passing notices with Qt Widgets; a notice stays for its
// time as the clock counts it.
class QtPrompts final : public Prompts {
  Q_DECLARE_TR_FUNCTIONS(QtPrompts)

 public:
  explicit QtPrompts(const Clock &clock, QWidget *parent = nullptr) : m_clock(clock), m_parent(parent) {}
  void setParent(QWidget *parent) { m_parent = parent; }

  PromptAnswer message(const QString &title, const QString &text, PromptIcon icon, PromptButtons buttons,
                       PromptAnswer defaultAnswer) override;
  std::optional<QString> input(const QString &title, const QString &label, const QString &initial) override;
  void notice(const QString &title, const QString &text, int milliseconds) override;

 private:
  const Clock &m_clock;
  QPointer<QWidget> m_parent;
};

// The program's sounds. The sound module that plays them, and the multimedia
// libraries with it, are loaded at the first sound to play; without the
// module the program stays silent and goes on.
class QtSounds final : public Sounds {
 public:
  explicit QtSounds(Folders folders);
  ~QtSounds() override;
  void play(Sound sound) override;
  void beep(Beep kind) override;
  void stop() override;

  // Whether the sound module was loaded (at the first sound played).
  bool playerLoaded() const { return m_player != nullptr; }

 private:
  SoundPlayer *player();

  Folders m_folders;
  std::unique_ptr<SoundPlayer> m_player;
  bool m_loadTried = false;
};

// The desktop's "open" and program start.
class QtShell final : public Shell {
 public:
  bool openDocument(const QString &path) override;
  bool openFolder(const QString &path) override;
  bool startProgram(const QString &program, const QStringList &arguments) override;
};

// Waits the given time of the clock in a local event loop, so that events are
// handled meanwhile, as the passing notices do.
void waitHandlingEvents(const Clock &clock, int milliseconds);
