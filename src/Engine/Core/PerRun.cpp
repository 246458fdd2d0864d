#include "Engine/Core/PerRun.h"

#include <vector>

namespace PerRunDetail {
namespace {
std::vector<void (*)()> destroyers;
}

void AtEnd(void (*destroy)()) { destroyers.push_back(destroy); }

// Newest first. A destructor may bring another state back to life, which then joins the list again.
void EndRun() {
  while (!destroyers.empty()) {
    const auto destroy = destroyers.back();
    destroyers.pop_back();
    destroy();
  }
}

}  // namespace PerRunDetail
