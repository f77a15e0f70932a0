/*
 * Turns an operation's messages into sounds and prompts. Each message beeps, plays its sound, then
 * shows a box, a notice or nothing. The two factories wrap the prompts in callables.
 */
#include "ui/platform/TellUser.h"

#include "base/Prompts.h"
#include "base/Sounds.h"

void tellUser(const UserMessage &message, Prompts &prompts, Sounds &sounds) {
  if (message.beep) sounds.beep(*message.beep);
  if (message.sound) sounds.play(*message.sound);
  switch (message.shown) {
    case UserMessage::Shown::Box:
      prompts.message(message.title, message.text, message.icon);
      break;
    case UserMessage::Shown::Notice:
      prompts.notice(message.title, message.text, message.noticeMilliseconds);
      break;
    case UserMessage::Shown::Nothing:
      break;
  }
}

void tellUser(const UserMessages &messages, Prompts &prompts, Sounds &sounds) {
  for (const UserMessage &message : messages) tellUser(message, prompts, sounds);
}

Confirm confirmThrough(Prompts &prompts) {
  // The callable keeps references, so the prompts (and, for askThrough, the sounds) must outlive
  // it.
  return
      [&prompts](const QString &title, const QString &question) { return prompts.confirm(title, question); };
}

AskText askThrough(Prompts &prompts, Sounds &sounds) {
  return [&prompts, &sounds](const UserMessage &question) {
    if (question.beep) sounds.beep(*question.beep);
    return prompts.input(question.title, question.text, QString());
  };
}
