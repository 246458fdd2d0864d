/*
 * Copies an event's parameters into Singular's attributes and sends both in one call; an empty
 * list sends the name with no attributes.
 */
#include "Orvane/Singular/SingularEventSender.h"

#include "Sdk/Providers.h"
#include "Sdk/Singular/Singular.h"

namespace Orvane {

void SingularEventSender::Send(const std::string& eventName, const std::vector<EventManager::Parameter>& parameters) {
  Sdk::Singular::Attributes attributes;
  for (const auto& [name, value] : parameters) attributes.emplace(name, value);
  Sdk::Get<Sdk::Singular>().Event(eventName, attributes);
}

}  // namespace Orvane
