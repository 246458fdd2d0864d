/*
 * Checks the path from CSV text to localized texts: cutting into lines and cells, reading typed
 * records, and collecting texts by code and language. The hand-written reader is compared with a
 * second cutter that applies the reader's published patterns through a regular expression engine,
 * so the patterns and the code can't drift apart unnoticed. The last test reads the app's bundled
 * table and checks that it is complete.
 */
#include <ranges>
#include <regex>

#include "Orvane/Localization/CSVReader.h"
#include "Orvane/Localization/TextsContainer.h"
#include "Support/EngineTest.h"

namespace Orvane::Texts {
namespace {

using enum SystemLanguage;
using testing::ElementsAre;
using TextTablesTest = EngineTest;

// Gives one piece more than there are separators, empty ones included, so a text that ends in a
// separator ends in an empty piece.
std::vector<std::string> SplitAt(const std::string& text, const char* pattern) {
  std::vector<std::string> pieces;
  auto start = text.begin();
  const std::regex separator(pattern);
  for (std::sregex_iterator match(text.begin(), text.end(), separator), end; match != end; ++match) {
    pieces.emplace_back(start, (*match)[0].first);
    start = (*match)[0].second;
  }
  // The rest after the last separator, or the whole text if there was none.
  pieces.emplace_back(start, text.end());
  return pieces;
}

// What the reader's own patterns make of a text, cut by a regular expression engine.
std::vector<CSVReader::Line> CutByThePatterns(const std::string& text) {
  std::vector<CSVReader::Line> lines;
  for (const std::string& line : SplitAt(text, CSVReader::LINE_SPLIT_RE)) {
    CSVReader::Line& cells = lines.emplace_back();
    for (std::string cell : SplitAt(line, CSVReader::SPLIT_RE)) {
      // Trims both ends but nothing inside. For a quoted "b, c" the first kept character is at 1
      // and the last at 4, so the length is 4 + 1 - 1 = 4. A cell made up of trimmed characters
      // alone becomes empty.
      const std::size_t first = cell.find_first_not_of(CSVReader::TRIM_CHARS);
      cells.push_back(
          first == cell.npos ? "" : cell.substr(first, cell.find_last_not_of(CSVReader::TRIM_CHARS) + 1 - first));
    }
  }
  return lines;
}

TEST_F(TextTablesTest, CutsLinesAndCells) {
  // A pair of return and line feed, in either order, is one break, and two line feeds are two. In
  // the last case the first comma has a single quote mark after it and does not split, while the
  // second has none after it and does.
  const std::pair<const char*, std::vector<CSVReader::Line>> cases[] = {
      {"a\r\nb\n\rc\nd\re\n\n", {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {""}, {""}}},
      {R"(a,"b, c", d ,)", {{"a", "b, c", " d ", ""}}},
      {R"(""a"",say "hi" now,\n)", {{"a", R"(say "hi" now)", R"(\n)"}}},
      {R"(a,b"c,d)", {{R"(a,b"c)", "d"}}},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(CSVReader::ReadLines(text), lines) << text;
    EXPECT_EQ(CutByThePatterns(text), lines) << "the patterns, on " << text;
  }
}

TEST_F(TextTablesTest, RecordsHoldNumbersWhereCellsAreNumbers) {
  using CSVReader::Record;
  // The header names the fields. A cell beyond it is dropped, a row with an empty first cell is
  // skipped, and a short row gives a record with fewer fields. 3000000000 doesn't fit an int and
  // becomes a float, and "2x" stays text.
  EXPECT_THAT(CSVReader::Read("id,n\na,-3,extra\n,9\n1.5\n2x,3000000000"),
              ElementsAre(Record{{"id", "a"}, {"n", -3}}, Record{{"id", 1.5f}}, Record{{"id", "2x"}, {"n", 3e9f}}));
}

TEST_F(TextTablesTest, TheFirstDefinitionOfACodeWins) {
  // A language can be given by number, and 10 is English. The fourth cell of the first row has no
  // column and is ignored, and the line break at the end yields an entry with an empty code.
  TextsContainer texts({"One", ",Spanish,10\nyes,sí,yes,extra\nyes,no,no\nshort,\n"});
  EXPECT_TRUE(Logged("[TextContainer] ERROR: Duplicated textCode found 'yes', ignoring CSV line"));
  const TextTable other{"Two", ",English\nyes,aye"};
  // The code is already taken, so the first merge changes nothing; with the prefix it is a new
  // code.
  texts.Merge(other);
  texts.Merge(other, "sea_");

  EXPECT_THAT(texts.GetCodes(), ElementsAre("yes", "short", "", "sea_yes"));
  EXPECT_THAT(texts.GetLanguages(), ElementsAre(Spanish, English));
  EXPECT_EQ(texts.GetText(English, "yes"), "yes");
  EXPECT_EQ(texts.GetText(English, "sea_yes"), "aye");
  std::string text;
  // An empty cell is a text that exists, while a cell missing from a short row is not.
  EXPECT_TRUE(texts.TryGetText(Spanish, "short", text));
  EXPECT_FALSE(texts.TryGetText(English, "short", text));
}

TEST_F(TextTablesTest, UnusableTablesGiveNoTexts) {
  EXPECT_FALSE(TextsContainer::Read(TextTable::Load("Missing")));
  EXPECT_FALSE(TextsContainer::Read({"Bare", ",Klingon"}));
  // A table that is absent or has no known language is no error, unlike the two below.
  EXPECT_EQ(Log::ErrorCount(), 0);

  // The name and the number mean the same language, so it appears twice.
  EXPECT_FALSE(TextsContainer::Read({"Twice", ",English,10\na,b,c"}));
  // Language names are matched with their capital letter.
  EXPECT_FALSE(TextsContainer::Read({"Lower", ",English,spanish\na,b,c"}));
  EXPECT_TRUE(Logged("[TextContainer] ERROR at 'Lower': spanish is not a valid SystemLanguage value"));
}

TEST_F(TextTablesTest, EveryTextOfTheAppIsThereInAllEightLanguages) {
  const TextTable table = TextTable::Load("Texts");
  const TextsContainer texts(table);
  EXPECT_EQ(Log::ErrorCount(), 0);
  EXPECT_EQ(texts.GetText(Russian, "language_name"), "Русский");

  const SystemLanguage languages[] = {English, Spanish, French, Italian, Portuguese, German, Russian, Indonesian};
  for (const CSVReader::Line& row : CSVReader::ReadLines(table.text) | std::views::drop(1)) {
    // A blank line, such as the one after a final line break, reads as one empty cell.
    if (row == CSVReader::Line{""}) continue;
    // Eight texts and the code make nine cells; an unquoted comma would make a tenth and shift the
    // texts after it.
    EXPECT_EQ(row.size(), 1 + std::size(languages)) << row[0] << ": a text with a comma goes in double quotes";
    for (const SystemLanguage language : languages) {
      EXPECT_NE(texts.GetText(language, row[0]), "") << row[0] << " in " << LanguageName(language);
    }
  }
}

}  // namespace
}  // namespace Orvane::Texts
