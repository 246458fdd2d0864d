/*
 * Emits particles with random properties and works out where each one is from its age alone.
 * OnAnimate advances a private clock, turns the emission owed into births and drops the dead; Draw
 * computes placement and opacity from that clock, so pausing it freezes the whole spray.
 */
#include "Engine/Graphics/Particles.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Painter.h"

namespace {

constexpr float kGrowShare = 0.1f, kFadeShare = 0.3f;  // of a particle's life
constexpr float kFlutterRate = 9;                      // radians per second
constexpr float kLeastDrag = 0.01f;                    // as good as none, and safe to divide by

float Roll(Range range) { return Random::Looks().Float(range.min, range.max); }

}  // namespace

void Particles::OnEnable() {
  particles_.clear();
  emitting_ = paused_ = false;
  if (def.playOnEnable) Play();
}

void Particles::Play() {
  // Resuming gives no second burst. OnEnable clears the pause first, so its call starts anew.
  if (std::exchange(paused_, false)) return;
  emitting_ = def.rate > 0;
  owed_ += def.burst;
}

// Emitting waits for this phase, by which time scripts have put the object in its place.
void Particles::OnAnimate() {
  if (paused_) return;
  clock_ += Time::Delta();
  if (emitting_) owed_ += def.rate * Time::Delta();
  // The fraction left over carries to the next frame: at 30 per second and 60 frames per second,
  // 0.5 is owed per frame and a particle is born every second frame.
  for (; owed_ >= 1; --owed_) Emit();
  while (!particles_.empty() && clock_ - particles_.front().born > particles_.front().lifetime) particles_.pop_front();
}

void Particles::Emit() {
  const float heading = Roll(def.direction);
  particles_.push_back({
      .born = clock_,
      .lifetime = Roll(def.lifetime),
      .size = Roll(def.size),
      .angle = def.spin.max != 0 ? Roll({0, 360}) : 0,
      .spin = Roll(def.spin),
      .start = def.area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})},
      .velocity = Direction(heading) * Roll(def.speed),
      .sprite = Random::Looks().Int(0, def.sprites.size()),
      .color = Random::Looks().Pick(def.colors),
      .birthplace = def.leftBehind ? Object().ToWorld() : Transform{},
  });
}

Transform Particles::Placement(const Particle& particle, float age) const {
  const float drag = std::max(def.drag, kLeastDrag);
  // The time integral of a speed that decays by e^(-drag * age). With a drag of 2, after one
  // second it is about 0.43, so a speed of 100 has covered 43 units.
  const float coasted = -std::expm1(-drag * age) / drag;
  const Vec2 position = particle.start + particle.velocity * coasted + def.gravity * ((age - coasted) / drag);

  const float life = age / particle.lifetime;
  Vec2 scale(particle.size * glm::mix(1.f, def.endScale, life) * glm::mix(0.5f, 1.f, Clamp01(life / kGrowShare)));
  if (def.flutter) scale.y *= std::cos(age * kFlutterRate + particle.angle);
  return Transform::Of(position, particle.angle + particle.spin * age, scale);
}

void Particles::Draw(Painter& painter) const {
  // A particle left behind keeps its object's placement at birth. The painter applies the present
  // placement, which this inverse cancels.
  const Transform fromWorld = def.leftBehind ? Object().ToWorld().Inverse() : Transform{};
  for (const Particle& particle : particles_) {
    const float age = clock_ - particle.born;
    // Lifetimes differ and only the front of the queue is removed, so a dead particle can wait
    // behind one that still lives.
    if (age >= particle.lifetime) continue;

    const Sprite& sprite = def.sprites[particle.sprite];
    const Vec2 size = sprite.Size();
    if (!(size.x > 0)) continue;  // a picture that failed to load
    // Full until the last 30% of life: at 85% it is 0.15 / 0.3, or half.
    const float opacity = Clamp01((1 - age / particle.lifetime) / kFadeShare);
    painter.DrawSprite(sprite, {.rect = Rect::Around({}, size / size.x),
                                .color = particle.color * kWhite.WithAlpha(opacity),
                                .unitsPerPixel = UnitsPerPixel(sprite),
                                .transform = fromWorld * particle.birthplace * Placement(particle, age)});
  }
}

void Particles::ListArt(const ArtRequest& request) const {
  for (const Sprite& sprite : def.sprites) request(sprite, UnitsPerPixel(sprite));
}

float Particles::UnitsPerPixel(const Sprite& sprite) const {
  // Taken from the largest size possible, so one scale of a sprite serves all its particles,
  // whatever size they rolled.
  return def.size.max * std::max(def.endScale, 1.f) / std::max(sprite.Size().x, 1.f);
}
