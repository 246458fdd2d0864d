// How the app reaches an outside service: `Sdk::Get<Sdk::Firebase>()`.
//
// Each service is an abstract class with a `static std::unique_ptr<Service> Create()`. Those functions are defined
// in Providers.cpp, the one place that says what stands behind each of them.
#pragma once

#include <memory>

#include "Engine/Core/PerRun.h"

namespace Sdk {

// Made on first use, and gone at the end of the run.
template <class Service>
Service& Get() {
  auto& provider = PerRun<std::unique_ptr<Service>>();
  if (!provider) provider = Service::Create();
  return *provider;
}

// For tests: puts another provider behind the service for the rest of the run.
template <class Service, class Provider>
Provider& Use() {
  auto& provider = PerRun<std::unique_ptr<Service>>();
  provider = std::make_unique<Provider>();
  return static_cast<Provider&>(*provider);
}

}  // namespace Sdk
