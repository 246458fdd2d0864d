/*
 * Parses small texts and checks that a value which is absent, of another kind or out of range
 * yields a fallback or the nearest limit, and that bad text yields a missing value.
 */
#include "Engine/Storage/JsonValue.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(JsonValueTest, MissingAndMistypedFieldsFallBack) {
  const auto record = JsonValue::Parse(R"({"n": 2.9, "huge": 1e300, "text": "5", "list": [true, {"a": "b"}]})");
  EXPECT_EQ(record["n"].Int(), 2);
  // Numbers too large for the type are clamped, while 2.9 above loses its fraction.
  EXPECT_EQ(record["huge"].Int(), std::numeric_limits<int>::max());
  EXPECT_EQ(record["huge"].Float(), std::numeric_limits<float>::max());
  EXPECT_EQ(record["text"].Int(7), 7);
  EXPECT_EQ(record["n"].Text("none"), "none");
  EXPECT_TRUE(record["absent"]["deeper"].Bool(true));
  EXPECT_TRUE(record.Items().empty());
  EXPECT_EQ(record["list"].Items().at(1)["a"].Text(), "b");
}

TEST(JsonValueTest, RefusesMalformedAndVeryDeepText) {
  const std::string open(100000, '['), close(100000, ']');
  // The explicit length keeps what follows the NUL: 2 + 1 + 8 = 11 characters.
  const std::string cutByANul("{}\0{\"a\": 1}", 11);
  for (const std::string& text :
       {std::string(), std::string("{\"a\":"), std::string("\"\xff\""), open + close, cutByANul}) {
    EXPECT_TRUE(JsonValue::Parse(text).IsMissing()) << text.substr(0, 10);
  }
  EXPECT_TRUE(JsonValue::Parse("\"\\\"" + open + '"').IsText()) << "brackets in a string are not nesting";
}

}  // namespace
