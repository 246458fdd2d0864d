// Downloaded files in a folder, named by a hash of their address. Safe on any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct DownloadCache {
  std::filesystem::path folder;
  std::uintmax_t maxBytes = 0;

  std::optional<std::string> Read(std::string_view url) const;

  // Those used longest ago make room. A disk that refuses the file only costs another download.
  void Write(std::string_view url, std::string_view bytes) const;
};
