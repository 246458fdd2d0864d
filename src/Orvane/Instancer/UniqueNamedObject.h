// Marks a manager's object, which UniqueNamedObjectInstancer then knows by its name.
#pragma once

#include "Engine/Core/Component.h"

namespace Orvane {

class UniqueNamedObject : public Component {};

}  // namespace Orvane
