// A preference file as a damaged disk or a meddling hand may leave it. Whatever it holds, the app starts, reads and
// writes its settings, and a file that it cannot use is set aside whole.
#include "Engine/Storage/Preferences.h"

#include <algorithm>

#include "Engine/Host/Runtime.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/JsonValue.h"
#include "Engine/Storage/TempFolder.h"
#include "Fuzz.h"

namespace fs = std::filesystem;

// The folder lives as long as the process and is shared by successive inputs, so an input must
// leave it empty for the next one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TempFolder dataFolder;
  const fs::path file = dataFolder.Path() / Preferences::kFileName;
  const std::string_view text = Fuzz::Text(data, size);
  Fuzz::Expect(!Files::Replace(file, text), "the file is written");

  const JsonValue stored = JsonValue::Parse(text);
  const auto members = stored.Members();
  // Usable means an object whose members are plain values: {"a":1} is, while [1] and {"a":[]} are
  // not. An object with no members is usable too, since none_of holds over nothing.
  const bool usable = stored.IsObject() && std::ranges::none_of(members, [](const auto& member) {
                        return member.second.IsObject() || member.second.IsArray();
                      });
  {
    Runtime runtime({.dataDir = dataFolder.Path()});
    for (const auto& [key, value] : members) {
      // These results are dropped on purpose: the calls only have to survive a key of any spelling
      // and a value of any type.
      Preferences::Has(key);
      Preferences::GetInt(key);
      Preferences::GetFloat(key);
      if (usable && value.IsText())
        Fuzz::Expect(Preferences::GetString(key) == value.Text(), "a stored text is read back");
    }
    Preferences::SetInt("Fuzz", 1);
  }

  // Read once the runtime's block has ended, so a write made as late as its destruction still
  // counts.
  const JsonValue written = JsonValue::Parse(Files::Read(file).value_or(""));
  Fuzz::Expect(written["Fuzz"].Int() == 1, "the new value is written");
  int setAside = 0;
  for (const auto& entry : fs::directory_iterator(dataFolder.Path())) {
    if (entry.path() == file) continue;
    Fuzz::Expect(Files::Read(entry.path()) == text, "only the damaged file is set aside, and whole");
    ++setAside;
  }
  Fuzz::Expect(setAside == (usable ? 0 : 1), "a file is set aside if and only if it cannot be used");
  // At least as many, not one more: {"a":1} grows to two members, but {"Fuzz":5} stays at one.
  if (usable) Fuzz::Expect(written.Members().size() >= members.size(), "a usable file keeps its values");
  for (const auto& entry : fs::directory_iterator(dataFolder.Path())) fs::remove(entry.path());
  return 0;
}
