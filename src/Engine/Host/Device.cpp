/*
 * Supplies the defaults of a Device from the system and the run's locale, so the settings must be
 * in place before one is made.
 */
#include "Engine/Host/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "Engine/Core/PerRun.h"
#include "Engine/Host/Application.h"

Device& Device::Current() { return PerRun<Device>(); }

int Device::InstalledMegabytes() {
  // Multiplied in 64 bits: 2097152 pages of 4096 bytes give 8192.
  return static_cast<int>(std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20);
}

// What the firmware calls the machine, or else its architecture.
std::string Device::ProductName() {
  std::string name;
  if (std::getline(std::ifstream("/sys/class/dmi/id/product_name"), name) && !name.empty()) return name;
  utsname system{};
  uname(&system);
  return system.machine;
}

std::string Device::LocaleCountry() {
  const std::string& locale = Application::Settings().locale;
  // Without this cut, the hyphen in "es_ES.UTF-8" would be found last and give "8".
  const std::string name = locale.substr(0, locale.find_first_of(".@"));
  const auto separator = name.find_last_of("_-");
  return separator == name.npos ? "" : name.substr(separator + 1);
}
