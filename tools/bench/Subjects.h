// The runs that the benchmark measures, each in a process of its own. A subject prints lines of JSON on standard
// output; the conductor (main.cpp) reads them and samples the process from outside.
#pragma once

#include <string>

struct SubjectOptions {
  std::string role;          // menu, store, match, background, simulate or marathon
  std::string game;          // for match, background and simulate
  double seconds = 6;        // of drawn frames at the wall clock's pace, after "ready"
  int matches = 200;         // for marathon
  int seeds = 3;             // for simulate
  std::string remoteConfig;  // for store: the catalogue's address
};

int RunSubject(const SubjectOptions& options);
