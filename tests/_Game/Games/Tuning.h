// Checks a game's tuning numbers, as the match has them, against the figures that its rules give, each by name.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

struct TuningRow {
  template <class Value, class Expected>  // any kind of number, whole or not
  TuningRow(const char* name, Value value, Expected expected)
      : name(name), value(static_cast<double>(value)), expected(static_cast<double>(expected)) {}

  const char* name;
  double value;     // what the game holds
  double expected;  // what its rules say
};

inline void ExpectTuning(std::initializer_list<TuningRow> rows) {
  for (const TuningRow& row : rows) EXPECT_FLOAT_EQ(float(row.value), float(row.expected)) << row.name;
}
