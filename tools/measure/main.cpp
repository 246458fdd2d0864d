// Plays many matches of a game and prints whether it is winnable, losable, fair and of a good length, for the
// game as a whole and, where a game has several places (the cap race's maps), on each of them.
#include <fmt/format.h>

#include "App/Options.h"
#include "Engine/Core/Scenes.h"
#include "_Game/Games/6_Chapas/Ctrl_GameCapRace.h"
#include "_Game/Games/6_Chapas/Maps.h"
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

// How one match went, and on which of a game's variants it was played.
struct Outcome {
  std::string variant;
  MatchResult result;
};

// The map of the cap race; the other games have one place each.
std::string VariantOf(Juego game) {
  if (game != Juego::Chapas) return "";
  for (const auto& map : Scenes::Find<Chapas::Ctrl_GameCapRace>()->lMapas) {
    if (map && map->ActiveSelf()) return map->name;
  }
  return "";
}

// A game with several places plays the full number of matches on each of them, give or take chance.
int PlacesOf(Juego game) { return game == Juego::Chapas ? static_cast<int>(Chapas::Maps().size()) : 1; }

std::vector<Outcome> PlaySeries(Plan plan, Juego game, Lineup lineup, Character character) {
  std::vector<Outcome> outcomes;
  for (int seed = 1; seed <= plan.seeds * PlacesOf(game); ++seed) {
    plan.app.run.seed = seed;
    Harness app(plan.app);
    BeginMatch(app, game, lineup, character);
    std::string variant = VariantOf(game);
    const MatchResult result = FinishMatch(app);
    if (!result.Sound()) fmt::print("  seed {} did not end properly\n", seed);
    outcomes.push_back({std::move(variant), result});
  }
  return outcomes;
}

// Sums up the matches played on `variant`, or all of them if it is empty.
Series SumUp(const std::vector<Outcome>& outcomes, const std::string& variant) {
  Series series;
  std::vector<double> lengths;
  for (const auto& [played, result] : outcomes) {
    if (!variant.empty() && played != variant) continue;
    series.unsound += !result.Sound();
    series.player1Share += result.player1Wins;
    lengths.push_back(result.seconds);
  }
  std::ranges::sort(lengths);
  series.player1Share *= 100.0 / double(lengths.size());
  series.median = lengths[lengths.size() / 2];
  series.longest = lengths.back();
  return series;
}

std::vector<std::string> VariantsIn(const std::vector<Outcome>& outcomes) {
  std::vector<std::string> variants{""};
  for (const Outcome& outcome : outcomes) {
    if (!outcome.variant.empty() && !std::ranges::count(variants, outcome.variant)) variants.push_back(outcome.variant);
  }
  std::sort(variants.begin() + 1, variants.end());
  return variants.size() == 2 ? std::vector<std::string>{""} : variants;
}

bool Measure(const Plan& plan, Juego game) {
  bool allMet = true;
  for (const Row& row : kRows) {
    for (const Character character : {Character::Rook, Character::Fenn}) {
      const auto outcomes = PlaySeries(plan, game, row.lineup, character);
      for (const std::string& variant : VariantsIn(outcomes)) {
        const Series series = SumUp(outcomes, variant);
        const bool met = series.unsound == 0 && row.meetsGoal(series);
        fmt::print("{:<11} {:<13} {}  player 1 wins {:>3.0f} %  median {:>5.1f} s  longest {:>5.1f} s  {}{}\n",
                   NameOf(game), row.name, NameOf(character), series.player1Share, series.median, series.longest,
                   met ? "ok" : "MISSED", variant.empty() ? "" : "  on " + variant);
        std::fflush(stdout);
        allMet &= met;
      }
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
  command.add_option("--seeds", plan.seeds, "Matches to a row, and to each map of the cap race")
      ->check(CLI::PositiveNumber);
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
