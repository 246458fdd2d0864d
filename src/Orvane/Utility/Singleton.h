// The base of a manager that others reach by its class.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/PerRun.h"

// The last one created wins. This neither stops a second copy nor keeps the object across scenes.
template <class T>
class Singleton : public Component {
 public:
  // Null before the first is created and after the registered one is destroyed.
  static T* Instance() { return PerRun<Registration>().Instance_.Get(); }

 protected:
  // A class with its own OnCreate calls RegisterInstance from it.
  void OnCreate() override { RegisterInstance(); }
  void RegisterInstance() { PerRun<Registration>().Instance_ = static_cast<T*>(this); }

 private:
  struct Registration {
    Ref<T> Instance_;
  };
};

// For a class that others reach by its class without its being a manager: it says itself when it becomes the one
// (a game's controller on its first frame, a legacy manager when created if there is none yet). Null before that
// and after it is destroyed.
template <class T>
class Instanced {
 public:
  static T* Instance() { return PerRun<Ref<T>>().Get(); }

 protected:
  void BecomeInstance() { PerRun<Ref<T>>() = static_cast<T*>(this); }
};
