// The objects that live from the splash to the end of the run, and how they are wired to one another.
#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"

// In the order of creation: each may count on those before it.
std::vector<Template> ManagerTemplates();
