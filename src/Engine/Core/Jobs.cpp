#include "Engine/Core/Jobs.h"

#include <SDL_thread.h>

#include <atomic>
#include <list>
#include <thread>

#include "Engine/Core/PerRun.h"

namespace Jobs {
namespace {

struct Job {
  Ref<const Referable> owner;
  Pace pace;
  std::function<void()> done;
  std::atomic<bool> finished = false;
  std::jthread thread;  // last, so that it is joined before the rest goes
};

struct State {
  std::list<Job> jobs;

  ~State() {
    for (Job& job : jobs) job.thread.request_stop();
  }
};

}  // namespace

void StartTask(const Referable& owner, Pace pace, std::function<void(std::stop_token)> work,
               std::function<void()> done) {
  Job& job = PerRun<State>().jobs.emplace_back();
  job.owner = owner;
  job.pace = pace;
  job.done = std::move(done);
  job.thread = std::jthread([&job, work = std::move(work)](std::stop_token stop) {
    work(stop);
    // The thread ends here, and SDL frees what it keeps for each thread (an error text, set by a picture that
    // failed to decode) only for threads that it made itself.
    SDL_TLSCleanup();
    job.finished = true;
    job.finished.notify_one();
  });
}

void Collect(bool waitForQuickJobs) {
  auto& jobs = PerRun<State>().jobs;
  std::list<Job> finished;
  for (auto next = jobs.begin(); next != jobs.end();) {
    const auto job = next++;
    if (!job->owner) job->thread.request_stop();
    if (waitForQuickJobs && job->pace == Pace::Quick) job->finished.wait(false);
    if (job->finished) finished.splice(finished.end(), jobs, job);
  }
  for (Job& job : finished) {
    if (job.owner) job.done();
  }
}

}  // namespace Jobs
