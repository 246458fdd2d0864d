/*
 * Wraps POSIX file calls so that failures come back as error codes. Reads and appends open the
 * file first and check the descriptor with RegularStatus before they touch the contents, so the
 * file checked is the file used. Replace instead fills a fresh draft and renames it into place,
 * and RemoveDrafts knows such drafts by their name.
 */
#include "Engine/Storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <tuple>

namespace fs = std::filesystem;

namespace Files {
namespace {

constexpr std::string_view kDraft = ".draft-";

// Must be called straight after the call that failed, as a later one such as close may overwrite
// errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

class Category : public std::error_category {
 public:
  const char* name() const noexcept override { return "files"; }
  std::string message(int) const override { return "Not a regular file"; }
};

// Each folder on the way that is missing is made for its owner alone, as the umask may allow more; folders that were
// there keep their modes.
std::error_code MakeFolders(const fs::path& folder) {
  std::error_code error;
  if (folder.empty() || fs::is_directory(folder, error)) return {};
  // The root is its own parent, which ends the recursion.
  if (const fs::path parent = folder.parent_path(); parent != folder) {
    if (const auto refusal = MakeFolders(parent)) return refusal;
  }
  if (mkdir(folder.c_str(), S_IRWXU) == 0) return {};
  const std::error_code refusal = LastError();
  // Another thread or process may have made the folder since the check above, which is fine. If
  // something other than a folder has the name, the error stands.
  return refusal == std::errc::file_exists && fs::is_directory(folder, error) ? std::error_code() : refusal;
}

// The status of an open file, which must be a regular one.
std::error_code RegularStatus(int file, struct stat& status) {
  if (fstat(file, &status) != 0) return LastError();
  return S_ISREG(status.st_mode) ? std::error_code() : NotARegularFile();
}

std::optional<std::string> ReadOpen(int file, std::uintmax_t mostBytes, std::error_code& error) {
  struct stat status {};
  if ((error = RegularStatus(file, status))) return std::nullopt;
  if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) {
    error = std::make_error_code(std::errc::file_too_large);
    return std::nullopt;
  }
  // The size is settled here: bytes added later are not read, and a file that reports a size of 0
  // gives an empty text.
  std::string bytes(status.st_size, '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t got = read(file, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      error = got < 0 ? LastError() : std::make_error_code(std::errc::io_error);  // it was cut short as it was read
      return std::nullopt;
    }
    done += got;
  }
  return bytes;
}

std::error_code WriteAll(int file, std::string_view bytes) {
  // One call may take less than it is given: if 6 of 10 bytes go out, the next turn sends the
  // other 4. An interrupted call is simply tried again.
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

std::error_code NotARegularFile() {
  // One object for the whole program, because error categories are compared by address. The code
  // is 1, as 0 would read as success.
  static const Category category;
  return {1, category};
}

std::optional<std::string> Read(const fs::path& path, std::uintmax_t mostBytes, std::error_code& error) {
  error.clear();
  // O_NONBLOCK lets the open of a pipe return at once, so that RegularStatus gets to refuse it.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) {
    error = LastError();
    return std::nullopt;
  }
  auto bytes = ReadOpen(file, mostBytes, error);
  close(file);
  return bytes;
}

std::error_code CheckRegular(const fs::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return LastError();
  struct stat status {};
  const std::error_code error = RegularStatus(file, status);
  close(file);
  return error;
}

std::string Why(const std::error_code& error, std::uintmax_t mostBytes) {
  return error == std::errc::file_too_large ? "over " + std::to_string(mostBytes) + " bytes" : error.message();
}

std::optional<std::string> Read(const fs::path& path, std::uintmax_t mostBytes) {
  std::error_code ignored;
  return Read(path, mostBytes, ignored);
}

std::error_code Replace(const fs::path& path, std::string_view bytes, Sync sync) {
  std::error_code error;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  if ((error = MakeFolders(folder))) return error;

  // The draft lies beside the target because a rename works only within one file system. mkostemp
  // turns the X's into an unused name and makes the file for its owner alone.
  std::string draft = path.string() + std::string(kDraft) + "XXXXXX";
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) return LastError();
  // The sync comes before the rename, or a power cut could leave the name on data that never
  // reached the disk. An error from close counts too, as a failed write may show only then.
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
  if (const auto error = MakeFolders(path.parent_path())) return error;
  constexpr int kMode = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  const int file = open(path.c_str(), kMode, S_IRUSR | S_IWUSR);
  // A link, or a pipe that nothing reads.
  if (file < 0) return errno == ELOOP || errno == ENXIO ? NotARegularFile() : LastError();
  // A file made by an older version may be readable by every user.
  struct stat status {};
  // The size taken here, before anything is written, is what a failed write is cut back to.
  std::error_code refusal = RegularStatus(file, status);
  if (!refusal && fchmod(file, S_IRUSR | S_IWUSR) != 0) refusal = LastError();
  if (refusal) {
    close(file);
    return refusal;
  }
  std::error_code error = WriteAll(file, bytes);
  if (error) std::ignore = ftruncate(file, status.st_size);  // half a record would spoil the next
  if (close(file) != 0 && !error) error = LastError();
  return error;
}

fs::path SetAside(const fs::path& path, std::error_code& error) {
  fs::path aside = fs::path(path) += ".damaged";
  // A rename would overwrite an existing file, so a free name is sought first: with ".damaged" and
  // ".damaged-2" taken, it is ".damaged-3". An error while looking also enters the loop, which
  // then returns the empty path.
  for (int n = 2; fs::exists(aside, error) || error; ++n) {
    if (error) return {};
    aside = fs::path(path) += ".damaged-" + std::to_string(n);
  }
  fs::rename(path, aside, error);
  return error ? fs::path() : aside;
}

void RemoveDrafts(const fs::path& path) {
  // For "settings.json" this matches names such as "settings.json.draft-a1B2c3", but not the file
  // itself.
  const std::string start = path.filename().string() + std::string(kDraft);
  std::error_code error, ignored;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().filename().string().starts_with(start)) fs::remove(entry->path(), ignored);
  }
}

}  // namespace Files
