/*
 * Measures the text once at size 1 and works out every line from differences between those starts,
 * so that trying another size only means dividing the room by it. `LayOutText` calls `Measure` and
 * `Break`, then either splits long words or breaks again at ever smaller sizes, and places the
 * letters last.
 */
#include "Engine/Graphics/TextLayout.h"

#include <bit>
#include <limits>

#include "Engine/Graphics/Typeface.h"

namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.1f;  // of the wanted size

struct Line {
  std::size_t begin, end;
  float width;
};

// Where each character starts if the text were one line at size 1, and last where it would end.
std::vector<float> Measure(const std::u32string& text) {
  std::vector<float> starts{0};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const float kerning = i + 1 < text.size() ? Typeface::Kerning(text[i], text[i + 1]) : 0;
    // Control characters such as line feeds take no width but still get an entry, so that indices
    // into the text and the starts agree.
    starts.push_back(starts.back() + (text[i] < ' ' ? 0 : Typeface::Advance(text[i]) + kerning));
  }
  return starts;
}

// Even an empty text gives one line, which `Extent` needs for its maximum.
std::vector<Line> Break(const std::u32string& text, const std::vector<float>& starts, float width) {
  std::vector<Line> lines;
  std::size_t begin = 0, end = 0;
  const auto finishLine = [&] {
    lines.push_back({begin, end, starts[end] - starts[begin]});
    begin = end + 1;
  };
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool lineEnds = i == text.size() || text[i] == '\n';
    if (!lineEnds && text[i] != ' ') continue;
    // `end` is still the previous break, the last that fitted. With characters 1 wide and a width
    // of 5, "aa bb cc" overflows at 8 and is cut at 5, and the next line begins at 6, past the
    // space. A single word that is too wide stays whole.
    if (end > begin && starts[i] - starts[begin] > width) finishLine();
    end = i;
    if (lineEnds) finishLine();
  }
  return lines;
}

std::vector<Line> SplitLongWords(const std::vector<Line>& lines, const std::vector<float>& starts, float width) {
  std::vector<Line> pieces;
  for (const Line& line : lines) {
    std::size_t begin = line.begin;
    // Starting one past `begin` leaves at least one character in each piece, however narrow the
    // room. Five characters 1 wide in a width of 2 become pieces of 2, 2 and 1.
    for (std::size_t i = begin + 1; i < line.end; ++i) {
      if (starts[i + 1] - starts[begin] <= width) continue;
      pieces.push_back({begin, i, starts[i] - starts[begin]});
      begin = i;
    }
    pieces.push_back({begin, line.end, starts[line.end] - starts[begin]});
  }
  return pieces;
}

Vec2 Extent(const std::vector<Line>& lines) {
  return {std::ranges::max(lines, {}, &Line::width).width, (lines.size() - 1) * Typeface::kLineHeight + 1};
}

Vec2 AlignmentOf(TextAlign align) {
  return {align == TextAlign::Center  ? 0.5f
          : align == TextAlign::Right ? 1
                                      : 0,
          align == TextAlign::TopLeft ? 1 : 0.5f};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading ones give the sequence's length, or 0 for ASCII. For C3 A9 that is 2, the mask
    // leaves 3, and the next byte makes it E9. A stray continuation byte counts 1 and is refused
    // below.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    int read = 1;
    for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
      character = character << 6 | (text[i++] & 0x3F);
    }
    const bool valid = length == 0 || (length >= 2 && length <= 4 && read == length && character <= 0x10FFFF);
    decoded.push_back(valid ? character : U'\uFFFD');
  }
  return decoded;
}

TextLayout LayOutText(const std::u32string& text, float size, const Rect& box, TextAlign align, TextFit fit) {
  const auto limit = [](float side) { return side > 0 ? side : std::numeric_limits<float>::infinity(); };
  const Vec2 room{limit(box.Size().x), limit(box.Size().y)};
  const std::vector<float> starts = Measure(text);

  TextLayout layout{size};
  std::vector<Line> lines = Break(text, starts, room.x / size);
  if (fit == TextFit::Wrap) lines = SplitLongWords(lines, starts, room.x / size);
  // Lines are broken anew at each size, since smaller text fits more words on a line. At about a
  // tenth of the wanted size it gives up, and the text may still overflow.
  while (fit == TextFit::Shrink && glm::any(glm::greaterThan(Extent(lines) * layout.size, room)) &&
         layout.size > size * kSmallestShare) {
    layout.size *= kShrinkStep;
    lines = Break(text, starts, room.x / layout.size);
  }
  layout.height = Extent(lines).y * layout.size;

  const Vec2 alignment = AlignmentOf(align);
  const Vec2 origin = box.PointAt(alignment);
  // In units of the text size, with y upwards. For one centred line this is minus half the cap
  // height, which puts the middle of the capitals on the box's centre.
  float baseline = Extent(lines).y * (1 - alignment.y) - (1 + Typeface::kCapHeight) / 2;
  for (const Line& line : lines) {
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Vec2 pen{starts[i] - starts[line.begin] - line.width * alignment.x, baseline};
      if (text[i] >= ' ') layout.letters.push_back({text[i], i, origin + pen * layout.size});
    }
    baseline -= Typeface::kLineHeight;
  }
  return layout;
}
