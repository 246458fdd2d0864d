// The bootstrapper: creates each listed manager whose name is not present yet, then removes itself.
#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/GameObject.h"

namespace Orvane {

class UniqueNamedObjectInstancer : public Component {
 public:
  // In the order of creation. Each carries a UniqueNamedObject and sees to its own persistence.
  std::vector<Template> uniqueNamedObjectPrefabs;

  std::vector<Template> GetInstanciableObjects() const;
  void InstantiateUniqueObjects(const std::function<GameObject&(const Template&)>& instantiate) const;

 private:
  void OnCreate() override;
};

}  // namespace Orvane
