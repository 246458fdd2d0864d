/*
 * Keeps the settings as one JSON object in memory, held per run, and answers each get and set from
 * it. The first access loads the file through Values. Setters and Delete only mark the store as
 * changed; Save hands the whole object as text to a FileWriter, and a refusal comes back through
 * NoteFailure in a later Save or at the end of Flush. UseFolder has to come first, since the path
 * is built from the folder it stores.
 */
#include "Engine/Storage/Preferences.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Storage/FileWriter.h"
#include "Engine/Storage/Files.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace Preferences {
namespace {

struct Place {
  fs::path folder;
};

// Far more than the app's settings and counters take, and little enough to read at once at the start.
constexpr std::uintmax_t kLargestFile = 1 << 20;

fs::path FilePath() { return PerRun<Place>().folder / kFileName; }

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

bool SetFileAside(std::string_view why = "") {
  std::error_code error;
  const fs::path aside = Files::SetAside(FilePath(), error);
  const std::string outcome = error ? "cannot be moved: " + error.message() : "is kept as " + aside.string();
  Log::Error("[Preferences] {} is damaged{} and {}", FilePath().string(), why, outcome);
  return !error;
}

struct Store {
  json values = json::object();
  bool loaded = false;
  bool changed = false;
  bool damagedFileInTheWay = false;
  std::unique_ptr<FileWriter> writer;  // made by the first save, for the data folder of this run

  FileWriter& Writer() {
    if (!writer) writer = std::make_unique<FileWriter>(FilePath());
    return *writer;
  }

  // A refused write is told here, on the main thread; its changes wait for the next save.
  void NoteFailure() {
    // There is no writer before the first save, and so no failure to collect.
    const auto error = writer ? writer->TakeFailure() : std::nullopt;
    if (!error) return;
    changed = true;
    Log::Error("[Preferences.Save] Cannot write {}: {}", FilePath().string(), error->message());
  }

  void Load() {
    // Set before the read, so a load that fails is not tried again and the run goes on with an
    // empty object.
    loaded = true;
    Files::RemoveDrafts(FilePath());
    if (!Exists(FilePath())) return;
    std::error_code error;
    const auto read = Files::Read(FilePath(), kLargestFile, error);
    if (!read) {
      // If the file cannot be moved, the flag makes Save try the move again before it writes over
      // that path.
      damagedFileInTheWay = !SetFileAside(fmt::format(" ({})", Files::Why(error, kLargestFile)));
      return;
    }
    const std::string& text = *read;
    // Without exceptions, malformed text gives a discarded value. That is not an object, so it is
    // set aside below like a file of the wrong shape.
    json stored = json::parse(text, nullptr, /*allow_exceptions=*/false);
    // The parser takes a nul byte for the end, so what follows one would be lost unseen.
    if (text.find('\0') == text.npos && stored.is_object() && std::ranges::all_of(stored, &json::is_primitive)) {
      values = std::move(stored);
    } else {
      damagedFileInTheWay = !SetFileAside();
    }
  }
};

json& Values() {
  auto& store = PerRun<Store>();
  if (!store.loaded) store.Load();
  return store.values;
}

// Null when absent.
json Get(std::string_view key) { return Values().value(std::string(key), json()); }

void Set(std::string_view key, json value) {
  json& slot = Values()[std::string(key)];
  // The library finds 1 and 1.0 equal, so the kind is compared too. Otherwise SetFloat of 1 over a
  // stored integer 1 would leave the integer in place.
  if (slot == value && slot.is_number_float() == value.is_number_float()) return;
  slot = std::move(value);
  PerRun<Store>().changed = true;
}

}  // namespace

void UseFolder(fs::path folder) { PerRun<Place>().folder = std::move(folder); }

int GetInt(std::string_view key, int fallback) {
  const json value = Get(key);
  // An integer too large for int wraps in the first conversion and then differs from the second:
  // 4294967297 becomes 1, which is not 4294967297.0, so the fallback is returned.
  const bool fits = value.is_number_integer() && value.get<int>() == value.get<double>();
  return fits ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const json value = Get(key);
  return value.is_number() ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const json value = Get(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// A null stored in the file counts as absent too.
bool Has(std::string_view key) { return !Get(key).is_null(); }

void Delete(std::string_view key) {
  if (Values().erase(std::string(key))) PerRun<Store>().changed = true;
}

void Save() {
  auto& store = PerRun<Store>();
  store.NoteFailure();
  if (!store.changed) return;
  // Returns with `changed` still set, so the next save tries the move and the write again.
  if (store.damagedFileInTheWay && !SetFileAside()) return;
  store.damagedFileInTheWay = false;

  // Text that is not valid UTF-8 gets replacement characters here, where the default handler would
  // throw.
  store.Writer().Write(store.values.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
  store.changed = false;
}

void Flush() {
  Save();
  auto& store = PerRun<Store>();
  if (store.writer) store.writer->Wait();
  // The check inside Save sees only earlier writes. This one, after the wait, logs a refusal of
  // the write just made and marks the store as changed again.
  store.NoteFailure();
}

}  // namespace Preferences
