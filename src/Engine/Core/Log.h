// The app's log: lines go to standard error and to whoever listens. Main thread only.
#pragma once

#include <fmt/format.h>

#include <string>

#include "Engine/Core/Event.h"

namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// What a listener logs is printed but not passed to the listeners again.
Event<Level, const std::string&>& OnLine();
int ErrorCount();

// Lines below this level stay off standard error.
void SetEchoLevel(Level level);

}  // namespace Log
