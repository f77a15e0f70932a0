#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <deque>
#include <functional>
#include <list>

#include "base/Clock.h"
#include "base/Prompts.h"
#include "base/Shell.h"
#include "base/Sounds.h"

// Prompts that record what was shown and answer from a script.
class FakePrompts final : public Prompts {
 public:
  struct Shown {
    QString kind;  // "message", "input" or "notice"
    QString title;
    QString text;
    PromptIcon icon = PromptIcon::None;
    PromptButtons buttons = PromptButtons::Ok;
    PromptAnswer defaultAnswer = PromptAnswer::Ok;
    int milliseconds = 0;
  };

  std::deque<PromptAnswer> answers;           // next answers; the default answer when empty
  std::deque<std::optional<QString>> inputs;  // next input box results
  QList<Shown> shown;

  PromptAnswer message(const QString &title, const QString &text, PromptIcon icon, PromptButtons buttons,
                       PromptAnswer defaultAnswer) override;
  std::optional<QString> input(const QString &title, const QString &label, const QString &initial) override;
  void notice(const QString &title, const QString &text, int milliseconds) override;

  QStringList texts() const;
  QStringList titles() const;
};

// What operations told the user, in order, and the questions they put,
// answered from a script.
struct ToldMessages {
  struct Question {
    QString title;
    QString text;
  };
  QList<UserMessage> shown;
  QList<Question> questions;
  std::deque<bool> answers;  // next answers to questions; No when none is left

  // An empty message (nothing to tell) is not kept.
  void add(const UserMessage &message) {
    if (message != UserMessage{}) shown.append(message);
  }
  void add(const UserMessages &messages) {
    for (const UserMessage &message : messages) add(message);
  }
  // Keeps the messages of a result and hands its success on.
  bool keep(const ToldResult &result) {
    add(result.messages);
    return result.ok;
  }
  Confirm confirm();
  QStringList texts() const;
  QStringList titles() const;
  QList<Beep> beeps() const;
};

class FakeSounds final : public Sounds {
 public:
  QList<Sound> played;
  QList<Beep> beeps;
  int stops = 0;
  void play(Sound sound) override { played.append(sound); }
  void beep(Beep kind) override { beeps.append(kind); }
  void stop() override { ++stops; }
};

class FakeShell final : public Shell {
 public:
  QStringList opened;
  QStringList started;
  bool documentsOpen = true;  // false: no program of the desktop opens a document
  bool openDocument(const QString &path) override {
    opened.append(path);
    return documentsOpen;
  }
  bool openFolder(const QString &path) override {
    opened.append(path);
    return true;
  }
  bool startProgram(const QString &program, const QStringList &arguments) override {
    started.append(program + (arguments.isEmpty() ? QString() : u' ' + arguments.join(u' ')));
    return true;
  }
};

// A clock that stands still until a test moves it on; delays run only when
// advance() reaches them, in the order they fall due.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(QDateTime at) : m_at(std::move(at)) {}
  QDateTime now() const override { return m_at; }
  void set(const QDateTime &at) { m_at = at; }
  void runAfter(int milliseconds, const QObject *context, std::function<void()> task) const override;

  // Moves time on, running each delay that falls due meanwhile, those they
  // start included.
  void advance(int milliseconds);
  // The delays still to run whose context is alive.
  int pending() const;

 private:
  struct Delay {
    qint64 due;
    QPointer<const QObject> context;
    bool bound;  // false: no context, the task always runs
    std::function<void()> task;
    bool alive() const { return !bound || context; }
  };
  QDateTime m_at;
  qint64 m_elapsed = 0;
  mutable std::list<Delay> m_delays;  // in the order they fall due
};
