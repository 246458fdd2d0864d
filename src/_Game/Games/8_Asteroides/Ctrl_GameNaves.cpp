/*
 * Runs the asteroid match: it dresses the two sides for the chosen character, launches rocks in
 * waves and holds them still during a pause. Iniciar starts the first wave, and each wave then
 * schedules the next until the game ends. Rocks are children of posAsteroides, which is where the
 * pause finds them.
 */
#include "_Game/Games/8_Asteroides/Ctrl_GameNaves.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Body.h"
#include "_Game/Games/8_Asteroides/Ctrl_Nave.h"
#include "_Game/Games/8_Asteroides/SideLook.h"
#include "_Game/Scripts/Games/Pausing.h"
#include "_Game/Scripts/Games/TestKeys.h"

namespace Asteroides {
namespace {

constexpr float kGrowth = 1.01f;  // of the speed factor, after each wave
constexpr int kWavesPerStep = 3, kMostExtraLaunches = 3;
constexpr float kSlowest = 2, kFastest = 5;
constexpr float kShortestSpacing = 0.25f, kLongestSpacing = 0.5f;
constexpr float kRestBetweenWaves = 1.5f;
constexpr float kSmallest = 0.8f, kLargest = 1.2f;
constexpr float kTestDrain = 5;  // times the frame's length

// Images and colours are paired by position, so the callers must list the fields in the order of
// ShipColors.
void Paint(const std::array<Ref<Image>, 6>& images, const ShipColors& colors) {
  for (std::size_t i = 0; i < images.size(); ++i) images[i]->color = colors[i];
}

void Paint(const std::vector<Ref<Image>>& shields, Color color) {
  for (const auto& shield : shields) shield->color = color;
}

// The rocks, in the order of the tree.
std::vector<Body*> Rocks(const GameObject& holder) {
  std::vector<Body*> rocks;
  for (const auto& child : holder.Children()) {
    // Children with no body and those switched off are left out.
    if (Body* body = child->Get<Body>(); body && child->Active()) rocks.push_back(body);
  }
  return rocks;
}

}  // namespace

void Ctrl_GameNaves::OnCreate() {
  // The scene already suits any player 1 but Fenn, so only the shields need their colours. For
  // Fenn the sprites and the ships' colours change sides as well.
  if (Manager().character != Character::Fenn) {
    Paint(p1shieldMaterial, kRookShield);
    Paint(p2shieldMaterial, kFennShield);
    return;
  }
  p1SpriteRenderer->sprite = fennSprite;
  p2SpriteRenderer->sprite = rookSprite;
  p1SpriteRenderer->flipX = p2SpriteRenderer->flipX = true;
  Paint({p1Image1, p1Image2, p1Image3, p1Image4, p1Image5, p1Image6}, kFennShip);
  Paint({p2Image1, p2Image2, p2Image3, p2Image4, p2Image5, p2Image6}, kRookShip);
  Paint(p1shieldMaterial, kFennShield);
  Paint(p2shieldMaterial, kRookShield);
}

void Ctrl_GameNaves::OnFrame() {
  PollMatchSteps();
  for (const int player : kPlayers) {
    // Each side's keys drain the other side's ship.
    if (TestKeyFor(player)) (player == 1 ? nave1 : nave2)->Get<Ctrl_Nave>()->energiaAct -= kTestDrain * Time::Delta();
  }
  HoldAsteroids();
}

// Called every frame, paused or not. A filled asteroidsSpeed means that the rocks are already
// held, so velocities are saved once and not overwritten by those of frozen rocks. If no rock is
// in flight the list stays empty, and the next frame looks again.
void Ctrl_GameNaves::HoldAsteroids() {
  if (Manager().pauseGame) {
    if (!asteroidsSpeed.empty()) return;
    for (Body* rock : Rocks(*posAsteroides)) {
      asteroidsSpeed.push_back(rock->Velocity());
      rock->SetFrozen(true);
    }
    return;
  }
  if (asteroidsSpeed.empty()) return;
  std::size_t next = 0;
  // Velocities are matched to rocks by order alone, so the set of active rocks has to stay the
  // same during a pause. A rock beyond the end of the list is released without a saved velocity.
  for (Body* rock : Rocks(*posAsteroides)) {
    rock->SetFrozen(false);
    if (next < asteroidsSpeed.size()) rock->SetVelocity(asteroidsSpeed[next++]);
  }
  asteroidsSpeed.clear();
}

void Ctrl_GameNaves::Iniciar() {
  Manager().iniciado = true;
  CrearRondaAsteroides();
}

void Ctrl_GameNaves::CrearRondaAsteroides() {
  // One more for every three waves, up to three: with rondaAct at 7, extra is 2 and the upper
  // bound given to the dice is 4. From 9 on the bound stays at 5.
  const int extra = std::min(rondaAct / kWavesPerStep, kMostExtraLaunches);
  numAsteroides = Random::Int(1, extra + 2);
  const float speed = Random::Float(kSlowest, kFastest);
  const float spacing = Random::Float(kShortestSpacing, kLongestSpacing);
  // Every launch of a wave has the same speed and they leave at even intervals. Three launches 0.4
  // apart go at 0, 0.4 and 0.8 seconds, and the next wave follows at 1.5 + 1.2 = 2.7, well after
  // the last of them.
  for (int i = 0; i < numAsteroides; ++i) Start(EsperarYCrearAsteroide(spacing * i, speed * acelerador));
  Start(EsperarYCrearRondaAsteroides(kRestBetweenWaves + spacing * numAsteroides));
  ++rondaAct;
}

Routine Ctrl_GameNaves::EsperarYCrearAsteroide(float tiempoEspera, float velocidad) {
  co_await LiveSeconds(tiempoEspera);
  CrearAsteroide(velocidad);
}

Routine Ctrl_GameNaves::EsperarYCrearRondaAsteroides(float tiempoEspera) {
  co_await LiveSeconds(tiempoEspera);
  // The new wave works out its speeds before the factor grows, so the growth is first felt in the
  // wave after it.
  if (!Manager().gameEnd) CrearRondaAsteroides();
  acelerador *= kGrowth;
}

// Each rock wears the colour of the side that it flies at.
void Ctrl_GameNaves::CrearAsteroide(float velAst) {
  // Drawn once for both rocks, so that neither player gets a bigger or faster one.
  const float size = Random::Float(kSmallest, kLargest);
  const Character player1 = Manager().character;
  Launch(*nave2, size, velAst, player1 != Character::Rook ? "azul" : "naranja");
  Launch(*nave1, size, velAst, player1 == Character::Fenn ? "naranja" : "azul");
  onLaunch.Raise();
}

GameObject& Ctrl_GameNaves::Launch(const GameObject& target, float size, float speed, const char* hidden) {
  auto& rock = posAsteroides->Instantiate(goAsteroide, posAsteroides->Position());
  rock.Find(hidden)->SetActive(false);
  // Scaled to length 1, the direction leaves the pace to `speed` alone. The ship and the launching
  // place must not coincide, as a zero vector has no direction.
  rock.Get<Body>()->SetVelocity(glm::normalize(target.Position() - rock.Position()) * speed);
  rock.SetLocalScale(size);
  return rock;
}

void Ctrl_GameNaves::TerminarPartida(int iGanador) {
  Log::Info("Terminar partida: {}", iGanador);
  // The other player is declared the winner: 1 gives the match to player 2, and any other number
  // gives it to player 1.
  DeclareWinner(iGanador == 1 ? 2 : 1);
}

}  // namespace Asteroides
