/*
 * Logs the error before aborting, so that the reason is printed.
 */
#include "Engine/Core/Ref.h"

#include <cstdlib>

#include "Engine/Core/Log.h"

void AbortOnDeadRef() {
  Log::Error("[Ref] A script followed a reference that is empty or whose target was destroyed");
  std::abort();
}
