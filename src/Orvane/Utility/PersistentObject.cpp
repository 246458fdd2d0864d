/*
 * Asks the object itself to persist, once, on the first frame.
 */
#include "Orvane/Utility/PersistentObject.h"

#include "Engine/Core/GameObject.h"

void PersistentObject::OnFirstFrame() { Object().KeepAcrossScenes(); }
