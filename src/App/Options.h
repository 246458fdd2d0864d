// The command-line options that the game and its development tools have in common.
#pragma once

#include <CLI/CLI.hpp>

#include "Engine/Host/Application.h"
#include "Engine/Host/Window.h"

// --size, --data-dir, --remote-config and --debug. Parsing writes them into `run` and `window`.
void AddCommonOptions(CLI::App& command, RunSettings& run, WindowOptions& window);
