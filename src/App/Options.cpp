/*
 * Binds the shared options straight to the caller's structs, which must therefore outlive the
 * parsing.
 */
#include "App/Options.h"

void AddCommonOptions(CLI::App& command, RunSettings& run, WindowOptions& window) {
  // Runs during parsing. Text that ParseWindowSize rejects leaves the size empty, and the
  // exception turns it into an ordinary command-line error.
  const auto readSize = [&window](const std::string& text) {
    window.size = ParseWindowSize(text);
    if (!window.size) throw CLI::ValidationError("--size", "'" + text + "' is not a window size such as 540x960");
  };
  command.add_option_function<std::string>("--size", readSize, "The window's size in pixels")->type_name("WxH");
  command.add_option("--data-dir", run.dataDir, "Where settings, caches and event files are kept")->type_name("DIR");
  command.add_option("--remote-config", run.remoteConfig, "A remote configuration in place of the bundled one")
      ->type_name("FILE|URL");
  command.add_flag("--debug", run.debug, "Show the log console, the frame counter and the ad tools");
}
