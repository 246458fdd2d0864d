/*
 * Finds and reads bundled files by relative name: the folder is settled once, Find turns a name
 * into a path below it, and Read loads what Find accepts.
 */
#include "Engine/Storage/Assets.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"

namespace fs = std::filesystem;

namespace Assets {
namespace {

fs::path Locate() {
  std::error_code error;
  const fs::path installed = fs::read_symlink("/proc/self/exe", error).parent_path() / INSTALLED_ASSETS;
  return fs::is_directory(installed, error) ? installed.lexically_normal() : fs::path(SOURCE_ASSETS);
}

}  // namespace

const fs::path& Folder() {
  static const fs::path folder = Locate();
  return folder;
}

std::optional<fs::path> Find(std::string_view name) {
  const fs::path relative(name);
  // Whole path parts are compared, so "a..b" passes, while "x/../y" is refused even though it
  // would stay inside. A nul would end the path early in the system call, which would then see
  // another name than the one given.
  const bool leaves = relative.is_absolute() || std::ranges::find(relative, "..") != relative.end();
  if (leaves || name.find('\0') != name.npos) return std::nullopt;

  std::error_code error;
  const fs::path path = Folder() / relative;
  return fs::is_regular_file(path, error) ? std::optional(path) : std::nullopt;
}

std::optional<std::string> Read(std::string_view name) {
  const auto path = Find(name);
  if (!path) return std::nullopt;
  std::error_code error;
  auto bytes = Files::Read(*path, Files::kLargestRead, error);
  if (!bytes)
    Log::Error("[Assets] {} is not read ({}), and the app goes on without it", name,
               Files::Why(error, Files::kLargestRead));
  return bytes;
}

}  // namespace Assets
