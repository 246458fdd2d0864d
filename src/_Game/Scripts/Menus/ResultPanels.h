// The four forms of a match's result: a lone player's win and loss, and either character's win between two players.
#pragma once

class Ctrl_VentanaFinJuego;
class GameObject;

// Each fills the middle of the window at first, and on "next" rises to make room for the tallies.
void BuildResultPanels(GameObject& parent, Ctrl_VentanaFinJuego& window);
