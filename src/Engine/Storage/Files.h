// Whole files, read and written so that a crash or a full disk never leaves half of one. Safe on any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Files {

// Nothing unless this is a regular file that can be read to its end.
std::optional<std::string> Read(const std::filesystem::path& path);

// Writes a draft beside `path`, syncs it and renames it over `path`, making the folders on the way. On an error the
// old file stays as it was.
[[nodiscard]] std::error_code Replace(const std::filesystem::path& path, std::string_view bytes);

// Removes the drafts that writes to `path` cut short by a crash have left. Only for a file with a single writer, which
// must not be writing it.
void RemoveDrafts(const std::filesystem::path& path);

}  // namespace Files
