// The script language of `drive`, which docs/drive.md describes.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "drive/Harness.h"

// Carries out one line and gives its answer, whose "ok" says whether it could be done.
nlohmann::ordered_json RunCommand(Harness& app, const std::string& line);
