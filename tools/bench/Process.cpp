/*
 * Starts a program with its output and a first-frame pipe tied to this process, and reads the cost
 * of a running process from /proc. The constructor makes both pipes and spawns; after that
 * ReadLine and FirstFrame wait on the read ends within a time limit, and Wait or the destructor
 * reaps the child. Sampling needs just a process id and keeps no state, so a caller gets rates by
 * subtracting one sample from a later one. Samples must be taken before the child is reaped, as
 * its /proc entries go then.
 */
#include "Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kProbeDescriptor = 3;  // where the child finds the pipe of its first frame

std::array<int, 2> Pipe() {
  std::array<int, 2> ends{};
  // Close-on-exec keeps these ends out of spawned programs; the copies that dup2 makes for the
  // child do not carry the flag.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  return ends;
}

// Whether the descriptor became readable within the time.
bool Readable(int descriptor, double timeoutSeconds) {
  pollfd wanted{.fd = descriptor, .events = POLLIN, .revents = 0};
  // An end closed by its writer also counts as readable, so the read that follows returns at once
  // with 0 bytes. Times are cut to whole milliseconds.
  return poll(&wanted, 1, static_cast<int>(timeoutSeconds * 1000)) > 0;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The number after `key` in a file of "key: value" lines.
double Field(const std::string& text, std::string_view key) {
  const auto at = text.find(key);
  return at == text.npos ? 0 : std::strtod(text.c_str() + at + key.size(), nullptr);
}

// User and system time from a stat file: fields 14 and 15, counted after the command's closing parenthesis.
double CpuSeconds(const fs::path& statFile) {
  const std::string stat = ReadAll(statFile);
  // The command may itself hold spaces and parentheses, so the search is for the last one.
  // Skipping it and the space after it leaves field 3 as the first word.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index >= 14) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

Child::Child(const Spawn& spawn) : started_(Clock::now()) {
  const auto output = Pipe(), firstFrame = Pipe();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, firstFrame[1], kProbeDescriptor);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
  environment.insert(environment.end(), spawn.environment.begin(), spawn.environment.end());
  if (spawn.probe) {
    environment.push_back("LD_PRELOAD=" + BesideMe("libbench-probe.so"));
    environment.push_back("BENCH_FIRST_FRAME_FD=" + std::to_string(kProbeDescriptor));
  }
  // The list points into the strings' own buffers and ends with a null, so the strings must
  // outlive the spawn and not change before it.
  const auto pointers = [](std::vector<std::string>& strings) {
    std::vector<char*> list;
    for (std::string& string : strings) list.push_back(string.data());
    list.push_back(nullptr);
    return list;
  };
  std::vector<std::string> arguments = spawn.arguments;
  // Taken again here so that making the pipes and the environment does not count as launch time.
  started_ = Clock::now();
  const int failed = posix_spawn(&pid_, arguments.front().c_str(), &actions, nullptr, pointers(arguments).data(),
                                 pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // With the write ends closed here, the pipes report their end once the child is gone; otherwise
  // ReadLine would wait out its whole time.
  close(output[1]);
  close(firstFrame[1]);
  output_ = output[0];
  firstFrame_ = firstFrame[0];
  if (failed) throw std::runtime_error("cannot start " + arguments.front() + ": " + std::strerror(failed));
}

Child::~Child() {
  if (pid_ > 0) Wait(true);
  close(output_);
  close(firstFrame_);
}

// The deadline is fixed once, so output that arrives in pieces does not extend it. Lines already
// buffered are returned even when no time is left, and a last line without a newline is not
// returned.
std::optional<std::string> Child::ReadLine(double timeoutSeconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
  for (;;) {
    if (const auto end = buffered_.find('\n'); end != buffered_.npos) {
      std::string line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return line;
    }
    const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
    if (left <= 0 || !Readable(output_, left)) return std::nullopt;
    char chunk[4096];
    const auto got = read(output_, chunk, sizeof chunk);
    if (got <= 0) return std::nullopt;
    buffered_.append(chunk, static_cast<std::size_t>(got));
  }
}

std::optional<Clock::time_point> Child::FirstFrame(double timeoutSeconds) {
  std::int64_t nanoseconds = 0;
  if (!Readable(firstFrame_, timeoutSeconds) ||
      read(firstFrame_, &nanoseconds, sizeof nanoseconds) != sizeof nanoseconds)
    return std::nullopt;
  // steady_clock is the monotonic clock that the probe reads.
  return Clock::time_point(std::chrono::nanoseconds(nanoseconds));
}

int Child::Wait(bool kill) {
  if (pid_ <= 0) return -1;
  if (kill) ::kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  // Forgetting the id makes a second Wait, or the destructor after a Wait, do nothing rather than
  // signal an id that the system may have given to another process. A child ended by a signal
  // gives -1, like one already reaped.
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Sample SampleOf(pid_t pid) {
  const fs::path process = fs::path("/proc") / std::to_string(pid);
  Sample sample{.at = Clock::now()};
  sample.residentBytes = Field(ReadAll(process / "status"), "VmRSS:") * 1024;

  sample.cpuSeconds = CpuSeconds(process / "stat");
  std::error_code error;
  for (const auto& task : fs::directory_iterator(process / "task", error)) {
    if (ReadAll(task.path() / "comm").starts_with("llvmpipe")) sample.rasterSeconds += CpuSeconds(task.path() / "stat");
    // The first number in schedstat is the thread's time on a processor in nanoseconds; strtod
    // stops after it.
    sample.runSeconds += std::strtod(ReadAll(task.path() / "schedstat").c_str(), nullptr) / 1e9;
    // The leading newline ties the key to the start of a line, so that nonvoluntary_ctxt_switches
    // cannot match.
    sample.wakeups += static_cast<long>(Field(ReadAll(task.path() / "status"), "\nvoluntary_ctxt_switches:"));
  }
  return sample;
}

std::string BesideMe(const std::string& name) {
  return (fs::read_symlink("/proc/self/exe").parent_path() / name).string();
}
