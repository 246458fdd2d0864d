/*
 * Turns a text into lines, lines into cells, and, in Read, cells into typed records. ReadLines
 * returns at least one line and SplitCells at least one cell, even for empty input, which is why
 * Read can call front() unchecked. Cells become numbers only in Read.
 */
#include "Orvane/Localization/CSVReader.h"

#include <algorithm>
#include <span>

#include "Orvane/Localization/ParseNumber.h"

namespace Orvane::Texts::CSVReader {
namespace {

constexpr char kQuote = '"';

std::string WithoutQuotes(std::string_view cell) {
  const std::size_t first = cell.find_first_not_of(TRIM_CHARS);
  // A cell of nothing but quotes is empty.
  if (first == cell.npos) return {};
  return std::string(cell.substr(first, cell.find_last_not_of(TRIM_CHARS) + 1 - first));
}

// Cuts at each comma that has an even number of quotes after it.
Line SplitCells(std::string_view line) {
  Line cells;
  auto quotesAhead = std::ranges::count(line, kQuote);
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == kQuote) --quotesAhead;
    // In a,"b,c",d the three commas have 2, 1 and 0 quotes ahead, so the middle one stays in its
    // cell.
    if (line[i] != ',' || quotesAhead % 2 != 0) continue;
    cells.push_back(WithoutQuotes(line.substr(start, i - start)));
    start = i + 1;
  }
  cells.push_back(WithoutQuotes(line.substr(start)));
  return cells;
}

Value ValueOf(const std::string& cell) {
  // The integer is tried first, since a float would accept it too: 12 stays an int, while 1.5
  // becomes a float.
  if (const auto integer = ParseNumber<int>(cell)) return *integer;
  if (const auto number = ParseNumber<float>(cell)) return *number;
  return cell;
}

}  // namespace

std::vector<Line> ReadLines(std::string_view data) {
  std::vector<Line> lines;
  while (true) {
    const std::size_t end = data.find_first_of("\r\n");
    lines.push_back(SplitCells(data.substr(0, end)));
    if (end == data.npos) return lines;
    data.remove_prefix(end);
    data.remove_prefix(data.starts_with("\r\n") || data.starts_with("\n\r") ? 2 : 1);
  }
}

std::vector<Record> Read(std::string_view data) {
  const auto lines = ReadLines(data);
  const Line& header = lines.front();
  std::vector<Record> records;
  for (const Line& line : std::span(lines).subspan(1)) {
    if (line.front().empty()) continue;
    Record& record = records.emplace_back();
    // Cells beyond the header are dropped, and a short line leaves its last keys out.
    for (std::size_t i = 0; i < std::min(header.size(), line.size()); ++i) record[header[i]] = ValueOf(line[i]);
  }
  return records;
}

}  // namespace Orvane::Texts::CSVReader
