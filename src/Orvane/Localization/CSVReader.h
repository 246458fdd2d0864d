// Cuts comma-separated text into lines and cells.
//
// A comma between double quotes stays in its cell, and a cell loses the quotes at its ends. There are no escapes,
// and no cell spans lines.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Orvane::Texts::CSVReader {

// The rules of a table, as patterns: a line ends at any of these breaks, tried in this order; a cell ends at a comma
// with an even number of quotes after it on its line; and a cell loses these characters at both ends. The functions
// below follow them by hand, in a single pass over each line.
inline constexpr const char* LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
inline constexpr const char* SPLIT_RE = ",(?=(?:(?:[^\"]*\"){2})*[^\"]*$)";
inline constexpr std::string_view TRIM_CHARS = "\"";

using Line = std::vector<std::string>;
using Value = std::variant<int, float, std::string>;
using Record = std::map<std::string, Value>;

// A final line break is followed by one more line, with one empty cell.
std::vector<Line> ReadLines(std::string_view data);

// Each later line whose first cell is not empty, keyed by the first line's cells.
std::vector<Record> Read(std::string_view data);

}  // namespace Orvane::Texts::CSVReader
