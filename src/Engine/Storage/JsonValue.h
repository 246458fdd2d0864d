// A forgiving reader of JSON from outside: whatever is missing or of the wrong kind gives the caller's fallback.
//
//   const auto record = JsonValue::Parse(text);
//   if (!record.IsObject()) return std::nullopt;
//   record["hidden"].Into(settings.hidden);
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Cheap to copy, safe on any thread, and keeps its document alive.
class JsonValue {
 public:
  static constexpr int kDeepestNesting = 64;

  // A missing value if the text is empty, malformed or nested too deeply.
  static JsonValue Parse(std::string_view text);

  bool IsMissing() const { return !value_; }
  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsText() const;
  bool IsNumber() const;

  // A missing value unless this is an object with that member.
  JsonValue operator[](std::string_view name) const;
  // Empty unless this is an array, or an object.
  std::vector<JsonValue> Items() const;
  std::vector<std::pair<std::string, JsonValue>> Members() const;

  bool Bool(bool fallback = false) const;
  // A fraction is cut off, and a number beyond the type's range gives the nearest that fits.
  int Int(int fallback = 0) const;
  float Float(float fallback = 0) const;
  std::string Text(std::string fallback = {}) const;

  // These leave the field as it is when there is no value of its kind.
  void Into(bool& field) const { field = Bool(field); }
  void Into(int& field) const { field = Int(field); }
  void Into(float& field) const { field = Float(field); }
  void Into(std::string& field) const { field = Text(field); }

  // As JSON text again; empty for a missing value.
  std::string Dump() const;

 private:
  JsonValue Inner(const nlohmann::json& value) const;

  std::shared_ptr<const nlohmann::json> value_;
};
