/*
 * Runs routines as tasks: Start runs one at once up to its first wait, and later passes resume
 * those whose wait is over. Resume notes when a wait is due and the frame it began in, and IsDue
 * reads both. Stopping only marks a task; Sweep frees it.
 */
#include "Engine/Core/Scheduler.h"

#include "Engine/Core/Time.h"

void Task::Stop() {
  stopped_ = true;
  ExpireRefs();
}

namespace Engine {

Ref<Task> Scheduler::Start(Component& owner, Routine routine) {
  Task& task = *tasks_.emplace_back(std::make_unique<Task>(owner, std::move(routine)));
  // The promise keeps a pointer into the task, which stays good as tasks_ grows because each Task
  // has its own allocation.
  task.routine_.handle_.promise().wait = &task.wait_;
  task.wait_.resume = task.routine_.handle_;
  Resume(task);
  return task;
}

void Scheduler::StopAllOf(const Component& owner) {
  for (const auto& task : tasks_) {
    if (task->owner_ == &owner) task->Stop();
  }
}

void Scheduler::ResumeDue() { ResumeWhere(IsDue); }

void Scheduler::ResumeEndOfFrame() {
  ResumeWhere([](const Task& task) { return task.wait_.kind == Wait::Kind::EndOfFrame; });
}

void Scheduler::Sweep() {
  std::erase_if(tasks_, [](const auto& task) { return task->stopped_; });
}

// By index, since a routine may start others; those wait for the next pass.
void Scheduler::ResumeWhere(bool (*ready)(const Task&)) {
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (!task.stopped_ && ready(task)) Resume(task);
  }
}

void Scheduler::Resume(Task& task) {
  task.wait_.resume.resume();
  if (task.routine_.handle_.done()) return task.Stop();

  const double now = task.wait_.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now();
  // A wait of 0.1 s begun at 2 is due at 2.09999, so a clock a hair short of 2.1 still ends it.
  task.due_ = now + task.wait_.seconds - Clock::kTolerance;
  task.waitingSinceFrame_ = Time::Frame();
}

bool Scheduler::IsDue(const Task& task) {
  // Without this a wait of zero seconds, whose due time is already past, could end in the frame
  // that began it.
  if (task.waitingSinceFrame_ == Time::Frame()) return false;
  switch (task.wait_.kind) {
    case Wait::Kind::GameTime: return Time::Now() >= task.due_;
    case Wait::Kind::RealTime: return Time::RealNow() >= task.due_;
    case Wait::Kind::Condition: return task.wait_.condition();
    case Wait::Kind::EndOfFrame: break;
  }
  return false;
}

}  // namespace Engine
