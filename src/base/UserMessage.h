#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The program's sounds (files of the install folder's "Wav" folder), the
// system's beeps and the kinds of box: what an operation asks the window or
// the command line to give the user, without playing or showing it itself.
enum class Sound { Son002, Son003, Son005, Son006, Son007, Son008, Son009, Son010 };
enum class Beep { Default, Information, Exclamation, Error, Question };
enum class PromptIcon { None, Information, Warning, Error, Question };

// One thing to tell the user: a beep or a sound first when there is one, then
// a box with an Ok button, a passing notice, or nothing more.
struct UserMessage {
  enum class Shown { Box, Notice, Nothing };
  Shown shown = Shown::Nothing;
  QString title;
  QString text;
  PromptIcon icon = PromptIcon::None;
  int noticeMilliseconds = 0;
  std::optional<Beep> beep;
  std::optional<Sound> sound;

  static UserMessage box(const QString &title, const QString &text, PromptIcon icon) {
    return {Shown::Box, title, text, icon, 0, {}, {}};
  }
  static UserMessage information(const QString &title, const QString &text) {
    return box(title, text, PromptIcon::Information);
  }
  static UserMessage error(const QString &title, const QString &text) {
    return box(title, text, PromptIcon::Error);
  }
  static UserMessage notice(const QString &title, const QString &text, int milliseconds) {
    return {Shown::Notice, title, text, PromptIcon::None, milliseconds, {}, {}};
  }
  static UserMessage cue(Beep kind) { return UserMessage{}.afterBeep(kind); }
  static UserMessage cue(Sound sound) {
    UserMessage m;
    m.sound = sound;
    return m;
  }
  // The same message with a beep before it.
  UserMessage afterBeep(Beep kind) const {
    UserMessage m = *this;
    m.beep = kind;
    return m;
  }
  // The beep only when the program's sounds are on (setting "Wav").
  UserMessage afterBeepUnlessMuted(Beep kind, bool muted) const { return muted ? *this : afterBeep(kind); }

  friend bool operator==(const UserMessage &, const UserMessage &) = default;
};
using UserMessages = std::vector<UserMessage>;

// A question put to the user through the caller, Yes and No with No by
// default and a warning icon: true for Yes.
using Confirm = std::function<bool(const QString &title, const QString &question)>;

// An input box put to the user through the caller, its beep first when it has
// one: the text typed, or nothing when cancelled.
using AskText = std::function<std::optional<QString>(const UserMessage &question)>;

// Whether an operation went through, and what to tell the user about it.
struct [[nodiscard]] ToldResult {
  bool ok = true;
  UserMessages messages;
};
