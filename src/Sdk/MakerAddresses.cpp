/*
 * Builds an app's store page address by appending its identifier.
 */
#include "Sdk/MakerAddresses.h"

std::string MakerAddresses::StorePage(const std::string& identifier) {
  return "https://store.example.org/store/apps/details?id=" + identifier;
}
