/*
 * Keeps the list of scenes and swaps the active one. Load only checks and records a request;
 * LoadRequested carries it out later, unloading the old root, building the new one and then
 * raising onLoaded. LoadAsync takes the same path, with a shared record through which the caller
 * follows the progress.
 */
#include "Engine/Core/Scenes.h"

#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/World.h"

using Engine::World;

namespace Scenes {
namespace {

struct State {
  std::vector<Template> buildList;
  std::optional<int> requested;
  std::shared_ptr<AsyncLoad> asyncLoad;  // set if that is how the request came
  int activeIndex = -1;
  std::string activeName;
  Ref<GameObject> root;
  Event<> onLoaded;
};

// Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
// "a/b/Menu" gives "Menu".
std::string NameOf(const Template& scene) { return scene.name.substr(scene.name.rfind('/') + 1); }

std::optional<int> IndexOf(std::string_view nameOrPath) {
  const auto& list = PerRun<State>().buildList;
  for (int i = 0; i < std::ssize(list); ++i) {
    if (list[i].name == nameOrPath || NameOf(list[i]) == nameOrPath) return i;
  }
  return std::nullopt;
}

void EndAsyncLoad() {
  // Also runs when a newer request replaces this one, so done means that the wait is over, not
  // that this scene was loaded.
  if (const auto load = std::exchange(PerRun<State>().asyncLoad, nullptr)) *load = {.progress = 1, .done = true};
}

GameObject* FindBy(std::string GameObject::*field, std::string_view value) {
  GameObject* found = nullptr;
  Everything().Visit(false, [&](GameObject& object) {
    // Visit cannot be stopped early, so the test of `found` keeps the first match in tree order.
    if (!found && object.*field == value) found = &object;
  });
  return found;
}

}  // namespace

void Register(Template scene) { PerRun<State>().buildList.push_back(std::move(scene)); }

bool Exists(std::string_view nameOrPath) { return IndexOf(nameOrPath).has_value(); }

std::string NameAt(int buildIndex) {
  const auto& list = PerRun<State>().buildList;
  return buildIndex >= 0 && buildIndex < std::ssize(list) ? NameOf(list[buildIndex]) : std::string{};
}

bool Load(std::string_view nameOrPath) {
  if (const auto index = IndexOf(nameOrPath)) return Load(*index);
  Log::Error("[Scenes] There is no scene '{}'", nameOrPath);
  return false;
}

bool Load(int buildIndex) {
  auto& state = PerRun<State>();
  if (buildIndex < 0 || buildIndex >= std::ssize(state.buildList)) {
    Log::Error("[Scenes] There is no scene with build index {}", buildIndex);
    return false;
  }
  EndAsyncLoad();
  state.requested = buildIndex;
  return true;
}

std::shared_ptr<const AsyncLoad> LoadAsync(std::string_view nameOrPath) {
  auto load = std::make_shared<AsyncLoad>();
  load->done = !Load(nameOrPath);
  // Stored only after Load, which ends whatever asynchronous load it finds and would end this one
  // too. A failed request comes back already done.
  if (!load->done) PerRun<State>().asyncLoad = load;
  return load;
}

Event<>& OnLoaded() { return PerRun<State>().onLoaded; }
const std::string& ActiveName() { return PerRun<State>().activeName; }
int ActiveIndex() { return PerRun<State>().activeIndex; }
GameObject& Everything() { return PerRun<World>().Root(); }
GameObject* FindByName(std::string_view name) { return FindBy(&GameObject::name, name); }
GameObject* FindByTag(std::string_view tag) { return FindBy(&GameObject::tag, tag); }

GameObject& Root() {
  auto& root = PerRun<State>().root;
  if (!root) {
    root = Everything().AddChild("Scene");
    root->SetSiblingIndex(0);
  }
  return *root;
}

bool LoadRequested() {
  auto& state = PerRun<State>();
  if (!state.requested) return false;
  if (state.asyncLoad && state.asyncLoad->progress == 0) {
    // An asynchronous load spends one call at half progress, and the next call does the work.
    state.asyncLoad->progress = 0.5f;
    return false;
  }
  EndAsyncLoad();

  // Cleared before the build, so that a Load called by the build or by a listener stands as a new
  // request for the next call.
  const int index = *std::exchange(state.requested, std::nullopt);
  if (state.root) PerRun<World>().Unload(*state.root);
  state.activeIndex = index;
  state.activeName = NameOf(state.buildList[index]);
  Everything().Instantiate({"Scene", [&](GameObject& root) {
                              // Set before the build, so that Root() called from within it finds
                              // this object instead of adding another.
                              state.root = root;
                              root.SetSiblingIndex(0);
                              state.buildList[index].build(root);
                            }});
  // Instantiate has returned by now, so listeners find the scene fully built.
  state.onLoaded.Raise();
  return true;
}

}  // namespace Scenes
