// The bundled files, by their names below assets/.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Assets {

// The folder beside an installed program, or else the one in the source tree. It may not exist.
const std::filesystem::path& Folder();

// Nothing if there is no such file or the name leads out of the folder. Safe on any thread.
std::optional<std::filesystem::path> Find(std::string_view name);
// As if missing, with an error line, if the file is over Files::kLargestRead or cannot be read whole.
std::optional<std::string> Read(std::string_view name);

}  // namespace Assets
