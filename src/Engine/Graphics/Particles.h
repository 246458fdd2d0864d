// A spray of small sprites. It plays from the start whenever its object is activated.
#pragma once

#include <deque>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Visual.h"

// Each particle draws its own value from such a range.
struct Range {
  float min = 0, max = min;
};

// Lengths are in the object's own units.
struct ParticlesDef {
  std::vector<Sprite> sprites;
  std::vector<Color> colors{kWhite};
  int burst = 0;   // all at once, when it starts
  float rate = 0;  // per second, for as long as it plays
  Range lifetime{0.5f, 0.8f};
  Range size{40, 60};
  float endScale = 1;
  Range speed{200, 400};
  Range direction{0, 360};
  Vec2 area{};  // the box that they start in
  Vec2 gravity{};
  float drag = 0;
  Range spin{};             // degrees per second; particles that spin start at any angle
  bool flutter = false;     // turn over like paper
  bool leftBehind = false;  // stay where they were made when the object moves on
  bool playOnEnable = true;
};

class Particles : public Visual {
 public:
  explicit Particles(ParticlesDef def) : def(std::move(def)) {}

  ParticlesDef def;

  // Goes on after Pause; otherwise starts anew, leaving earlier particles to live out their time.
  void Play();
  void Pause() { paused_ = true; }
  void Stop() { emitting_ = false; }
  bool IsPlaying() const { return !paused_ && (emitting_ || !particles_.empty()); }

  void Draw(Painter& painter) const override;
  void ListArt(const ArtRequest& request) const override;

 private:
  // Only its birth is kept. Where it is follows from its age, so particles that are not drawn cost nothing.
  struct Particle {
    double born;
    float lifetime, size, angle, spin;
    Vec2 start, velocity;
    int sprite;
    Color color;
    Transform birthplace;
  };

  void OnEnable() override;
  void OnAnimate() override;
  void Emit();
  Transform Placement(const Particle& particle, float age) const;
  float UnitsPerPixel(const Sprite& sprite) const;

  std::deque<Particle> particles_;
  double clock_ = 0;
  float owed_ = 0;
  bool emitting_ = false, paused_ = false;
};

inline Particles& AddParticles(GameObject& parent, ParticlesDef def, const Place& place = {}) {
  return parent.AddChild("Particles", place).Add<Particles>(std::move(def));
}
