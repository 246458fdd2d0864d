// Weak handles: how everything but an owner holds on to an object or a component.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

// Base of whatever a Ref may point to or an Event may have as a subscriber's owner.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  ~Referable() = default;

  // Makes every Ref test false ahead of the destructor.
  void ExpireRefs() { life_.reset(); }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

[[noreturn]] void AbortOnDeadRef();

// Tests false when empty and once its target is destroyed. Following such a handle is a bug and stops the app.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  // Templates, so that a header may hold a Ref to a class that it has only declared.
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
    if (target) life_ = static_cast<const Referable*>(target)->life_;
  }
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  T* Get() const { return life_.expired() ? nullptr : target_; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (life_.expired()) AbortOnDeadRef();
    return *target_;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> life_;
};
