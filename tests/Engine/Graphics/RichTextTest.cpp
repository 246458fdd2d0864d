/*
 * Checks parsed markup by its plain text and marks, and wrapped layout by where the letters land.
 */
#include "Engine/Graphics/RichText.h"

#include "Engine/Graphics/TextLayout.h"
#include "Support/EngineTest.h"

namespace {

using RichTextTest = EngineTest;

TEST_F(RichTextTest, ColoursNestAndLinksKeepTheirIds) {
  const auto rich = RichText::Parse(R"(a<color=red>ñ<color=#00FF00>c</color><link="http://x/?a=b">d</link></color>e)");
  // Marks are looked up by character, not by byte: ñ counts once, so c is at 2 and d at 3.
  EXPECT_EQ(rich.text, U"añcde");
  EXPECT_EQ(rich.MarkAt(2).color, Color::Hex(0x00FF00));
  EXPECT_EQ(rich.MarkAt(3).color, Color::Hex(0xFF0000));
  EXPECT_EQ(rich.linkIds.at(rich.MarkAt(3).link), "http://x/?a=b");
  EXPECT_EQ(rich.MarkAt(4).color, std::nullopt);
  EXPECT_EQ(rich.MarkAt(4).link, RichText::kNoLink);
}

TEST_F(RichTextTest, WhatIsNotATagStaysAsText) {
  // The unknown colour opens nothing, so the first closing tag ends red, and the spare closing
  // tags vanish instead of showing as text.
  EXPECT_EQ(RichText::Parse("1 < 2 <color=red>> <b> <color=mud></color></color></link><").text,
            U"1 < 2 > <b> <color=mud><");
}

TEST_F(RichTextTest, WrappedTextKeepsItsSizeAndBreaksAWordThatIsTooLong) {
  const std::u32string text = U"a " + std::u32string(40, 'm') + U" z";
  // The box has no height, so the text must overflow it rather than shrink.
  const auto layout = LayOutText(text, 20, {{0, 0}, {200, 0}}, TextAlign::TopLeft, TextFit::Wrap);
  EXPECT_EQ(layout.size, 20);
  EXPECT_GT(layout.height, 80);
  EXPECT_EQ(std::ranges::count(layout.letters, U'm', &TextLayout::Letter::character), 40);
  for (const auto& letter : layout.letters) EXPECT_LT(letter.pen.x, 200);
}

}  // namespace
