// The scenes around the games, and the windows of a match.
#pragma once

class Button;
class Ctrl_CuentaAtras;
class Ctrl_Pausa;
class Ctrl_Tutorial;
class Ctrl_VentanaFinJuego;
class GameObject;

// Built before any manager exists.
void BuildSplashScene(GameObject& root);
void BuildMenuScene(GameObject& root);
void BuildLoadingScene(GameObject& root);

// On a persistent object: the manager of the remote popups, and the popups that it opens.
void BuildRemotePopups(GameObject& object);

// Each adds one child to the game manager's canvas, while the manager itself is not yet created.
Ctrl_CuentaAtras& BuildCountdown(GameObject& canvas);
Button& BuildPauseButton(GameObject& canvas);
Ctrl_Pausa& BuildPauseWindow(GameObject& canvas);
Ctrl_VentanaFinJuego& BuildEndWindow(GameObject& canvas);
Ctrl_Tutorial& BuildTutorialWindow(GameObject& canvas);
GameObject& BuildTransition(GameObject& canvas);
