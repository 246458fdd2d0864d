/*
 * Sends command lines to a running app through RunCommand and checks the JSON that comes back. A
 * refused command has to give its reason, and a button under the pause window has to refuse the
 * tap. Random play has to be repeatable: one seed gives the same answers twice, and another seed
 * gives different ones.
 */
#include "Support/AppTest.h"
#include "drive/Commands.h"

namespace {

using DriveTest = AppTest;

TEST_F(DriveTest, ACommandThatCannotBeCarriedOutSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "unknown command"},
      {"wait", "usage: wait SECONDS"},
      {"wait soon", "not a number"},
      {"wait nan", "not a number"},
      {"key Enter 0", "none of Escape"},
      {"until colour red 1", "no key 'colour'"},
      {"until scene Nowhere 0.5", "not Nowhere"},
      {"tap Nothing", "nothing named"},
      {"bot 1 on", "no match"},
  };
  for (const auto& [line, reason] : cases) {
    const auto answer = RunCommand(App(), line);
    EXPECT_EQ(answer["ok"], false) << line;
    // A missing "error" reads as empty text, so an answer without a reason fails here instead of
    // throwing.
    EXPECT_THAT(answer.value("error", ""), testing::HasSubstr(reason));
  }
}

TEST_F(DriveTest, ACoveredButtonIsNotTapped) {
  Start(Juego::Sokatira);
  Pause();
  EXPECT_THAT(RunCommand(App(), "tap Pull").value("error", ""), testing::HasSubstr("covered"));
}

TEST(Monkey, BreaksNothingAndTheSameSeedGivesTheSameRun) {
  const auto run = [](std::uint64_t seed) {
    Harness app({.run = {.seed = seed}});
    std::vector<std::string> answers;
    for (int i = 0; i < 8; ++i) answers.push_back(RunCommand(app, "monkey 20").dump());
    EXPECT_EQ(RunCommand(app, "menu").value("scene", ""), "Menu");
    // The final list of objects is compared too, so runs that answered alike but ended in
    // different states still count as different.
    answers.push_back(RunCommand(app, "objects").dump());
    EXPECT_EQ(Log::ErrorCount(), 0);
    EXPECT_FALSE(Application::QuitRequested());
    return answers;
  };
  const auto first = run(1);
  EXPECT_EQ(run(1), first);
  EXPECT_NE(run(2), first);
}

}  // namespace
