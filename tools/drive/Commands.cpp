/*
 * Turns one line of text into an action on the harness and a JSON answer. Answer() splits the line
 * at white space, finds the first word in kCommands, checks the number of arguments and calls the
 * entry's function, which parses its own words. Bad input and impossible actions are thrown as
 * DriveError from any depth, and RunCommand() turns them into an answer with "ok" false. On
 * success the answer carries the app's state as it is after the command.
 */
#include "drive/Commands.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "Engine/Graphics/Screen.h"
#include "drive/Bots/Bots.h"
#include "drive/Monkey.h"
#include "drive/Navigation.h"
#include "drive/State.h"

namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

constexpr double kLongestWait = 1e7;
// Stays below the finger that Navigation.cpp uses (100) and those of Monkey.cpp (from 200), so a
// script's touches never mix with theirs.
constexpr int kLastFinger = 99;
// In the order of Key, because the index that Choice() returns is cast to it. The assertion below
// checks only the count, not the order.
constexpr std::array kKeyNames{"Escape", "Up", "Down", "Left", "Right", "W", "A", "S", "D", "R", "Space", "Return"};
static_assert(kKeyNames.size() == static_cast<int>(Key::Count));

// The whole word must parse, so "12x" and an empty word are refused, as are values that overflow
// T. "nan" parses as a float but fails both comparisons, so it is refused too.
template <class T>
T Number(const std::string& word, T least, T most) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error == std::errc() && end == word.data() + word.size() && value >= least && value <= most) return value;
  throw DriveError(fmt::format("'{}' is not a number from {} to {}", word, least, most));
}

// Returns the position in the list. Callers that cast it to an enum need the names in the enum's
// order.
int Choice(const std::string& word, std::span<const char* const> names) {
  const auto found = std::ranges::find(names, word);
  if (found == names.end()) throw DriveError(fmt::format("'{}' is none of {}", word, fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

double Duration(const std::string& word) { return Number(word, 0.0, kLongestWait); }
int Finger(const std::string& word) { return Number(word, 0, kLastFinger); }
// Takes the second and third words, since the first is the finger. The range reaches one window
// size past each edge, so touches can lie outside the window.
Vec2 Point(const Words& words) {
  return Screen::FromWindowFraction({Number(words[1], -1.f, 2.f), Number(words[2], -1.f, 2.f)});
}

void WaitUntil(Harness& app, const Words& words) {
  const std::string &key = words[0], &text = words[1];
  // Checked first, because indexing a JSON object with a missing key would add it as null, and
  // waiting for null would then succeed at once.
  if (!StateOf(app).contains(key)) throw DriveError(fmt::format("the state has no key '{}'", key));
  // Text that is not valid JSON is compared as a string: 3 is a number and true a boolean, while
  // Solo becomes "Solo".
  const Json value = Json::accept(text) ? Json::parse(text) : Json(text);
  if (!app.Until([&] { return StateOf(app)[key] == value; }, Duration(words[2]))) {
    throw DriveError(fmt::format("{} is {}, not {}, after {} s", key, StateOf(app)[key].dump(), text, words[2]));
  }
}

void Start(Harness& app, const Words& words) {
  const auto game = static_cast<Juego>(Choice(words[0], kJuegoNames));
  const auto mode = Choice(words[1], std::array{"Solo", "MultiLocal"}) == 0 ? ModoJuego::Solo : ModoJuego::MultiLocal;
  StartMatch(app, game, mode, static_cast<Character>(Choice(words[2], std::array{"Rook", "Fenn"})));
}

void SwitchBot(Harness&, const Words& words) {
  const int player = Number(words[0], 1, 2);
  Choice(words[1], std::array{"off", "on"}) ? AddBot(player) : RemoveBot(player);
}

struct Command {
  std::string_view name, arguments;
  void (*run)(Harness& app, const Words& words);
};

// The entries for "state" and "objects" do nothing themselves, since Answer() adds what they ask
// for.
constexpr Command kCommands[] = {
    {"state", "", [](Harness&, const Words&) {}},
    {"objects", "", [](Harness&, const Words&) {}},
    {"wait", " SECONDS", [](Harness& app, const Words& w) { app.Wait(Duration(w[0])); }},
    {"until", " KEY VALUE SECONDS", WaitUntil},
    {"down", " FINGER X Y", [](Harness&, const Words& w) { InputFeed::FingerDown(Finger(w[0]), Point(w)); }},
    {"move", " FINGER X Y", [](Harness&, const Words& w) { InputFeed::FingerMove(Finger(w[0]), Point(w)); }},
    {"up", " FINGER", [](Harness&, const Words& w) { InputFeed::FingerUp(Finger(w[0])); }},
    {"tap", " NAME", [](Harness& app, const Words& w) { Tap(app, w[0]); }},
    {"key", " NAME SECONDS",
     [](Harness& app, const Words& w) { app.HoldKey(Key(Choice(w[0], kKeyNames)), Duration(w[1])); }},
    {"background", "", [](Harness& app, const Words&) { app.SetInBackground(true); }},
    {"foreground", "", [](Harness& app, const Words&) { app.SetInBackground(false); }},
    {"menu", "", [](Harness& app, const Words&) { GoToMenu(app); }},
    {"start", " GAME MODE CHARACTER", Start},
    {"bot", " PLAYER on|off", SwitchBot},
    {"monkey", " SECONDS", [](Harness& app, const Words& w) { RunMonkey(app, Duration(w[0])); }},
    {"shot", " FILE", [](Harness& app, const Words& w) { app.Shot(w[0]); }},
};

Json Answer(Harness& app, const std::string& line) {
  std::istringstream stream(line);
  std::string name;
  stream >> name;
  const Words words{std::istream_iterator<std::string>(stream), {}};

  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw DriveError(fmt::format("unknown command '{}'", name));
  // Each argument in the usage text follows one space, so counting spaces gives the number
  // required: " FINGER X Y" needs 3. This is what lets the commands index their words without
  // checking.
  if (std::ssize(words) != std::ranges::count(command->arguments, ' ')) {
    throw DriveError(fmt::format("usage: {}{}", name, command->arguments));
  }
  command->run(app, words);

  Json answer{{"ok", true}};
  answer.update(StateOf(app));
  if (name == "objects") answer["objects"] = DescribeVisibleObjects();
  return answer;
}

}  // namespace

Json RunCommand(Harness& app, const std::string& line) {
  try {
    return Answer(app, line);
  } catch (const std::runtime_error& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}
