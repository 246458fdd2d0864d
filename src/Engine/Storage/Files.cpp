#include "Engine/Storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <tuple>

namespace fs = std::filesystem;

namespace Files {
namespace {

constexpr std::string_view kDraft = ".draft-";

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return {};
}

std::error_code WriteAndSync(int file, std::string_view bytes, Sync sync) {
  if (const auto error = WriteAll(file, bytes)) return error;
  return sync == Sync::No || fsync(file) == 0 ? std::error_code() : LastError();
}

// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void SyncFolder(const fs::path& path) {
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

std::optional<std::string> Read(const fs::path& path, std::uintmax_t mostBytes) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error || size > mostBytes) return std::nullopt;

  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::error_code Replace(const fs::path& path, std::string_view bytes, Sync sync) {
  std::error_code error;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  fs::create_directories(folder, error);
  if (error) return error;

  std::string draft = path.string() + std::string(kDraft) + "XXXXXX";
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) return LastError();
  error = WriteAndSync(file, bytes, sync);
  if (close(file) != 0 && !error) error = LastError();
  if (!error) fs::rename(draft, path, error);

  if (error) {
    unlink(draft.c_str());
  } else if (sync == Sync::Yes) {
    SyncFolder(folder);
  }
  return error;
}

std::error_code Append(const fs::path& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return LastError();
  // A file made by an older version may be readable by every user.
  struct stat status {};
  if (fstat(file, &status) != 0 || fchmod(file, S_IRUSR | S_IWUSR) != 0) {
    const std::error_code error = LastError();
    close(file);
    return error;
  }
  std::error_code error = WriteAll(file, bytes);
  if (error) std::ignore = ftruncate(file, status.st_size);  // half a record would spoil the next
  if (close(file) != 0 && !error) error = LastError();
  return error;
}

fs::path SetAside(const fs::path& path, std::error_code& error) {
  fs::path aside = fs::path(path) += ".damaged";
  for (int n = 2; fs::exists(aside, error) || error; ++n) {
    if (error) return {};
    aside = fs::path(path) += ".damaged-" + std::to_string(n);
  }
  fs::rename(path, aside, error);
  return error ? fs::path() : aside;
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
