// The sprays that games and windows share, sized in reference pixels. Give one to AddParticles, changed if need be.
#pragma once

#include "Engine/Graphics/Particles.h"

namespace Effects {

// Bursts.
ParticlesDef Stars(int count = 10);
ParticlesDef Sparkles(Color color, int count = 10);
ParticlesDef Puffs(Color color = kWhite, int count = 7);
ParticlesDef Drops(Color color, int count = 10);
ParticlesDef Ring(Color color, float size = 300);
ParticlesDef ConfettiBurst(int count = 60);

// Falls for as long as it plays, from a line as wide as any screen, through the height of any screen.
ParticlesDef ConfettiRain();

}  // namespace Effects

// Sprays on one hidden object, which GameObject::Restart sets off.
GameObject& AddEffect(GameObject& parent, std::initializer_list<ParticlesDef> sprays, const Place& place = {});
