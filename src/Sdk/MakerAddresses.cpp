#include "Sdk/MakerAddresses.h"

std::string MakerAddresses::StorePage(const std::string& identifier) {
  return "https://store.example.org/apps/details?id=" + identifier;
}
