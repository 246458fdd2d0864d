// The app's list of scenes, the one that is loaded, and searches through the live objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"

namespace Scenes {

// Adds a scene to the build list. Its template's name is its path, whose last part is its name: "Games/Pinball".
void Register(Template scene);

// These replace the scene at the end of the frame; the last request wins. An unknown scene logs an error.
bool Load(std::string_view nameOrPath);
bool Load(int buildIndex);

// A load that leaves the present scene up for one more frame, so that a loading screen is drawn before the work.
struct AsyncLoad {
  float progress = 0;  // the share of its frames that are behind it
  bool done = false;   // also when a later request has won, or there is no such scene
};
std::shared_ptr<const AsyncLoad> LoadAsync(std::string_view nameOrPath);

bool Exists(std::string_view nameOrPath);
// The name of the scene at that place in the build list; empty if there is none.
std::string NameAt(int buildIndex);

// Raised once the new scene's components are created and enabled, before their first frame.
Event<>& OnLoaded();

// Empty and -1 before the first load.
const std::string& ActiveName();
int ActiveIndex();

// The parent of the active scene's objects.
GameObject& Root();

// The parent of everything, the persistent objects included.
GameObject& Everything();

// These search the active objects, the persistent ones included.
GameObject* FindByName(std::string_view name);
GameObject* FindByTag(std::string_view tag);

template <class T>
std::vector<T*> FindAll() {
  return Everything().GetAll<T>();
}

template <class T>
T* Find() {
  const auto all = FindAll<T>();
  return all.empty() ? nullptr : all.front();
}

// For the Runtime: carries out a requested load, and says whether there was one.
bool LoadRequested();

}  // namespace Scenes
