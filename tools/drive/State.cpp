/*
 * Takes a snapshot of the running app as JSON, without changing the game. StateOf gathers values
 * from the game manager, the engine and the harness into one flat object, while
 * DescribeVisibleObjects turns each sighting into an object of its own. The ordered JSON type
 * keeps keys in the order they are written here.
 */
#include "drive/State.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/UI/Button.h"
#include "Orvane/Popups/PopupManager.h"
#include "Sdk/Overlay/TestAds.h"
#include "_Game/Scripts/GameManager/Ctrl_VentanaFinJuego.h"
#include "_Game/Scripts/GameManager/GameManager.h"
#include "drive/Sight.h"

using Json = nlohmann::ordered_json;

namespace {

// Keeps four decimals: 0.123456 becomes 1234.56, then 1235, then 0.1235.
double Rounded(double value) { return std::round(value * 1e4) / 1e4; }

Json Describe(const Sighting& sighting) {
  const Vec2 corner = Screen::ToWindowFraction(sighting.rect.min);
  // Both corners are converted before subtracting, so the size is a fraction of the window too:
  // corners at 0.25 and 0.75 give 0.5.
  const Vec2 size = Screen::ToWindowFraction(sighting.rect.max) - corner;
  Json object{{"name", sighting.object->name},
              {"rect", {Rounded(corner.x), Rounded(corner.y), Rounded(size.x), Rounded(size.y)}},
              {"button", sighting.object->Get<Button>() != nullptr}};
  // The key is left out for an object without a label, so a missing text differs from an empty
  // one.
  if (const auto* label = sighting.object->Get<Label>()) object["text"] = label->Text();
  return object;
}

}  // namespace

int CountLiveObjects() {
  int count = 0;
  Scenes::Everything().Visit(true, [&count](GameObject&) { ++count; });
  return count;
}

// StateOf calls this too, so the end window must exist whenever the state is read.
bool EndWindowIsOpen() { return Manager().ventanaFin->Object().ActiveSelf(); }

Json StateOf(const Harness& app) {
  const GameManager& manager = Manager();
  return {
      {"scene", Scenes::ActiveName()},
      {"time", Rounded(app.Elapsed())},
      {"game", NameOf(manager.currentGameType)},
      {"estado", manager.estado},
      {"iniciado", manager.iniciado},
      {"pauseGame", manager.pauseGame},
      {"gameEnd", manager.gameEnd},
      {"endWindow", EndWindowIsOpen()},
      {"player1Wins", manager.ventanaFin->player1Wins},
      {"puntosRook", manager.GetWinsPlayerpref(Character::Rook)},
      {"puntosFenn", manager.GetWinsPlayerpref(Character::Fenn)},
      {"timeScale", Time::Scale()},
      {"popups", Orvane::PopupManager::Instance()->OpenPopupNames()},
      {"banner", Scenes::FindByName(Sdk::TestAds::kBanner) != nullptr},
      {"fullScreenAd", Scenes::FindByName(Sdk::TestAds::kFullScreen) != nullptr},
      {"openedUrls", app.OpenedUrls()},
      {"liveObjects", CountLiveObjects()},
      {"errors", Log::ErrorCount()},
  };
}

Json DescribeVisibleObjects() {
  // Starting from an explicit array makes an empty screen come out as [] and not null.
  Json objects = Json::array();
  for (const Sighting& sighting : VisibleObjects()) objects.push_back(Describe(sighting));
  return objects;
}
