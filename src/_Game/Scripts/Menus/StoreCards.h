// The templates of the cards that fill the store.
#pragma once

class GameObject;

void BuildStoreFeatured(GameObject& object);
void BuildStoreGameBox(GameObject& object);
