// What a script inherits, publicly and beside Component, to hear of contacts.
//
// Both sides of a contact are told: the running listeners on the collider's object, then those on its body's. `other`
// is the object of the other collider. The calls come after the solver's step, so a handler may change anything.
#pragma once

class GameObject;

class ContactListener {
 public:
  // Two colliders overlap and at least one is a trigger. Neither needs a body.
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  // At every later step for which the overlap lasts.
  virtual void OnTriggerStay(GameObject& /*other*/) {}
  // Also comes, at once, when either collider is disabled or destroyed, but not when a scene unloads.
  virtual void OnTriggerExit(GameObject& /*other*/) {}

  // Two solid colliders began to touch, at least one of them on a dynamic body.
  virtual void OnCollision(GameObject& /*other*/) {}

 protected:
  ~ContactListener() = default;
};
