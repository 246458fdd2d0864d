// Whole files, read and written so that a crash or a full disk never leaves half of one. Safe on any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Files {

// Nothing unless this is a regular file of at most `mostBytes` that can be read to its end.
std::optional<std::string> Read(const std::filesystem::path& path, std::uintmax_t mostBytes = UINTMAX_MAX);

// Whether a write waits until the disk has the file. Where that may take most of a second, as on the main thread, a
// file that can do without it is written unsynced: it is still whole after a crash, if perhaps not after a power cut.
enum class Sync { Yes, No };

// Writes a draft beside `path`, syncs it and renames it over `path`, making the folders on the way. On an error the
// old file stays as it was.
[[nodiscard]] std::error_code Replace(const std::filesystem::path& path, std::string_view bytes, Sync sync = Sync::Yes);

// Adds to the end of a file, unsynced, making it if need be. Like every file written here, it is for its owner's eyes
// alone. On an error the file keeps its old length.
[[nodiscard]] std::error_code Append(const std::filesystem::path& path, std::string_view bytes);

// Renames a damaged file to "NAME.damaged", or "NAME.damaged-2" and so on, under a name that no earlier one has, and
// gives that name; or an empty path, with the error.
std::filesystem::path SetAside(const std::filesystem::path& path, std::error_code& error);

// Removes the drafts that writes to `path` cut short by a crash have left. Only for a file with a single writer, which
// must not be writing it.
void RemoveDrafts(const std::filesystem::path& path);

}  // namespace Files
