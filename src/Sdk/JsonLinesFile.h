// Where a stand-in keeps what a real service would upload: a file in the data folder with one JSON record a line.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <system_error>

namespace Sdk {

// The file never outgrows its limit: when it is full, its older half makes way. One that has outgrown it all the same
// is no file of ours, and is set aside. Nothing here waits for the disk, as the app writes these on its main thread.
class JsonLinesFile {
 public:
  // Sweeps up the drafts of trims that a crash cut short.
  explicit JsonLinesFile(std::string_view name, std::size_t maxBytes = 256 << 10);

  // A record that cannot be written is dropped. Only the first of a run of such failures logs an error.
  void Append(const nlohmann::json& record);

 private:
  std::error_code Write(const std::string& line);
  std::error_code DropOlderHalf() const;
  std::error_code SetAside() const;

  std::filesystem::path path_;
  std::size_t maxBytes_;
  bool failing_ = false;
};

}  // namespace Sdk
