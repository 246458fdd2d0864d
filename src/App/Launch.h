// The app's list of scenes, and its start.
#pragma once

// Registers the scenes and loads the splash, which creates the managers. Needs a Runtime.
void LaunchApp();
