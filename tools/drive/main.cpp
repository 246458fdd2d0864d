// Runs the whole app under a script: a command on each line in, a line of JSON for each out. See docs/drive.md.
#include <fstream>
#include <iostream>

#include "App/Options.h"
#include "drive/Commands.h"

namespace {

// The npos test must come first, as it keeps a blank line from being indexed out of range.
bool IsBlankOrComment(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  return first == line.npos || line[first] == '#';
}

// Stops at the first command that fails, after printing its answer; a script that runs to its end
// returns true.
bool RunScript(Harness& app, std::istream& script) {
  for (std::string line; std::getline(script, line);) {
    if (IsBlankOrComment(line)) continue;
    const auto answer = RunCommand(app, line);
    // An indent of -1 keeps the answer on one line, and invalid UTF-8 is replaced where dump would
    // otherwise throw. The flush lets a program at the other end of a pipe read each answer before
    // it sends the next command.
    std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    if (!answer["ok"]) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  HarnessOptions options{.quiet = false};
  WindowOptions window;
  std::string scriptFile;

  CLI::App command("Runs Rook & Fenn under a script, with no display and on a virtual clock.", "drive");
  AddCommonOptions(command, options.run, window);
  command.add_option("--seed", options.run.seed, "The seed of all randomness");
  command.add_option("--fps", options.fps, "Frames to a virtual second")->check(CLI::Range(1, 1000));
  command.add_option("--locale", options.run.locale, "The device's locale, such as es_ES");
  command.add_option("script", scriptFile, "The commands; standard input if not given")->check(CLI::ExistingFile);
  // Returns from main on a bad option or --help, before any harness is built.
  CLI11_PARSE(command, argc, argv);
  options.size = window.size.value_or(options.size);

  Harness app(options);
  // With no script named this stream fails to open, which does no harm because standard input is
  // read instead.
  std::ifstream file(scriptFile);
  return RunScript(app, scriptFile.empty() ? std::cin : file) ? EXIT_SUCCESS : EXIT_FAILURE;
}
