// The game manager's object, with its overlay canvas and all the windows of a match.
#pragma once

class GameObject;

void BuildGameManager(GameObject& object);
