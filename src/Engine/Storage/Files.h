// Whole files, read and written so that a crash or a full disk never leaves half of one. Safe on any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Files {

// What any file is read with unless its reader names less: far more than a bundled file or a stored one takes, and
// little enough that a huge or endless one cannot use up the memory.
inline constexpr std::uintmax_t kLargestRead = 4 << 20;

// Nothing unless this is a regular file of at most `mostBytes` that can be read to its end; `error` then says why,
// std::errc::file_too_large for a larger one. A link is followed, but a pipe or a device is refused unread, so that a
// read never waits for a writer.
std::optional<std::string> Read(const std::filesystem::path& path, std::uintmax_t mostBytes, std::error_code& error);
std::optional<std::string> Read(const std::filesystem::path& path, std::uintmax_t mostBytes = kLargestRead);

// Nothing if this is a regular file that can be opened for reading, found without waiting: for a library that opens
// the file itself, which would wait on a pipe for good.
std::error_code CheckRegular(const std::filesystem::path& path);

// Why a read failed, for a log line: "over N bytes" for a file beyond the limit, or else the error's own words.
std::string Why(const std::error_code& error, std::uintmax_t mostBytes);

// The error that a file which is there but is no regular one gives, such as a pipe, or a link where a file is added to.
std::error_code NotARegularFile();

// Whether a write waits until the disk has the file. Where that may take most of a second, as on the main thread, a
// file that can do without it is written unsynced: it is still whole after a crash, if perhaps not after a power cut.
enum class Sync { Yes, No };

// Writes a draft beside `path`, syncs it and renames it over `path`, making the folders on the way, each for its owner
// alone (0700). On an error the old file stays as it was.
[[nodiscard]] std::error_code Replace(const std::filesystem::path& path, std::string_view bytes, Sync sync = Sync::Yes);

// Adds to the end of a file, unsynced, making it and its folders if need be. Like every file written here, it is for
// its owner's eyes alone. Only a regular file is added to: a link is not followed, nor a pipe waited on, so that
// nothing outside the folder is written or made public. On an error the file keeps its old length.
[[nodiscard]] std::error_code Append(const std::filesystem::path& path, std::string_view bytes);

// Renames a damaged file to "NAME.damaged", or "NAME.damaged-2" and so on, under a name that no earlier one has, and
// gives that name; or an empty path, with the error.
std::filesystem::path SetAside(const std::filesystem::path& path, std::error_code& error);

// Removes the drafts that writes to `path` cut short by a crash have left. Only for a file with a single writer, which
// must not be writing it.
void RemoveDrafts(const std::filesystem::path& path);

}  // namespace Files
