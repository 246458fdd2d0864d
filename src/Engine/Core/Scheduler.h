// Keeps the started routines and resumes each when its wait is over. Scripts reach it through Component::Start. Private
// to the engine.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

class Component;

// A started routine. A Ref to it tests false once it has finished or been stopped.
class Task : public Referable {
 public:
  Task(Component& owner, Routine routine) : owner_(&owner), routine_(std::move(routine)) {}

  // A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  friend class Engine::Scheduler;

  const Component* owner_;
  Routine routine_;
  Wait wait_;
  double due_ = 0;
  std::int64_t waitingSinceFrame_ = 0;
  bool stopped_ = false;
};

namespace Engine {

class Scheduler {
 public:
  Ref<Task> Start(Component& owner, Routine routine);
  void StopAllOf(const Component& owner);

  void ResumeDue();
  void ResumeEndOfFrame();

  // Frees the routines that have ended. Never called from inside one.
  void Sweep();

 private:
  static void Resume(Task& task);
  static bool IsDue(const Task& task);
  void ResumeWhere(bool (*ready)(const Task&));

  std::vector<std::unique_ptr<Task>> tasks_;
};

}  // namespace Engine
