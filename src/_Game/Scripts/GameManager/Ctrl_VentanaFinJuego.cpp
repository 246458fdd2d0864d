/*
 * Shows the result of a match in timed steps. SetWinner has to be called before the object is
 * activated, because OnEnable reads the winner at once to choose the panel, the voices and the
 * music. Routines then bring in the tallies and the ending loop seconds later. OnDisable puts the
 * parts back to their starting state, so that the same window can serve the next match.
 */
#include "_Game/Scripts/GameManager/Ctrl_VentanaFinJuego.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Label.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Audio/AudioManager.h"
#include "Orvane/Localization/SetText.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace {

constexpr float kMusicDelay = 3, kOptionsDelay = 3, kConfettiDelay = 0.25f;

const ClipBank::Clips& VoicesOf(Character character, bool won) {
  const ClipBank& clips = Manager();
  if (character == Character::Rook) return won ? clips.rookPositiveAudios : clips.rookNegativeAudios;
  return won ? clips.fennPositiveAudios : clips.fennNegativeAudios;
}

}  // namespace

void Ctrl_VentanaFinJuego::OnEnable() {
  const GameManager& manager = Manager();
  imgJuegoContainer->Child(static_cast<int>(manager.currentGameType)).SetActive(true);
  if (manager.IsSolo()) {
    ShowOnePlayerResult(manager.character);
  } else {
    // With player 1 as Rook, a win for player 2 gives CharacterOf(2), which is Fenn.
    ShowTwoPlayerResult(manager.CharacterOf(player1Wins ? 1 : 2));
  }
  ShowTexts();
  Start(EsperarYOPciones());
  onOpen.Raise();
}

void Ctrl_VentanaFinJuego::ShowOnePlayerResult(Character character) {
  const bool rook = character == Character::Rook;
  if (player1Wins) {
    onePlayerWin->SetActive(true);
    (rook ? onePlayerWinRook : onePlayerWinFenn)->SetActive(true);
  } else {
    onePlayerLose->SetActive(true);
    (rook ? onePlayerLoseRook : onePlayerLoseFenn)->SetActive(true);
  }
  PlayClip(VoicesOf(character, player1Wins));
  confetiEndPanel->SetActive(player1Wins);
  Start(LoopEndingAudio(player1Wins));
}

void Ctrl_VentanaFinJuego::ShowTwoPlayerResult(Character winner) {
  confetiEndPanel->SetActive(false);
  // One of the two has won, so the music is the victory loop whoever it was.
  Start(LoopEndingAudio(true));

  GameObject& panel = winner == Character::Rook ? *twoPlayersRookWins : *twoPlayersFennWins;
  panel.SetActive(true);
  panel.SetLocalRotation(Manager().character == Character::Rook ? 0 : 180);

  // Picked here and not by PlayClip, since the length of the chosen clip sets how long the loser's
  // voice waits.
  const AudioClip& cheer = Random::Looks().Pick(VoicesOf(winner, true));
  PlayClip(cheer);
  Start(WaitAndPlayAudio(VoicesOf(RivalOf(winner), false), cheer.Length()));
}

// The tallies are read just once, as the window opens; a win counted later would not show.
void Ctrl_VentanaFinJuego::ShowTexts() {
  txtP1->SetText(NameOf(Character::Rook));
  txtP2->SetText(NameOf(Character::Fenn));
  txtPuntos1->SetText(std::to_string(Manager().GetWinsPlayerpref(Character::Rook)));
  txtPuntos2->SetText(std::to_string(Manager().GetWinsPlayerpref(Character::Fenn)));

  GameObject& title = txtTitulo->Object();
  // The window is used again, so the component is added only when the title lacks it.
  if (!title.Get<Orvane::SetText>()) title.Add<Orvane::SetText>();
  title.Get<Orvane::SetText>()->SetTextCode(Manager().currentGame().gameNameTextCode);
}

Routine Ctrl_VentanaFinJuego::LoopEndingAudio(bool victoria) {
  co_await Seconds(kMusicDelay);
  const ClipBank& clips = Manager();
  Orvane::AudioManager::Instance()->PlayMusic(victoria ? clips.audioFinBucleVictoria : clips.audioFinBucleDerrota, 1);
}

// The list is taken by value, so the routine keeps its own copy across the wait.
Routine Ctrl_VentanaFinJuego::WaitAndPlayAudio(ClipBank::Clips audios, float waitTime) {
  co_await Seconds(waitTime);
  PlayClip(audios);
}

Routine Ctrl_VentanaFinJuego::EsperarYOPciones() {
  co_await RealSeconds(kOptionsDelay);
  for (const auto* panel : {&onePlayerWin, &onePlayerLose, &twoPlayersRookWins, &twoPlayersFennWins}) {
    if ((*panel)->ActiveSelf()) (*panel)->Get<Animator>()->SetTrigger("next");
  }
  vPuntuaciones->SetActive(true);
  // A solo win has had its confetti since the window opened. With two players the end panel's
  // confetti starts below, 3 + 0.25 seconds after opening.
  if (Manager().IsSolo()) co_return;

  (twoPlayersRookWins->ActiveSelf() ? confetitwoPlayersRookWins : confetitwoPlayersFennWins)->SetActive(false);
  co_await Seconds(kConfettiDelay);
  confetiEndPanel->SetActive(true);
}

void Ctrl_VentanaFinJuego::OnDisable() {
  for (const auto& picture : imgJuegoContainer->Children()) picture->SetActive(false);
  for (const auto& part :
       {vPuntuaciones, confetiEndPanel, onePlayerWin, onePlayerWinRook, onePlayerWinFenn, onePlayerLose,
        onePlayerLoseRook, onePlayerLoseFenn, twoPlayersRookWins, twoPlayersFennWins}) {
    part->SetActive(false);
  }
  // EsperarYOPciones switches one of these off, so both are switched on again for the next result.
  confetitwoPlayersRookWins->SetActive(true);
  confetitwoPlayersFennWins->SetActive(true);
}

void Ctrl_VentanaFinJuego::CLickRestart() {
  Log::Info("Restart");
  PlayClip(Manager().audioClick);
  Orvane::AdsManager::Instance()->ShowInterstitialAd();
  Manager().CargarJuegoAct(true);
}

void Ctrl_VentanaFinJuego::ClickMenu() {
  Log::Info("Menu");
  PlayClip(Manager().audioClick);
  Manager().CargarMenu();
}
