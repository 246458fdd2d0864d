#include "Sdk/Firebase/LocalFirebase.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Jobs.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/Application.h"
#include "Engine/Net/Http.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Files.h"

namespace fs = std::filesystem;

namespace Sdk {
namespace {

constexpr const char* kBundledValues = "config/remote.json";
constexpr std::size_t kLargestConfiguration = 1 << 20;

struct Fetched {
  JsonValue values;
  std::string failure;
  std::error_code notKept;
};

fs::path ActiveValuesPath() { return Application::Settings().dataDir / LocalFirebase::kActiveValuesFile; }

Fetched Parse(const std::string& text) {
  const auto values = JsonValue::Parse(text);
  return values.IsObject() ? Fetched{values} : Fetched{.failure = "Not a JSON object"};
}

Fetched ReadFile(const fs::path& path) {
  std::error_code error;
  const auto text = Files::Read(path, kLargestConfiguration, error);
  Fetched read = text ? Parse(*text) : Fetched{.failure = Files::Why(error, kLargestConfiguration)};
  if (!read.failure.empty()) read.failure = fmt::format("{}: {}", path.string(), read.failure);
  return read;
}

Fetched Download(const std::string& url, float timeoutSeconds, std::stop_token stop) {
  const auto response =
      Http::Perform({.url = url, .timeoutSeconds = timeoutSeconds, .maxBytes = kLargestConfiguration}, stop);
  return response.Ok() ? Parse(response.body) : Fetched{.failure = response.error};
}

// Off the main thread, and so is the writing of the copy that the next run starts with.
Fetched FetchAndKeep(const std::string& source, float timeoutSeconds, const fs::path& copy, std::stop_token stop) {
  Fetched fetched = Application::IsWebAddress(source) ? Download(source, timeoutSeconds, stop) : ReadFile(source);
  const std::string text = fetched.values.Dump();
  if (fetched.failure.empty() && Files::Read(copy, kLargestConfiguration) != text) {
    fetched.notKept = Files::Replace(copy, text);
  }
  return fetched;
}

// The values that the last fetch kept, or none. Only a file that is there and cannot be read is told.
JsonValue KeptValues() {
  const Fetched kept = ReadFile(ActiveValuesPath());
  std::error_code error;
  if (!kept.failure.empty() && fs::exists(fs::symlink_status(ActiveValuesPath(), error))) {
    Log::Error("[LocalFirebase] The kept values are not read ({}), and every value takes its default", kept.failure);
  }
  return kept.values;
}

}  // namespace

// No fetch can be writing the kept values yet.
LocalFirebase::LocalFirebase() { Files::RemoveDrafts(ActiveValuesPath()); }

void LocalFirebase::CheckAndFixDependencies(const Referable& owner, std::function<void(DependencyCheck)> done) {
  kDependencyCheck.Run(owner, [done](bool succeeded) { done({succeeded, succeeded ? "Available" : "Unavailable"}); });
}

// Nothing leaves the device, so there is nothing for consent to unlock.
void LocalFirebase::GrantConsent(Consent) {}

void LocalFirebase::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  auto values = nlohmann::json::object();
  for (const Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  events_.Append({{"event", name}, {"parameters", values}});
}

void LocalFirebase::FetchAndActivate(const Referable& owner, std::function<void(FetchInfo)> done) {
  if (kFetch.Get() != Outcome::Succeed) {
    return kFetch.Run(owner, [done, failed = failedFetch](bool) { done(failed); });
  }

  std::string source = Application::Settings().remoteConfig;
  if (source.empty()) source = Assets::Folder() / kBundledValues;
  Jobs::Start(
      owner, Application::IsWebAddress(source) ? Jobs::Pace::Slow : Jobs::Pace::Quick,
      [source, timeout = Application::Settings().remoteConfigTimeoutSeconds,
       copy = ActiveValuesPath()](std::stop_token stop) { return FetchAndKeep(source, timeout, copy, stop); },
      [this, done](const Fetched& fetched) {
        if (!fetched.failure.empty()) return done({FetchStatus::Failure, fetched.failure});
        if (fetched.notKept) Log::Error("[LocalFirebase] Could not keep the values: {}", fetched.notKept.message());
        active_ = fetched.values;
        done({FetchStatus::Success});
      });
}

// A value may be written as the JSON that its reader expects, which saves quoting it inside a string.
std::string LocalFirebase::GetValue(const std::string& key) {
  if (!active_) active_ = KeptValues();
  const JsonValue value = (*active_)[key];
  return value.IsText() || value.IsNull() ? value.Text() : value.Dump();
}

}  // namespace Sdk
