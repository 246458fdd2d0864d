// Starting the benchmark's subjects and reading them from outside, through /proc.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct Spawn {
  std::vector<std::string> arguments;    // the program first
  std::vector<std::string> environment;  // NAME=VALUE, added to this process's
  bool probe = false;                    // preload the probe: see probe.cpp
};

// A child process, killed and reaped when this goes.
class Child {
 public:
  explicit Child(const Spawn& spawn);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t Pid() const { return pid_; }
  std::chrono::steady_clock::time_point Started() const { return started_; }

  // The next line of its standard output, or nothing if it ends or the time runs out first.
  std::optional<std::string> ReadLine(double timeoutSeconds);
  // When its first frame was presented, by the same clock as Started().
  std::optional<std::chrono::steady_clock::time_point> FirstFrame(double timeoutSeconds);

  // Its exit status; kills it first if `kill`.
  int Wait(bool kill = false);

 private:
  pid_t pid_ = -1;
  int output_ = -1, firstFrame_ = -1;
  std::string buffered_;
  std::chrono::steady_clock::time_point started_;
};

// What /proc tells of a process and all its threads.
struct Sample {
  double residentBytes = 0;
  double cpuSeconds = 0;     // user and system, of every thread that ever ran, to the clock's tick
  double runSeconds = 0;     // on a processor, of the threads alive now, to the nanosecond
  double rasterSeconds = 0;  // user and system, of the software renderer's threads alive now
  long wakeups = 0;          // voluntary switches of the threads alive now
  std::chrono::steady_clock::time_point at;
};
Sample SampleOf(pid_t pid);

// Where the probe library is built: beside the running program.
std::string BesideMe(const std::string& name);
