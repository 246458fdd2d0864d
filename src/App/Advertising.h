// The managers of ads, consent and attribution, and the order in which they start.
#pragma once

class GameObject;

// Firebase's manager and the event manager must exist.
void BuildAdvertising(GameObject& object);
