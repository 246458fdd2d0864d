// A table of texts as a spreadsheet may export it: any quoting, line ends, header and number of cells.
#include "Engine/Host/Runtime.h"
#include "Fuzz.h"
#include "Orvane/Localization/CSVReader.h"
#include "Orvane/Localization/TextsContainer.h"

using namespace Orvane;
using namespace Orvane::Texts;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Runtime runtime({});
  const std::string_view text = Fuzz::Text(data, size);

  const auto lines = CSVReader::ReadLines(text);
  Fuzz::Expect(!lines.empty(), "there is a line");
  for (const CSVReader::Line& line : lines) Fuzz::Expect(!line.empty(), "each line has a cell");
  CSVReader::Read(text);

  const auto table = TextsContainer::Read({"Fuzz", std::string(text)});
  if (!table) return 0;
  for (const std::string& code : table->GetCodes()) {
    Fuzz::Expect(table->GetTextCodeLanguagesDictionary(code) != nullptr, "a listed code has texts");
    for (const SystemLanguage language : table->GetLanguages()) table->GetText(language, code);
  }
  return 0;
}
