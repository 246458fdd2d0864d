// The moods and gestures that every hero has.
#pragma once

class Hero;

void AddCommonAnimations(Hero& hero);
