/*
 * Counts errors, prints lines from the echo level up and raises an event for listeners, all on
 * state that lasts one run.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <utility>

#include "Engine/Core/PerRun.h"

namespace Log {
namespace {

struct State {
  Event<Level, const std::string&> onLine;
  Level echoLevel = Level::Info;
  int errors = 0;
  bool raising = false;
};

const char* Prefix(Level level) {
  return level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
}

}  // namespace

void Write(Level level, const std::string& line) {
  auto& log = PerRun<State>();
  if (level == Level::Error) ++log.errors;
  if (level >= log.echoLevel) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
  // A listener that logs comes back here with the flag set. Returning now keeps its line from
  // raising the event again, and so without end.
  if (std::exchange(log.raising, true)) return;
  log.onLine.Raise(level, line);
  log.raising = false;
}

Event<Level, const std::string&>& OnLine() { return PerRun<State>().onLine; }
int ErrorCount() { return PerRun<State>().errors; }
void SetEchoLevel(Level level) { PerRun<State>().echoLevel = level; }

}  // namespace Log
