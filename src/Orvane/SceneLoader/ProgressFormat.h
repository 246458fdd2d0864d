// Fills a composite format of one argument, such as "{0:0} %" or "Loading {0:F1}", with a number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// "{0}" gives the number's short form; after a colon, "F" or "N" with a count of decimals, or a pattern of "0", "#"
// and ".". "{{" and "}}" are braces. Nothing when the format holds another argument or a brace left open.
std::optional<std::string> FormatProgress(std::string_view format, float value);

}  // namespace Orvane
