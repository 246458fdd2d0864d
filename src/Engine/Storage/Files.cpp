#include "Engine/Storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace Files {
namespace {

constexpr std::string_view kDraft = ".draft-";

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(file) == 0 ? std::error_code() : LastError();
}

// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void SyncFolder(const fs::path& path) {
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;

  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::error_code Replace(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  fs::create_directories(folder, error);
  if (error) return error;

  std::string draft = path.string() + std::string(kDraft) + "XXXXXX";
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) return LastError();
  error = WriteAndSync(file, bytes);
  if (close(file) != 0 && !error) error = LastError();
  if (!error) fs::rename(draft, path, error);

  if (error) {
    unlink(draft.c_str());
  } else {
    SyncFolder(folder);
  }
  return error;
}

void RemoveDrafts(const fs::path& path) {
  const std::string start = path.filename().string() + std::string(kDraft);
  std::error_code error, ignored;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().filename().string().starts_with(start)) fs::remove(entry->path(), ignored);
  }
}

}  // namespace Files
