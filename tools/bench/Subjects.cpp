#include "Subjects.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

#include "Engine/Core/Scenes.h"
#include "Engine/Host/MainLoop.h"
#include "Orvane/CrossPromo/CrossPromoStoreGameBox.h"
#include "_Game/Scripts/GameManager/GameManager.h"
#include "_Game/Scripts/GameManager/GamesInfo.h"
#include "drive/Match.h"
#include "drive/Navigation.h"
#include "drive/State.h"

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;

constexpr double kPacingSlack = 0.98;   // as in the game's loop
constexpr int kMarathonDrawEvery = 30;  // frames; enough to keep the caches of art and text in use
constexpr double kStorePatience = 600;  // virtual seconds, which go by far faster than the downloads

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

void Say(const Json& line) { std::cout << line.dump() << std::endl; }

Juego GameNamed(const std::string& name) {
  for (const GameInfo& info : Catalogue().gamesInfo) {
    if (name == NameOf(info.game)) return info.game;
  }
  throw DriveError(fmt::format("there is no game '{}'", name));
}

// The process's resident memory, in bytes.
double ResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) * 1024;
  }
  return 0;
}

// Times the frames that are drawn while the harness runs them back to back, and notes each change of scene: from
// the end of the last frame of the old scene to the first frame of the new one on the screen.
class LoadTimer {
 public:
  void Drawn(Window& window) {
    window.Draw();
    window.Present();
    const auto now = Clock::now();
    if (Scenes::ActiveName() != scene_) {
      if (!scene_.empty()) loads_.push_back({{"scene", Scenes::ActiveName()}, {"ms", Milliseconds(now - last_)}});
      scene_ = Scenes::ActiveName();
    }
    last_ = now;
  }

  const Json& Loads() const { return loads_; }

 private:
  std::string scene_;
  Clock::time_point last_ = Clock::now();
  Json loads_ = Json::array();
};

// The app as a player runs it: the wall clock's frames, each drawn, then a sleep until the next is due.
Json RunAtPace(Harness& app, double seconds) {
  Runtime& runtime = app.GetRuntime();
  Window& window = app.Display();
  const auto show = [&window] {
    window.Draw();
    window.Present();
  };
  const auto start = Clock::now();
  auto last = start;
  double longest = 0;
  int frames = 0, late = 0;
  while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
    const auto now = Clock::now();
    const double budget = 1000.0 / Application::TargetFrameRate();
    runtime.RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count(), show);
    const double took = Milliseconds(Clock::now() - now);
    longest = std::max(longest, took);
    late += took > budget;
    ++frames;
    std::this_thread::sleep_until(now + std::chrono::duration<double>(kPacingSlack * budget / 1000));
  }
  return {{"frames", frames},
          {"longestFrameMs", longest},
          {"lateFrames", late},
          {"frameRate", Application::TargetFrameRate()}};
}

// Every game of the catalogue in the store screen shows the picture that was downloaded for it.
bool StoreIconsShown() {
  const auto boxes = Scenes::FindAll<Orvane::CrossPromo::CrossPromoStoreGameBox>();
  return !boxes.empty() && std::ranges::all_of(boxes, [](const auto* box) {
    return box->m_gameIcon && box->m_gameIcon->sprite.Name().starts_with("http");
  });
}

HarnessOptions Drawn(LoadTimer& timer, const SubjectOptions& subject) {
  HarnessOptions options;
  options.run.remoteConfig = subject.remoteConfig;
  options.run.virtualClock = false;  // as in the game: sound is opened and work on other threads is not waited for
  options.draw = [&timer](Window& window) { timer.Drawn(window); };
  return options;
}

// The menu, or a match with a bot against the computer; then frames at the wall clock's pace.
int DrawnRun(const SubjectOptions& options) {
  LoadTimer timer;
  Harness app(Drawn(timer, options));
  if (options.role == "menu") {
    GoToMenu(app);
  } else if (options.role == "store") {
    GoToMenu(app);
    Tap(app, "MoreGames");
    if (!app.Until(StoreIconsShown, kStorePatience)) throw DriveError("the store's icons did not all come");
  } else {
    BeginMatch(app, GameNamed(options.game), Lineup::BotAgainstComputer, Character::Rook);
  }
  if (options.role == "background") {
    app.SetInBackground(true);
    Say({{"ready", true}});
    RunMainLoop(app.GetRuntime(), app.Display());  // it sleeps until an event, and the conductor ends it
    return EXIT_SUCCESS;
  }
  Say({{"ready", true}, {"scene", Scenes::ActiveName()}, {"loads", timer.Loads()}});
  Say(RunAtPace(app, options.seconds));
  return EXIT_SUCCESS;
}

// Bots on both sides, undrawn, as fast as the machine allows: virtual seconds of play for each wall second.
int Simulate(const SubjectOptions& options) {
  double virtualSeconds = 0, wallSeconds = 0;
  for (int seed = 1; seed <= options.seeds; ++seed) {
    Harness app({.run = {.seed = static_cast<std::uint64_t>(seed)}});
    BeginMatch(app, GameNamed(options.game), Lineup::BotAgainstBot, Character::Rook);
    const double begun = app.Elapsed();
    const auto start = Clock::now();
    app.Until([] { return Manager().gameEnd; }, kLongestMatchSeconds);
    wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    virtualSeconds += app.Elapsed() - begun;
  }
  Say({{"virtualSeconds", virtualSeconds}, {"wallSeconds", wallSeconds}});
  return EXIT_SUCCESS;
}

// Match after match, every game in turn, in one run of the app; after each round, back at the menu, the memory and
// the live objects.
int Marathon(const SubjectOptions& options) {
  int frame = 0;
  HarnessOptions harness;
  harness.draw = [&frame](Window& window) {
    if (++frame % kMarathonDrawEvery != 0) return;
    window.Draw();
    window.Present();
  };
  Harness app(harness);
  const auto& games = Catalogue().gamesInfo;
  for (int played = 0, round = 1; played < options.matches; ++round) {
    for (const GameInfo& info : games) {
      if (played == options.matches) break;
      ++played;
      BeginMatch(app, info.game, Lineup::BotAgainstBot, Character::Rook);
      if (!FinishMatch(app).Sound()) throw DriveError(fmt::format("a match of {} did not end well", NameOf(info.game)));
    }
    GoToMenu(app);
    // Measured with the menu on the screen: its first drawn frame brings its art and lets the last scene's go.
    frame = kMarathonDrawEvery - 1;
    app.RunFrame();
    Say({{"round", round},
         {"matches", played},
         {"residentBytes", ResidentBytes()},
         {"liveObjects", CountLiveObjects()}});
  }
  return EXIT_SUCCESS;
}

}  // namespace

int RunSubject(const SubjectOptions& options) {
  try {
    if (options.role == "simulate") return Simulate(options);
    if (options.role == "marathon") return Marathon(options);
    return DrawnRun(options);
  } catch (const DriveError& error) {
    Say({{"error", error.what()}});
    return EXIT_FAILURE;
  }
}
