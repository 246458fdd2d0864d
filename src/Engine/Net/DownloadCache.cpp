/*
 * Keeps each download in a file of its own, with the file's modification time standing for its
 * last use. Reading and writing both refresh that time, and a write that goes through then trims
 * the folder.
 */
#include "Engine/Net/DownloadCache.h"

#include <fmt/format.h>

#include <map>

#include "Engine/Storage/Files.h"

namespace fs = std::filesystem;

namespace {

// FNV-1a, since std::hash need not give the next run the same name.
std::string FileName(std::string_view url) {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char byte : url) hash = (hash ^ byte) * 0x100000001B3;
  return fmt::format("{:016x}", hash);
}

void MarkUsed(const fs::path& file) {
  // Read calls this before it knows whether the file exists, so a missing file must not throw
  // here.
  std::error_code ignored;
  fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
}

void Trim(const fs::path& folder, std::uintmax_t maxBytes) {
  std::error_code error, ignored;
  std::multimap<fs::file_time_type, fs::path, std::greater<>> newestFirst;
  for (fs::directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
    newestFirst.emplace(file->last_write_time(ignored), file->path());
  }

  std::uintmax_t total = 0;
  for (const auto& [time, file] : newestFirst) {
    const auto size = fs::file_size(file, error);
    // The total also counts files already removed, so older ones go too: with a limit of 10 and
    // sizes 6, 5 and 1 from the newest, only the 6 stays.
    if (!error && (total += size) > maxBytes) fs::remove(file, ignored);
  }
}

}  // namespace

std::optional<std::string> DownloadCache::Read(std::string_view url) const {
  const fs::path file = folder / FileName(url);
  MarkUsed(file);
  return Files::Read(file, maxBytes);  // a larger file cannot be one that was kept here
}

void DownloadCache::Write(std::string_view url, std::string_view bytes) const {
  const fs::path file = folder / FileName(url);
  if (Files::Replace(file, bytes)) return;
  MarkUsed(file);
  Trim(folder, maxBytes);
}
