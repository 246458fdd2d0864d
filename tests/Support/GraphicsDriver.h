// Keeps the graphics driver loaded once a test has opened a window.
#pragma once

#include <dlfcn.h>

#include <fstream>
#include <set>
#include <string>

// Closing the last window unloads the OpenGL driver, which leaves behind what it allocated and never freed. The
// leak checker then finds that memory unreachable and blames the test. Marking every library that is loaded now as
// never to be unloaded keeps the driver's memory reachable until the process ends.
inline void KeepLoadedLibraries() {
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> paths;
  for (std::string line; std::getline(maps, line);) {
    const auto path = line.find('/');
    if (path != line.npos && line.find(".so", path) != line.npos) paths.insert(line.substr(path));
  }
  for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
