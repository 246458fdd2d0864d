/*
 * Parses text into a shared read-only document and hands out handles to it or to nodes inside it.
 * A failed lookup gives an empty handle, on which further lookups and readers still work, so a
 * chain such as record["a"]["b"] needs no checks in between.
 */
#include "Engine/Storage/JsonValue.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

template <class Number>
Number Nearest(const json& number) {
  using Limits = std::numeric_limits<Number>;
  // Clamped while still a double, because casting a value out of range is undefined: as int, 3e9
  // gives 2147483647 and -2.7 gives -2. For a float, min() would be the smallest positive normal
  // value, hence lowest().
  return static_cast<Number>(std::clamp<double>(number.get<double>(), Limits::lowest(), Limits::max()));
}

// The parser copes with any depth, but copying or printing a document recurses and would overflow the stack.
bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size() && depth <= JsonValue::kDeepestNesting; ++i) {
    const char c = text[i];
    if (c == '"') inString = !inString;
    // Skips the escaped character, so that an escaped quote does not end the string. Brackets
    // within strings do not count: ["[["] is one level deep.
    if (inString && c == '\\') ++i;
    if (!inString) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
  }
  return depth > JsonValue::kDeepestNesting;
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
  JsonValue root;
  // The parser takes a nul byte for the end, and would read "{}\0..." as the whole of "{}".
  if (text.find('\0') != text.npos || NestsTooDeeply(text)) return root;
  json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_discarded()) root.value_ = std::make_shared<const json>(std::move(document));
  return root;
}

JsonValue JsonValue::Inner(const json& value) const {
  JsonValue inner;
  // Points at the inner node but shares ownership of the whole document, so a member outlives the
  // handle it came from and nothing is copied.
  inner.value_ = {value_, &value};
  return inner;
}

// A JSON null is not a missing value: IsMissing is false for it, yet Bool, Int, Float and Text
// still give their fallback.
bool JsonValue::IsNull() const { return value_ && value_->is_null(); }
bool JsonValue::IsObject() const { return value_ && value_->is_object(); }
bool JsonValue::IsArray() const { return value_ && value_->is_array(); }
bool JsonValue::IsText() const { return value_ && value_->is_string(); }
bool JsonValue::IsNumber() const { return value_ && value_->is_number(); }

JsonValue JsonValue::operator[](std::string_view name) const {
  if (!IsObject()) return {};
  const auto member = value_->find(name);
  return member == value_->end() ? JsonValue() : Inner(*member);
}

std::vector<JsonValue> JsonValue::Items() const {
  std::vector<JsonValue> items;
  if (!IsArray()) return items;
  for (const json& item : *value_) items.push_back(Inner(item));
  return items;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
  std::vector<std::pair<std::string, JsonValue>> members;
  if (!IsObject()) return members;
  for (const auto& member : value_->items()) members.emplace_back(member.key(), Inner(member.value()));
  return members;
}

bool JsonValue::Bool(bool fallback) const { return value_ && value_->is_boolean() ? value_->get<bool>() : fallback; }
int JsonValue::Int(int fallback) const { return IsNumber() ? Nearest<int>(*value_) : fallback; }
float JsonValue::Float(float fallback) const { return IsNumber() ? Nearest<float>(*value_) : fallback; }
std::string JsonValue::Text(std::string fallback) const { return IsText() ? value_->get<std::string>() : fallback; }
std::string JsonValue::Dump() const { return value_ ? value_->dump() : ""; }
