// The base of a service that others reach by its class.
#pragma once

#include "Engine/Core/PerRun.h"
#include "Orvane/Utility/InitializableSystem.h"

// Unlike with Singleton, the first live one wins. Later copies stay alive and unregistered.
template <class T>
class SingletonInitializableSystem : public Orvane::InitializableSystem {
 public:
  // Null before the first is created and after the registered one is destroyed.
  static T* Instance() { return PerRun<Registration>().Instance_.Get(); }

 protected:
  // A class with its own OnCreate calls RegisterInstance first.
  void OnCreate() override { RegisterInstance(); }
  void RegisterInstance() {
    if (!Instance()) PerRun<Registration>().Instance_ = static_cast<T*>(this);
  }

 private:
  struct Registration {
    Ref<T> Instance_;
  };
};
