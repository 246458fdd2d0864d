// The base of the pieces that a pilot can run into. Collisions and trigger entries count alike.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/ContactListener.h"

namespace Submarino {

class Touchable : public ContactListener {
 public:
  // "Handle the collision".
  virtual void ProcesarColision(GameObject& other) = 0;

 protected:
  ~Touchable() = default;

  // The piece touches nothing more, and stays only while its effect plays.
  static void Spend(GameObject& piece);
  static void Hurt(GameObject& pilot);

 private:
  void OnTriggerEnter(GameObject& other) final { ProcesarColision(other); }
  void OnCollision(GameObject& other) final { ProcesarColision(other); }
};

}  // namespace Submarino
