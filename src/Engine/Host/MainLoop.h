// Runs frames by the wall clock, fed by a window's events, until the app quits.
#pragma once

#include <string>

class Runtime;
class Window;

void RunMainLoop(Runtime& runtime, Window& window);

// Hands a web address to the user's browser, with no shell in between.
void OpenInBrowser(const std::string& url);
