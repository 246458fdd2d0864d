// A list of subscribers, each of which is dropped when its owner dies.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"

// Subscribing and unsubscribing during a raise are safe, and count from the next raise.
template <class... Args>
class Event {
 public:
  // `handler` is a callable or a method of the owner.
  template <class Owner, class Handler>
  void Add(Owner& owner, Handler handler) {
    std::erase_if(subscribers_, [](const auto& subscriber) { return !subscriber->owner; });
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      Add(owner, [&owner, handler](Args... args) { (owner.*handler)(args...); });
    } else {
      subscribers_.push_back(std::make_shared<Subscriber>(Subscriber{owner, std::move(handler)}));
    }
  }

  // Removes all that this owner has added.
  void Remove(const Referable& owner) {
    std::erase_if(subscribers_, [&](const auto& subscriber) { return subscriber->owner.Get() == &owner; });
  }

  void Clear() { subscribers_.clear(); }

  void Raise(Args... args) const {
    for (const auto& subscriber : Subscribers(subscribers_)) {
      if (subscriber->owner) subscriber->handler(args...);
    }
  }

  // For one-shot events. Whoever subscribes during the raise stays for the next.
  void RaiseAndClear(Args... args) { std::exchange(*this, {}).Raise(args...); }

 private:
  struct Subscriber {
    Ref<const Referable> owner;
    std::function<void(Args...)> handler;
  };
  using Subscribers = std::vector<std::shared_ptr<Subscriber>>;

  Subscribers subscribers_;
};
