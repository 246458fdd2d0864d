/*
 * Makes the folder on construction, throwing if it cannot, and ignores errors while removing it.
 */
#include "Engine/Storage/TempFolder.h"

#include <cstdlib>
#include <system_error>

TempFolder::TempFolder() {
  // mkdtemp replaces the X's in place, so this string ends as the real path.
  std::string pattern = std::filesystem::temp_directory_path() / "rook-and-fenn-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
