// Checks a rule of chance by how often its draw came out one way over many draws.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

// The bounds lie six standard deviations of the count on either side of its mean: a sound rule falls outside them
// about twice in a billion runs, and a rule whose chance is off by more than the band's width fails.
inline void ExpectShare(int count, int draws, double chance, std::string_view what) {
  const double mean = draws * chance;
  const double band = 6 * std::sqrt(draws * chance * (1 - chance));
  EXPECT_GE(count, mean - band) << what << ": " << count << " of " << draws << " draws, for a chance of " << chance;
  EXPECT_LE(count, mean + band) << what << ": " << count << " of " << draws << " draws, for a chance of " << chance;
}
