// Remote configuration as any server might send it: the JSON reader, the values by key that the app asks for, and
// the cross-promotion catalogue read from them.
#include "Engine/Host/Runtime.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/JsonValue.h"
#include "Engine/Storage/TempFolder.h"
#include "Fuzz.h"
#include "Orvane/CrossPromo/RetrievedCrossPromoInfo.h"
#include "Sdk/Firebase/LocalFirebase.h"

using namespace Orvane::CrossPromo;

namespace {

// Asks for everything in every way that a reader might.
void Walk(const JsonValue& value) {
  value.Bool();
  value.Int();
  value.Float();
  value.Text();
  for (const JsonValue& item : value.Items()) Walk(item);
  for (const auto& [name, member] : value.Members()) {
    Fuzz::Expect(!value[name].IsMissing(), "a member can be found by its name");
    Walk(member);
  }
}

void ReadCatalogue(std::string_view text) {
  const auto catalogue = RetrievedCrossPromoInfo::Parse(text);
  if (!catalogue) return;
  for (std::size_t i = 0; i < catalogue->GameInfoList.size(); ++i) {
    const RetrievedGameInfo& game = catalogue->GameInfoList[i];
    game.GetGameInfo_UL(static_cast<int>(i), catalogue->GameName);
    game.Titles.In(Utilities::LanguageCode::RU);
    if (game.Featured) game.Featured->In(Utilities::LanguageCode::ID);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TempFolder dataFolder;
  static Runtime runtime({.dataDir = dataFolder.Path()});
  const std::string_view text = Fuzz::Text(data, size);

  const JsonValue document = JsonValue::Parse(text);
  Walk(document);
  if (!document.IsMissing()) {
    Fuzz::Expect(JsonValue::Parse(document.Dump()).Dump() == document.Dump(), "what is written back reads the same");
  }
  ReadCatalogue(text);

  // The values that the last run kept, as the app reads them on starting.
  Fuzz::Expect(!Files::Replace(dataFolder.Path() / Sdk::LocalFirebase::kActiveValuesFile, text), "the file is written");
  Sdk::LocalFirebase firebase;
  for (const auto& [key, value] : document.Members()) {
    const std::string given = firebase.GetValue(key);
    if (value.IsText()) Fuzz::Expect(given == value.Text(), "a text is given as it is");
    if (!value.IsText() && !value.IsNull()) Fuzz::Expect(JsonValue::Parse(given).Dump() == value.Dump(), "as JSON");
    Walk(JsonValue::Parse(given));
    ReadCatalogue(given);
  }
  return 0;
}
