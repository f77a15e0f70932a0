#pragma once

#include <QString>
#include <optional>

#include "base/UserMessage.h"

// Message boxes, questions, input boxes and passing notices, as the logic asks
// for them. The windows implement it with Qt; tests with a scripted fake.
enum class PromptButtons { Ok, YesNo, OkCancel, YesNoCancel };
enum class PromptAnswer { Ok, Yes, No, Cancel };

class Prompts {
 public:
  virtual ~Prompts() = default;

  // A modal box; returns the button chosen (the default when closed otherwise).
  virtual PromptAnswer message(const QString &title, const QString &text, PromptIcon icon,
                               PromptButtons buttons = PromptButtons::Ok,
                               PromptAnswer defaultAnswer = PromptAnswer::Ok) = 0;

  // A one-line input box; empty optional when cancelled.
  virtual std::optional<QString> input(const QString &title, const QString &label,
                                       const QString &initial) = 0;

  // A small topmost window without buttons, shown for a fixed time while
  // events keep being handled, then removed.
  virtual void notice(const QString &title, const QString &text, int milliseconds) = 0;

  // The usual confirmation: Yes and No, No by default, warning icon.
  bool confirm(const QString &title, const QString &text) {
    return message(title, text, PromptIcon::Warning, PromptButtons::YesNo, PromptAnswer::No) ==
           PromptAnswer::Yes;
  }
  void information(const QString &title, const QString &text) {
    message(title, text, PromptIcon::Information);
  }
  void error(const QString &title, const QString &text) { message(title, text, PromptIcon::Error); }
};
