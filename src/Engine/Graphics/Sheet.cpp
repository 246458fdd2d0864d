#include "Engine/Graphics/Sheet.h"

#include <charconv>
#include <unordered_map>

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Files.h"

namespace {

constexpr auto npos = std::string_view::npos;

// Far above the largest bundled picture. What the rasteriser spends on a path grows with the square of its segments,
// so that one heavy file would hold up the first frame for minutes.
constexpr std::uintmax_t kMostBytes = 1 << 20;

struct LoadedSheets : std::unordered_map<std::string, std::shared_ptr<const Sheet>> {};

// Nothing, after an error line, for a file over the limit; empty for one that is missing.
std::optional<std::string> ReadSvg(const std::string& name) {
  const auto path = Assets::Find("art/" + name + ".svg");
  std::error_code error;
  if (path && std::filesystem::file_size(*path, error) > kMostBytes) {
    Log::Error("[Sheet] The picture '{}' is over {} KiB, too heavy to draw", name, kMostBytes >> 10);
    return std::nullopt;
  }
  return path ? Files::Read(*path, kMostBytes).value_or("") : "";
}

std::string_view TagAt(std::string_view svg, std::size_t start) {
  return start == npos ? "" : svg.substr(start, svg.find('>', start) - start + 1);
}

std::string_view Attribute(std::string_view tag, std::string_view name) {
  const std::string lead = fmt::format(" {}=\"", name);
  const std::size_t found = tag.find(lead);
  if (found == npos) return "";
  tag.remove_prefix(found + lead.size());
  return tag.substr(0, tag.find('"'));
}

float Number(std::string_view text) {
  float number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

// The group that opens at `start`, up to and with its closing tag.
std::string_view GroupAt(std::string_view svg, std::size_t start) {
  int depth = 0;
  for (std::size_t at = start; at != npos; at = svg.find('<', at + 1)) {
    const std::string_view tag = TagAt(svg, at);
    if ((tag == "<g>" || tag.starts_with("<g ")) && !tag.ends_with("/>")) ++depth;
    if (tag == "</g>") --depth;
    if (depth == 0) return svg.substr(start, at + tag.size() - start);
  }
  return svg.substr(start);
}

}  // namespace

const std::shared_ptr<const Sheet>& Sheet::Load(const std::string& name) {
  auto& sheet = PerRun<LoadedSheets>()[name];
  if (!sheet) {
    const auto svg = ReadSvg(name);
    sheet = std::make_shared<Sheet>(svg.value_or(""));
    if (svg && Rect{{}, sheet->Size()}.Empty()) Log::Error("[Sheet] The picture '{}' is missing or has no size", name);
  }
  return sheet;
}

Sheet::Sheet(std::string svg) : svg_(std::move(svg)) {
  const std::string_view root = TagAt(svg_, svg_.find("<svg"));
  size_ = {Number(Attribute(root, "width")), Number(Attribute(root, "height"))};

  for (std::size_t at = svg_.find("<g "); at != npos; at = svg_.find("<g ", at)) {
    const std::string_view tag = TagAt(svg_, at);
    const std::string_view id = Attribute(tag, "id");
    if (!id.empty()) parts_.push_back({id, tag, GroupAt(svg_, at)});
    at += id.empty() ? 1 : parts_.back().whole.size();
  }
}

std::optional<Vec2> Sheet::Pivot(std::string_view id) const {
  const Part* part = FindPart(id);
  const std::string_view pivot = part ? Attribute(part->openingTag, "data-pivot") : "";
  if (pivot.empty()) return std::nullopt;
  return Vec2{Number(pivot), size_.y - Number(pivot.substr(pivot.find(' ') + 1))};
}

std::string Sheet::Svg(std::string_view id) const {
  constexpr std::string_view kHidden = R"( display="none")";
  std::string svg = svg_;
  if (id.empty()) return svg;

  // From the back, so that the earlier parts stay where they are.
  for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
    const std::size_t start = part->whole.data() - svg_.data();
    if (part->id != id) {
      svg.erase(start, part->whole.size());
    } else if (const std::size_t hidden = part->openingTag.find(kHidden); hidden != npos) {
      svg.erase(start + hidden, kHidden.size());
    }
  }
  return svg;
}

const Sheet::Part* Sheet::FindPart(std::string_view id) const {
  const auto found = std::ranges::find(parts_, id, &Part::id);
  return found == parts_.end() ? nullptr : &*found;
}
