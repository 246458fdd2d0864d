// The app's state and its visible objects, as JSON.
#pragma once

#include <nlohmann/json.hpp>

#include "drive/Harness.h"

nlohmann::ordered_json StateOf(const Harness& app);
nlohmann::ordered_json DescribeVisibleObjects();

int CountLiveObjects();
bool EndWindowIsOpen();
