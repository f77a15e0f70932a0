#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

#include "base/Folders.h"
#include "base/Prompts.h"
#include "base/Shell.h"
#include "base/Sounds.h"

class QSoundEffect;

// Message boxes and passing notices with Qt Widgets.
class QtPrompts final : public Prompts {
 public:
  explicit QtPrompts(QWidget *parent = nullptr) : m_parent(parent) {}
  void setParent(QWidget *parent) { m_parent = parent; }

  PromptAnswer message(const QString &title, const QString &text, PromptIcon icon, PromptButtons buttons,
                       PromptAnswer defaultAnswer) override;
  std::optional<QString> input(const QString &title, const QString &label, const QString &initial) override;
  void notice(const QString &title, const QString &text, int milliseconds) override;

 private:
  QPointer<QWidget> m_parent;
};

// The program's sounds through QSoundEffect, one preloaded effect per file.
class QtSounds final : public Sounds {
 public:
  explicit QtSounds(Folders folders) : m_folders(std::move(folders)) {}
  ~QtSounds() override;
  void play(Sound sound) override;
  void beep(Beep kind) override;
  void stop() override;

 private:
  Folders m_folders;
  QHash<int, QSoundEffect *> m_effects;
};

// The desktop's "open" and program start.
class QtShell final : public Shell {
 public:
  bool openDocument(const QString &path) override;
  bool openFolder(const QString &path) override;
  bool startProgram(const QString &program, const QStringList &arguments) override;
};

// Waits the given time in a local event loop, so that events are handled
// meanwhile, as the passing notices do.
void waitHandlingEvents(int milliseconds);
