// Rich text as a translator or remote configuration may write it, tags broken, unknown or nested.
#include "Engine/Graphics/RichText.h"

#include "Engine/Graphics/TextLayout.h"
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view markup = Fuzz::Text(data, size);
  const RichText rich = RichText::Parse(markup);

  Fuzz::Expect(rich.marks.empty() || rich.marks.size() == rich.text.size(), "each character has a mark");
  for (const RichText::Mark& mark : rich.marks) {
    Fuzz::Expect(mark.link >= RichText::kNoLink && mark.link < std::ssize(rich.linkIds), "a mark's link exists");
  }
  Fuzz::Expect(rich.MarkAt(rich.text.size()).link == RichText::kNoLink, "past the end there is no mark");
  if (markup.find('<') == markup.npos) Fuzz::Expect(rich.text == DecodeUtf8(markup), "text with no tag is kept");
  return 0;
}
