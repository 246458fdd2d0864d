// A sound by its name: AudioClip{"ui/click"} is assets/audio/ui/click.ogg. With no name it is no clip.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct AudioClip {
  std::string name;

  // Whether it names anything, be the file there or not.
  explicit operator bool() const { return !name.empty(); }

  std::optional<std::filesystem::path> File() const;
  bool Exists() const { return File().has_value(); }

  // In seconds. A file that is missing or unreadable has length 0, and logs one error in a run.
  float Length() const;

  bool operator==(const AudioClip&) const = default;
};
