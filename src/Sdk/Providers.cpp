// What stands behind each outside service. To use a real SDK, return its adapter here in place of the stand-in.
#include "Sdk/Providers.h"

#include "Sdk/Firebase/LocalFirebase.h"

namespace Sdk {

std::unique_ptr<Firebase> Firebase::Create() { return std::make_unique<LocalFirebase>(); }

}  // namespace Sdk
