// Plays many matches of a game and prints whether it is winnable, losable, fair and of a good length.
#include <fmt/format.h>

#include "App/Options.h"
#include "_Game/Scripts/GameManager/GamesInfo.h"
#include "drive/Match.h"

namespace {

struct Plan {
  HarnessOptions app;
  int seeds = 40;
};

struct Series {
  double player1Share = 0;  // per cent
  double median = 0, longest = 0;
  int unsound = 0;
};

struct Row {
  const char* name;
  Lineup lineup;
  bool (*meetsGoal)(const Series&);
};

constexpr Row kRows[] = {
    {"Solo, bot", Lineup::BotAgainstComputer, [](const Series& s) { return s.player1Share >= 60; }},
    {"Solo, nobody", Lineup::NobodyAgainstComputer, [](const Series& s) { return s.player1Share <= 20; }},
    {"Two bots", Lineup::BotAgainstBot,
     [](const Series& s) { return s.player1Share >= 25 && s.player1Share <= 75 && s.median >= 20 && s.median <= 150; }},
};

Series PlaySeries(Plan plan, Juego game, Lineup lineup, Character character) {
  Series series;
  std::vector<double> lengths;
  for (int seed = 1; seed <= plan.seeds; ++seed) {
    plan.app.run.seed = seed;
    Harness app(plan.app);
    BeginMatch(app, game, lineup, character);
    const MatchResult result = FinishMatch(app);
    if (!result.Sound()) fmt::print("  seed {} did not end properly\n", seed);
    series.unsound += !result.Sound();
    series.player1Share += result.player1Wins;
    lengths.push_back(result.seconds);
  }
  std::ranges::sort(lengths);
  return {100 * series.player1Share / plan.seeds, lengths[lengths.size() / 2], lengths.back(), series.unsound};
}

bool Measure(const Plan& plan, Juego game) {
  bool allMet = true;
  for (const Row& row : kRows) {
    for (const Character character : {Character::Rook, Character::Fenn}) {
      const Series series = PlaySeries(plan, game, row.lineup, character);
      const bool met = series.unsound == 0 && row.meetsGoal(series);
      fmt::print("{:<11} {:<13} {}  player 1 wins {:>3.0f} %  median {:>5.1f} s  longest {:>5.1f} s  {}\n",
                 NameOf(game), row.name, NameOf(character), series.player1Share, series.median, series.longest,
                 met ? "ok" : "MISSED");
      std::fflush(stdout);
      allMet &= met;
    }
  }
  return allMet;
}

}  // namespace

int main(int argc, char** argv) {
  Plan plan;
  WindowOptions window;
  std::vector<std::string> names;

  CLI::App command("Measures what a good game must meet; see docs/adding-a-game.md.", "measure");
  AddCommonOptions(command, plan.app.run, window);
  command.add_option("--seeds", plan.seeds, "Matches to a row")->check(CLI::PositiveNumber);
  command.add_option("--fps", plan.app.fps, "Frames to a virtual second")->check(CLI::Range(1, 1000));
  command.add_option("games", names, "All of them if not given")
      ->check(CLI::IsMember(std::vector<std::string>(kJuegoNames.begin(), kJuegoNames.end())));
  CLI11_PARSE(command, argc, argv);
  plan.app.size = window.size.value_or(plan.app.size);

  bool allMet = true;
  for (const GameInfo& info : Catalogue().gamesInfo) {
    if (names.empty() || std::ranges::count(names, NameOf(info.game))) allMet &= Measure(plan, info.game);
  }
  return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
