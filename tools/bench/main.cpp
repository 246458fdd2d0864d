// Measures the app against its goals of speed and size, beside a bare window drawn at the same frame rate in the
// same run, and prints a table. See docs/benchmark.md.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <thread>

#include "App/Options.h"
#include "Engine/Host/Window.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/TempFolder.h"
#include "Process.h"
#include "Subjects.h"
#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr double kMiB = 1024 * 1024;
constexpr double kPatience = 300;      // seconds for a subject to get where it is going
constexpr glm::ivec2 kSize{540, 960};  // of every window
constexpr const char* kBundledConfig = "config/remote.json";

// The goals.
constexpr double kLaunchRatio = 1.5, kMemoryAbove = 60 * kMiB, kCpuRatio = 5, kSimulationSpeed = 200;
// The background share is a fraction of one processor: 0.001 is printed as 0.1 %.
constexpr double kLoadMs = 150, kBackgroundShare = 0.001, kMarathonDrift = 2 * kMiB, kInstalledBytes = 15 * kMiB;

// How long and how often to measure. These defaults are the full run; --quick replaces the whole
// plan.
struct Plan {
  int launches = 7;
  double settle = 2, window = 5;  // seconds before sampling a drawn run, and between its two samples
  int seeds = 3;
  int matches = 200;
};

// Raised by Verdict alone; Conduct turns it into the closing line and the exit status.
int failures = 0;

// Counts as well as words the result, so it must be called once for each goal judged, and not at
// all for a row without a goal.
const char* Verdict(bool met) {
  failures += !met;
  return met ? "ok" : "MISSED";
}

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// Takes a copy to sort. The list must not be empty. An odd count gives the true middle, the fourth
// of 7; an even one gives the upper of the two middle values, the third of 4.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Turns a subject's line into JSON, or into an exception if no line came, if the subject reported
// an error, or if the text does not parse. Each of these reaches the catch in main and ends the
// benchmark.
Json Parse(const std::optional<std::string>& line, std::string_view what) {
  if (!line) throw std::runtime_error(fmt::format("{} said nothing in time", what));
  Json json = Json::parse(*line);
  if (json.contains("error")) throw std::runtime_error(fmt::format("{}: {}", what, json["error"].get<std::string>()));
  return json;
}

// The command line that runs this same program as a subject. It draws for a second longer than the
// settling and the window together, 2 + 5 + 1 = 8 s by default, so that it is still running when
// the second sample is taken.
std::vector<std::string> Subject(const std::string& role, const std::string& game, const Plan& plan,
                                 const std::string& remoteConfig = "") {
  std::vector<std::string> arguments{BesideMe("bench"), "--subject", role, "--seconds",
                                     fmt::format("{}", plan.settle + plan.window + 1)};
  // Options without a value are left out, so the defaults in SubjectOptions hold.
  if (!game.empty()) arguments.insert(arguments.end(), {"--game", game});
  if (!remoteConfig.empty()) arguments.insert(arguments.end(), {"--remote-config", remoteConfig});
  return arguments;
}

std::vector<std::string> Game(const fs::path& dataDir) {
  return {BesideMe("rook-and-fenn"), "--size", fmt::format("{}x{}", kSize.x, kSize.y), "--data-dir", dataDir.string()};
}

std::vector<std::string> Bare() { return {BesideMe("bare-window"), fmt::format("{}x{}", kSize.x, kSize.y)}; }

// Exec to the first frame on the screen, in seconds.
double Launch(const std::vector<std::string>& arguments) {
  // The child is killed as this function returns, since nothing after its first frame matters
  // here.
  Child child({.arguments = arguments, .probe = true});
  const auto frame = child.FirstFrame(kPatience);
  if (!frame) throw std::runtime_error(arguments.front() + " showed no frame");
  // Both times come from the monotonic clock, so a time taken in the child can be set against one
  // taken here.
  return Seconds(*frame - child.Started());
}

// What a drawn run costs once it has settled.
struct Drawn {
  double residentBytes = 0, cpuShare = 0;  // of one processor
  double rasterShare = 0;                  // of that, the software renderer's, which stands in for a GPU
  // Kept whole, because the background run works out its own figures from them.
  Sample first, last;
  // The subject's first line, and its second, which Measure leaves to the caller to read.
  Json ready, report;
};

// Samples the child twice, a window apart, and keeps the difference. The bare window prints
// nothing, so it is measured with `announces` false and the caller waits for its first frame
// instead.
Drawn Measure(Child& child, const Plan& plan, bool announces = true) {
  Drawn drawn;
  if (announces) drawn.ready = Parse(child.ReadLine(kPatience), "the subject");
  // Leaves the work of starting up out of the first sample.
  std::this_thread::sleep_for(std::chrono::duration<double>(plan.settle));
  drawn.first = SampleOf(child.Pid());
  std::this_thread::sleep_for(std::chrono::duration<double>(plan.window));
  drawn.last = SampleOf(child.Pid());
  drawn.residentBytes = std::max(drawn.first.residentBytes, drawn.last.residentBytes);
  // Processor time over wall time: 0.5 s used in a window of 5 s is 0.1. Several busy threads can
  // bring it above 1.
  drawn.cpuShare = (drawn.last.cpuSeconds - drawn.first.cpuSeconds) / Seconds(drawn.last.at - drawn.first.at);
  drawn.rasterShare = (drawn.last.rasterSeconds - drawn.first.rasterSeconds) / Seconds(drawn.last.at - drawn.first.at);
  return drawn;
}

void PrintLaunch(const Plan& plan, TempFolder& temp) {
  std::vector<double> bare, game;
  // The two programs take turns, so a machine that slows down midway slows both sets of launches.
  for (int run = 0; run < plan.launches; ++run) {
    bare.push_back(Launch(Bare()));
    // Each launch has a data folder of its own, so none finds what an earlier one saved.
    game.push_back(Launch(Game(temp.Path() / fmt::format("launch{}", run))));
  }
  const double ratio = Median(game) / Median(bare);
  fmt::print("{:<34} {:>9.0f} ms {:>9.0f} ms {:>8.2f}x   at most {}x          {}\n", "launch to first frame (median)",
             Median(bare) * 1000, Median(game) * 1000, ratio, kLaunchRatio, Verdict(ratio <= kLaunchRatio));
}

struct Loads {
  std::map<std::string, double> longest;  // by scene
  double longestFrameMs = 0;
  int lateFrames = 0, frames = 0;
  std::string worstFrameIn;
};

// Folds one drawn run into the totals: the longest load for each scene, the worst frame and the
// count of late ones.
void Note(Loads& loads, const std::string& game, const Drawn& drawn) {
  for (const Json& load : drawn.ready["loads"]) {
    // A scene seen for the first time is entered as 0, so the maximum needs no special case.
    double& longest = loads.longest[load["scene"].get<std::string>()];
    longest = std::max(longest, load["ms"].get<double>());
  }
  if (game == "menu") return;  // no play runs there
  const double frame = drawn.report.value("longestFrameMs", 0.0);
  if (frame > loads.longestFrameMs) loads.longestFrameMs = frame, loads.worstFrameIn = game;
  loads.lateFrames += drawn.report.value("lateFrames", 0);
  loads.frames += drawn.report.value("frames", 0);
}

// The bare window is measured again just before each subject, as the machine's own pace drifts over minutes.
Drawn MeasureBare(const Plan& plan, std::vector<std::string> environment = {}) {
  Child bareChild({.arguments = Bare(), .environment = std::move(environment), .probe = true});
  // The first frame stands in for the "ready" line; the settling time starts after it.
  if (!bareChild.FirstFrame(kPatience)) throw std::runtime_error("the bare window showed no frame");
  return Measure(bareChild, plan, false);
}

// The bare window leaves the software rasteriser a thread for every core, and the game does not: the same bare
// window given the game's threads shows what the matches cost beside it like for like.
void PrintLikeForLike(const Plan& plan, const std::vector<double>& matches) {
  // The least and the most of an empty list are not defined.
  if (matches.empty()) return;
  const int threads = RasteriserThreads(kSize);
  // The variable reaches only this child; the other bare windows keep the rasteriser's default.
  const Drawn bare = MeasureBare(plan, {fmt::format("LP_NUM_THREADS={}", threads)});
  const auto [least, most] = std::ranges::minmax(matches);
  fmt::print("{:<34} {:>9.1f} %   the matches {:.2f} to {:.2f}x it            (no goal)\n",
             fmt::format("CPU, bare window with {} threads", threads), bare.cpuShare * 100, least / bare.cpuShare,
             most / bare.cpuShare);
}

// Prints the memory and CPU rows for the menu, the store and each game, and gathers the loads and
// late frames for PrintLoads. Each subject is closed at the end of its block or turn, so it does
// not run beside the next measurement.
Loads PrintDrawn(const Plan& plan) {
  std::vector<double> matches;  // their CPU
  // Shared with `row`, which compares against whatever was measured last; it must be set anew
  // before each row.
  Drawn bare;
  // Memory is judged in each row. CPU is judged only for matches; elsewhere the goal and the
  // verdict stay blank and Verdict is not called.
  const auto row = [&](const std::string& what, const Drawn& drawn, bool judgeCpu) {
    const double above = drawn.residentBytes - bare.residentBytes;
    fmt::print("{:<34} {:>9.1f} MiB{:>9.1f} MiB{:>+8.1f}     at most +{:.0f} MiB     {}\n", "resident memory, " + what,
               bare.residentBytes / kMiB, drawn.residentBytes / kMiB, above / kMiB, kMemoryAbove / kMiB,
               Verdict(above <= kMemoryAbove));
    const double ratio = drawn.cpuShare / bare.cpuShare;
    fmt::print("{:<34} {:>9.1f} %  {:>9.1f} %  {:>8.2f}x   {:<20} {:<6}  rasteriser {:.0f} % and {:.0f} %\n",
               "CPU while drawn, " + what, bare.cpuShare * 100, drawn.cpuShare * 100, ratio,
               judgeCpu ? fmt::format("at most {}x", kCpuRatio) : "", judgeCpu ? Verdict(ratio <= kCpuRatio) : "",
               bare.rasterShare * 100, drawn.rasterShare * 100);
  };

  Loads loads;
  {
    bare = MeasureBare(plan);
    Child menu({.arguments = Subject("menu", "", plan), .probe = true});
    Drawn drawn = Measure(menu, plan);
    // Comes when the subject has drawn for its full time, about a second after the last sample.
    drawn.report = Parse(menu.ReadLine(kPatience), "the menu");
    row("menu", drawn, false);
    Note(loads, "menu", drawn);
  }
  {
    // In a process of its own, so that the server's memory is not the game's.
    Child server({.arguments = {BesideMe("catalogue-server"), "large", (Assets::Folder() / kBundledConfig).string()}});
    // The server's first line is the address that the store subject is given. Declared before the
    // store, the server is also closed after it.
    const auto address = server.ReadLine(kPatience);
    if (!address) throw std::runtime_error("the catalogue's server gave no address");
    // Measured with the server already running, so that the store and its yardstick share the
    // machine with it alike.
    bare = MeasureBare(plan);
    Child store({.arguments = Subject("store", "", plan, *address), .probe = true});
    // The subject says it is ready only once each icon in the store shows its downloaded picture,
    // so the downloads are over before the sampling.
    Drawn drawn = Measure(store, plan);
    drawn.report = Parse(store.ReadLine(kPatience), "the store");
    // Not passed to Note: the store's loads and frames stay out of the summary.
    row("store, 20 icons", drawn, false);  // of 2048 pixels a side
  }
  for (const GameInfo& info : Catalogue().gamesInfo) {
    bare = MeasureBare(plan);
    Child match({.arguments = Subject("match", NameOf(info.game), plan), .probe = true});
    Drawn drawn = Measure(match, plan);
    drawn.report = Parse(match.ReadLine(kPatience), NameOf(info.game));
    row(NameOf(info.game), drawn, true);
    Note(loads, NameOf(info.game), drawn);
    matches.push_back(drawn.cpuShare);
  }
  PrintLikeForLike(plan, matches);
  return loads;
}

void PrintLoads(const Loads& loads) {
  fmt::print("\nloading a scene (longest, to its first frame on the screen)\n");
  // The map is ordered, so scenes are listed by name, each judged by its longest load.
  for (const auto& [scene, ms] : loads.longest) {
    fmt::print("  {:<32} {:>9.0f} ms{:>34}within {:.0f} ms        {}\n", scene, ms, "", kLoadMs,
               Verdict(ms <= kLoadMs));
  }
  fmt::print("  {:<32} {:>9.1f} ms in {:<10} {:>5} of {:>5} late   none late            {}\n",
             "longest frame once play runs", loads.longestFrameMs, loads.worstFrameIn, loads.lateFrames, loads.frames,
             Verdict(loads.lateFrames == 0));
}

void PrintBackground(const Plan& plan) {
  const std::string game = NameOf(Catalogue().gamesInfo.front().game);
  Child child({.arguments = Subject("background", game, plan), .probe = true});
  // This subject prints no report: after "ready" it sits in the main loop until the child is
  // killed on return.
  const Drawn drawn = Measure(child, plan);
  const double seconds = Seconds(drawn.last.at - drawn.first.at);
  // Uses the scheduler's nanoseconds, not the ticks of cpuSeconds. The goal allows 0.001 of 5 s,
  // which is 5 ms, while one tick at the usual 100 a second is already 10 ms.
  const double share = (drawn.last.runSeconds - drawn.first.runSeconds) / seconds;
  const long wakeups = drawn.last.wakeups - drawn.first.wakeups;
  fmt::print("\n{:<34} {:>9.3f} %, {} wakeups in {:.0f} s of a match of {}   under {} %   {}\n",
             "CPU in the background", share * 100, wakeups, seconds, game, kBackgroundShare * 100,
             Verdict(share < kBackgroundShare));
}

void PrintSimulation(const Plan& plan) {
  fmt::print("\neach game simulated without drawing, bots on both sides, {} seeds\n", plan.seeds);
  for (const GameInfo& info : Catalogue().gamesInfo) {
    std::vector<std::string> arguments{
        BesideMe("bench"), "--subject", "simulate", "--game", NameOf(info.game), "--seeds", std::to_string(plan.seeds)};
    Child child({.arguments = arguments});
    // One line covers all the seeds, so the patience grows with their number.
    const Json result = Parse(child.ReadLine(kPatience * plan.seeds), NameOf(info.game));
    // Play time over wall time, summed over the seeds: 600 s of play in 2 s is 300x, which meets a
    // goal of 200x.
    const double speed = result["virtualSeconds"].get<double>() / result["wallSeconds"].get<double>();
    fmt::print("  {:<32} {:>8.0f}x real time ({:.0f} s of play in {:.2f} s)   at least {:.0f}x   {}\n",
               NameOf(info.game), speed, result["virtualSeconds"].get<double>(), result["wallSeconds"].get<double>(),
               kSimulationSpeed, Verdict(speed >= kSimulationSpeed));
  }
}

void PrintMarathon(const Plan& plan) {
  fmt::print("\n{} matches in a row, two bots, in one run (at the menu after each round)\n", plan.matches);
  std::vector<std::string> arguments{BesideMe("bench"), "--subject", "marathon", "--matches",
                                     std::to_string(plan.matches)};
  Child child({.arguments = arguments, .probe = true});
  std::vector<Json> rounds;
  // Ends when the subject closes its output or stays silent for the whole patience. An error line
  // makes Parse throw instead.
  while (const auto line = child.ReadLine(kPatience)) {
    rounds.push_back(Parse(line, "the matches"));
    const Json& round = rounds.back();
    fmt::print("  round {:>2}, {:>3} matches   {:>7.1f} MiB   {:>5} live objects\n", round["round"].get<int>(),
               round["matches"].get<int>(), round["residentBytes"].get<double>() / kMiB,
               round["liveObjects"].get<int>());
  }
  // Waits without killing, so the status is the subject's own. Two rounds are the least that leave
  // something once the first is set aside.
  if (child.Wait() != 0 || rounds.size() < 2) throw std::runtime_error("the matches in a row did not finish");
  // Single rounds wander by a few MiB as the allocator keeps or returns memory, so halves are compared.
  const auto meanOf = [](std::span<const Json> some) {
    double sum = 0;
    for (const Json& round : some) sum += round["residentBytes"].get<double>();
    return sum / static_cast<double>(some.size());
  };
  // What is loaded once in the first pass through the games is not growth, so round 1 is left out
  // of the memory figure.
  const std::span<const Json> afterFirst = std::span(rounds).subspan(1);
  // Rounded up, so an odd number shares its middle round: 9 rounds give the first 5 and the last
  // 5. A single round is compared with itself and gives a drift of 0.
  const std::size_t half = (afterFirst.size() + 1) / 2;
  const double drift = meanOf(afterFirst.last(half)) - meanOf(afterFirst.first(half));
  bool objectsLevel = true;
  // Object counts must match exactly, and here round 1 is compared too, against round 2.
  for (const Json& round : rounds) objectsLevel &= round["liveObjects"] == rounds[1]["liveObjects"];
  fmt::print(
      "  {:<32} {:>+9.1f} MiB from the first to the last half of rounds 2 on, live objects {}   at most +{:.0f} MiB, "
      "level   {}\n",
      "memory after the first round", drift / kMiB, objectsLevel ? "level" : "NOT level", kMarathonDrift / kMiB,
      Verdict(drift <= kMarathonDrift && objectsLevel));
}

// Adds up the lengths of the regular files in the folder and below it, not the disk blocks they
// take.
double FolderBytes(const fs::path& folder) {
  double bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
  }
  return bytes;
}

void PrintInstalledSize(TempFolder& temp) {
  // An empty name gives the folder of the running program, which is taken as the build folder.
  const fs::path prefix = temp.Path() / "prefix", buildDir = fs::path(BesideMe(""));
  const std::string install =
      fmt::format("cmake --install '{}' --prefix '{}' --strip >/dev/null 2>&1", buildDir.string(), prefix.string());
  double bytes = 0;
  std::string what = "cmake --install, stripped";
  if (std::system(install.c_str()) == 0 && fs::exists(prefix)) bytes = FolderBytes(prefix);
  // Zero means that the install failed or put no bytes there; the stripped program and the assets
  // folder are then measured instead, and the label says which was used.
  if (bytes == 0) {
    what = "the game stripped, and its assets";
    // Written to the temporary folder, so the built program keeps its symbols.
    const fs::path stripped = temp.Path() / "stripped";
    const std::string strip = fmt::format("strip -o '{}' '{}'", stripped.string(), BesideMe("rook-and-fenn"));
    if (std::system(strip.c_str()) != 0) throw std::runtime_error("cannot strip the game");
    bytes = static_cast<double>(fs::file_size(stripped)) + FolderBytes(Assets::Folder());
  }
  fmt::print("\n{:<34} {:>9.1f} MiB ({})   at most {:.0f} MiB   {}\n", "installed size", bytes / kMiB, what,
             kInstalledBytes / kMiB, Verdict(bytes <= kInstalledBytes));
}

int Conduct(const Plan& plan) {
  // Must come before the first child, as Child copies the environment at each spawn.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  TempFolder temp;
  fmt::print("At {}x{} with no display. Memory and CPU are of whole processes, all threads; CPU in % of one core.\n",
             kSize.x, kSize.y);
  fmt::print("{:<34} {:>12} {:>12} {:>9}   {:<20} \n", "", "bare window", "the game", "the game's", "goal");
  // Pushes out the finished part before the next long measurement, which matters when the output
  // goes to a file or a pipe.
  std::fflush(stdout);
  PrintLaunch(plan, temp);
  std::fflush(stdout);
  // PrintDrawn runs first as the argument, so its rows come out before the table of loads that it
  // returns.
  PrintLoads(PrintDrawn(plan));
  std::fflush(stdout);
  PrintBackground(plan);
  std::fflush(stdout);
  PrintSimulation(plan);
  std::fflush(stdout);
  PrintMarathon(plan);
  PrintInstalledSize(temp);
  fmt::print("\n{}\n", failures ? fmt::format("{} goals missed", failures) : "every goal met");
  return failures ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

// One program in two parts: with --subject it does a single run and prints JSON, otherwise it
// conducts the benchmark and starts copies of itself with that option.
int main(int argc, char** argv) {
  Plan plan;
  bool quick = false;
  SubjectOptions subject;

  CLI::App command("Measures the game's speed and size against its goals; see docs/benchmark.md.", "bench");
  command.add_flag("--quick", quick, "Fewer and shorter runs, as a smoke test of the benchmark");
  // An empty group hides an option from the help.
  command.add_option("--subject", subject.role)->group("");  // what the conductor starts in a process of its own
  command.add_option("--game", subject.game)->group("");
  command.add_option("--seconds", subject.seconds)->group("");
  command.add_option("--matches", subject.matches)->group("");
  command.add_option("--seeds", subject.seeds)->group("");
  command.add_option("--remote-config", subject.remoteConfig)->group("");
  CLI11_PARSE(command, argc, argv);
  if (!subject.role.empty()) return RunSubject(subject);

  // Subjects then draw for 0.5 + 1.5 + 1 = 3 s; the goals stay the same.
  if (quick) plan = {.launches = 3, .settle = 0.5, .window = 1.5, .seeds = 1, .matches = 20};
  try {
    // The exit status is a failure both for a missed goal and for a run that broke off; only the
    // second prints a message to standard error.
    return Conduct(plan);
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
