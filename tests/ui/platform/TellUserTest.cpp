/*
 * Tests the helpers that turn user messages into prompts and sounds. Fakes record every box, beep
 * and sound asked for, covering a list of messages, a yes-or-no confirmation and an input box.
 */
#include <gtest/gtest.h>

#include "support/Fakes.h"
#include "ui/platform/TellUser.h"

namespace {

// Each message gives its beep or sound first, then its box or notice.
TEST(TellUser, GivesEachMessageAsTheUserSeesIt) {
  FakePrompts prompts;
  FakeSounds sounds;
  // There are four messages: an error box, a notice preceded by an information beep, a sound cue
  // and an empty message. Only the first two reach the prompts, and the empty one adds nothing to
  // either fake.
  tellUser(UserMessages{UserMessage::error(QStringLiteral("T1"), QStringLiteral("erreur")),
                        UserMessage::notice(QStringLiteral("T2"), QStringLiteral("passe"), 4010)
                            .afterBeep(Beep::Information),
                        UserMessage::cue(Sound::Son005), UserMessage{}},
           prompts, sounds);
  ASSERT_EQ(prompts.shown.size(), 2);
  EXPECT_EQ(prompts.shown[0].kind, QStringLiteral("message"));
  EXPECT_EQ(prompts.shown[0].title, QStringLiteral("T1"));
  EXPECT_EQ(prompts.shown[0].text, QStringLiteral("erreur"));
  EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Error);
  EXPECT_EQ(prompts.shown[0].buttons, PromptButtons::Ok);
  EXPECT_EQ(prompts.shown[1].kind, QStringLiteral("notice"));
  EXPECT_EQ(prompts.shown[1].milliseconds, 4010);
  EXPECT_EQ(sounds.beeps, QList<Beep>{Beep::Information});
  EXPECT_EQ(sounds.played, QList<Sound>{Sound::Son005});
}

// A confirmation is Yes and No, No by default, with the warning icon.
TEST(TellUser, ConfirmationsAskYesOrNoWithNoByDefault) {
  FakePrompts prompts;
  const Confirm confirm = confirmThrough(prompts);
  // Only one answer is queued for two questions, so the second confirmation finds none.
  prompts.answers = {PromptAnswer::Yes};
  EXPECT_TRUE(confirm(QStringLiteral("Titre"), QStringLiteral("Question ?")));
  EXPECT_FALSE(confirm(QStringLiteral("Titre"), QStringLiteral("Question ?")));  // closed: the default
  ASSERT_EQ(prompts.shown.size(), 2);
  EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Titre"));
  EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Question ?"));
  EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Warning);
  EXPECT_EQ(prompts.shown[0].buttons, PromptButtons::YesNo);
  EXPECT_EQ(prompts.shown[0].defaultAnswer, PromptAnswer::No);
}

TEST(TellUser, AnInputBoxBeepsOnlyWhenItsQuestionDoes) {
  FakePrompts prompts;
  FakeSounds sounds;
  const AskText ask = askThrough(prompts, sounds);
  // The second input is nullopt, so the second ask returns nullopt.
  prompts.inputs = {QStringLiteral("accord"), std::nullopt};
  const UserMessage question = UserMessage::box(QStringLiteral("T"), QStringLiteral("Q"), PromptIcon::None);
  EXPECT_EQ(ask(question.afterBeep(Beep::Information)), QStringLiteral("accord"));
  EXPECT_EQ(ask(question), std::nullopt);
  // Only the question given afterBeep beeps; the plain one adds none, so one beep is recorded for
  // two boxes.
  EXPECT_EQ(sounds.beeps, QList<Beep>{Beep::Information});
  ASSERT_EQ(prompts.shown.size(), 2);
  EXPECT_EQ(prompts.shown[0].kind, QStringLiteral("input"));
  EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Q"));
}

}  // namespace
