// The programs, linked into a folder laid out as an installed one, so that they read a copy of the assets that a test
// may spoil. For the playthrough tests only, which are told where the programs are.
#pragma once

#include <fmt/format.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/TempFolder.h"

class Installed {
 public:
  Installed() {
    for (const char* program : {DRIVE_PROGRAM, GAME_PROGRAM}) Link(program);
    std::filesystem::create_directories(Assets().parent_path());
    std::filesystem::copy(Assets::Folder(), Assets(), std::filesystem::copy_options::recursive);
  }

  std::filesystem::path Assets() const { return prefix.Path() / INSTALL_ASSETS_DIR; }
  std::filesystem::path Art() const { return Assets() / "art"; }

  // Runs drive on the script and gives its last answer, with the log in `log`.
  nlohmann::json Drive(const std::string& script) {
    std::ofstream(prefix.Path() / "script") << script;
    Run(fmt::format("'{}/{}/drive' script", prefix.Path().string(), INSTALL_BINDIR));
    const std::string answers = Files::Read(prefix.Path() / "answers").value_or("");
    const std::size_t last = answers.rfind('\n', answers.size() - std::min<std::size_t>(answers.size(), 2));
    return nlohmann::json::parse(answers.substr(last == answers.npos ? 0 : last + 1), nullptr, false);
  }

  // Runs the game itself for that many seconds, with a sound device that plays to nowhere, and gives whether it was
  // still running when it was stopped. What it allocates is bounded, so that a fault cannot take the machine down.
  bool Play(int seconds) {
    const std::string limit = IsSanitized() ? "" : "ulimit -v 8000000 && ";
    Run(fmt::format("{}SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout {} '{}/{}/rook-and-fenn' --data-dir data",
                    limit, seconds, prefix.Path().string(), INSTALL_BINDIR));
    return WIFEXITED(exitStatus) && WEXITSTATUS(exitStatus) == kTimedOut;
  }

  // The end of the log, enough to tell what went wrong.
  std::string LogTail() const { return log.substr(log.size() - std::min<std::size_t>(log.size(), 2000)); }

  TempFolder prefix;
  int exitStatus = -1;
  std::string log;

 private:
  static constexpr int kTimedOut = 124;  // the status that `timeout` gives when it stops a program

  static constexpr bool IsSanitized() {
#ifdef __SANITIZE_ADDRESS__
    return true;
#else
    return false;
#endif
  }

  void Link(const std::filesystem::path& built) {
    const std::filesystem::path program = prefix.Path() / INSTALL_BINDIR / built.filename();
    std::filesystem::create_directories(program.parent_path());
    std::error_code linked;
    std::filesystem::create_hard_link(built, program, linked);
    if (linked) std::filesystem::copy_file(built, program);
  }

  // In the sanitizer build an allocation over 8 GB is a fault too, and a leak fails the run.
  void Run(const std::string& command) {
    exitStatus = std::system(fmt::format("cd '{}' && ASAN_OPTIONS=intercept_tls_get_addr=0:"
                                         "max_allocation_size_mb=8000 {} > answers 2> log",
                                         prefix.Path().string(), command)
                                 .c_str());
    log = Files::Read(prefix.Path() / "log").value_or("");
  }
};
