/*
 * Compares the listed prefabs by name with the marked objects already present, creates those that
 * are missing, and destroys its own object once that is done.
 */
#include "Orvane/Instancer/UniqueNamedObjectInstancer.h"

#include <algorithm>

#include "Engine/Core/Scenes.h"
#include "Orvane/Instancer/UniqueNamedObject.h"

namespace Orvane {

void UniqueNamedObjectInstancer::OnCreate() {
  InstantiateUniqueObjects([](const Template& prefab) -> GameObject& { return Scenes::Root().Instantiate(prefab); });
  Object().Destroy();
}

std::vector<Template> UniqueNamedObjectInstancer::GetInstanciableObjects() const {
  const auto present = Scenes::FindAll<UniqueNamedObject>();
  auto missing = uniqueNamedObjectPrefabs;
  std::erase_if(missing, [&](const Template& prefab) {
    return std::ranges::any_of(present, [&](const auto* marker) { return marker->Object().name == prefab.name; });
  });
  return missing;
}

void UniqueNamedObjectInstancer::InstantiateUniqueObjects(
    const std::function<GameObject&(const Template&)>& instantiate) const {
  // The list of missing prefabs is settled before the first creation, so listed names must differ.
  // Each new object gets the exact name that later searches compare.
  for (const Template& prefab : GetInstanciableObjects()) instantiate(prefab).name = prefab.name;
}

}  // namespace Orvane
