// The app's stored settings and counters: integers, floats and texts by key, in one JSON file in the data folder.
//
// The file is read on first use. A damaged one is set aside under another name, never overwritten.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Preferences {

inline constexpr const char* kFileName = "preferences.json";

// Where this run keeps the file. The Runtime hands over the data folder before anything is read or saved.
void UseFolder(std::filesystem::path folder);

// The fallback stands in for a key that is absent or holds another kind of value. An integer also reads as a float.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);

// Writes the file if anything has changed, on a thread of its own, so that the frame goes on at once. A refused write
// leaves the old file, and the next save or flush logs an error and tries again.
void Save();
// Saves and returns once the file is written or refused, as the Runtime does on going to the background and on
// quitting, when the app may be stopped at any moment.
void Flush();

}  // namespace Preferences
