/*
 * Counts games to decide which of them get a collapsible banner, and runs the timer that swaps it
 * for a normal one. Initialize needs the count that OnFirstFrame reads, since it picks the stage
 * by it. From then on ShowBanner moves the counts, and SetCollapsible alone changes the timer and
 * the two banner flags. With the schedule off, calls pass straight to AdsManager, and the counts
 * and the timer stay as they are.
 */
#include "Orvane/Ads/Core/CollapsibleBannerManager.h"

#include "Engine/Storage/Preferences.h"
#include "Orvane/Ads/Core/AdsManager.h"

namespace Orvane {

void CollapsibleBannerManager::OnFirstFrame() { _currentGame = Preferences::GetInt(CURRENT_GAME); }

void CollapsibleBannerManager::Initialize() {
  const auto& config = _collapsibleBannerConfig;
  if (_currentGame >= config.StartingGame) {
    _stage = Stage::Collapsibles;
    // With a Frequency of 3 this is 2: two games count it down to 0 with normal banners, and the
    // third gets a collapsible one. A Frequency of 0 gives -1, which works like 1: no game is
    // skipped.
    _gamesToCollapsible = config.Frequency - 1;
  }
  Trace(fmt::format("Collapsible manager:\nstartingGame: {}\nfrequency: {}\nmaxTime: {}", config.StartingGame,
                    config.Frequency, config.MaxSecondsInGame));
}

void CollapsibleBannerManager::ShowBanner(bool isCollapsible, bool newGame) {
  auto& ads = *AdsManager::Instance();
  if (DEBUG_forceCollapsibleAlways) _collapsibleBannerConfig.Enabled = 0;
  if (!IsEnabled()) return ads.ShowBanner(isCollapsible);

  Trace("Collapsible Manager -> ShowBanner");
  // Within a running game a banner is collapsible only if that game was given one and its time has
  // not run out.
  bool collapsible = isCollapsible && _collapsibleBannerEnabled;
  if (newGame) {
    Trace("Collapsible Manager -> New Game");
    collapsible =
        _stage == Stage::Collapsibles ? CountGameBetweenCollapsibles(isCollapsible) : CountGameBeforeCollapsibles();
  }
  if (newGame && collapsible) {
    Trace("Collapsible Manager -> Show collapsible");
    _gamesToCollapsible = _collapsibleBannerConfig.Frequency - 1;
  }

  ads.ShowBanner(collapsible);
  if (collapsible) SetCollapsible(newGame ? CollapsibleAction::Start : CollapsibleAction::Resume);
}

// With StartingGame 2 and a count of 0, the first game makes it 1 and returns false; the second
// makes it 2, enters the next stage and returns true. The count saved then lets a later run begin
// in that stage.
bool CollapsibleBannerManager::CountGameBeforeCollapsibles() {
  Trace("Collapsible Manager -> _stage == Stage.NoCollapsibles");
  Trace(fmt::format("Collapsible Manager -> _currentGame: {}", ++_currentGame));
  if (_currentGame < _collapsibleBannerConfig.StartingGame) return false;

  _stage = Stage::Collapsibles;
  Trace("Collapsible Manager -> _stage == Stage.Collapsibles");
  Preferences::SetInt(CURRENT_GAME, _currentGame);
  Preferences::Save();
  return true;
}

bool CollapsibleBannerManager::CountGameBetweenCollapsibles(bool isCollapsible) {
  Trace("Collapsible Manager -> _stage == Stage.Collapsibles");
  // A game that asks for no collapsible banner does not use up the countdown.
  if (!isCollapsible) return false;

  Trace(fmt::format("Collapsible Manager -> _gamesToCollapsible: {}", _gamesToCollapsible));
  if (_gamesToCollapsible <= 0) return true;
  Trace(fmt::format("Collapsible Manager -> _gamesToCollapsible: {}", --_gamesToCollapsible));
  return false;
}

void CollapsibleBannerManager::HideBanner() {
  AdsManager::Instance()->HideBanner();
  if (IsEnabled() && _collapsibleBannerEnabled) SetCollapsible(CollapsibleAction::Pause);
}

void CollapsibleBannerManager::DestroyBanner() {
  AdsManager::Instance()->DestroyBanner();
  if (IsEnabled()) SetCollapsible(CollapsibleAction::Stop);
}

void CollapsibleBannerManager::SetCollapsible(CollapsibleAction action) {
  using enum CollapsibleAction;
  // Whatever the action: two routines would count each second twice, and only one could be stopped.
  if (_timeCoroutine) _timeCoroutine->Stop();

  // Start and Stop reset the clock, while Pause and Resume keep it: a banner hidden after 12 of 30
  // seconds has 18 left when it is shown again.
  if (action == Start || action == Stop) {
    _elapsedTime = 0;
    _collapsibleBannerEnabled = action == Start;
  }
  _collapsibleBannerVisible = action == Start || action == Resume;
  if (_collapsibleBannerVisible) _timeCoroutine = Component::Start(ReplaceInTime());
  OnCollapsibleBannerChangedVisibility.Raise(_collapsibleBannerVisible);
}

Routine CollapsibleBannerManager::ReplaceInTime() {
  // The seconds live in a member, so a resumed routine goes on from the paused one's count. A
  // second that was cut short is waited for again in full.
  for (; _elapsedTime < _collapsibleBannerConfig.MaxSecondsInGame; ++_elapsedTime) co_await RealSeconds(1);
  Trace("OnMaxCollapsibleBannerShowTimeReached");
  DestroyBanner();
  AdsManager::Instance()->ShowBanner(false);
}

void CollapsibleBannerManager::Trace(const std::string& line) const {
  if (_printLog) AdsManager::Instance()->Log(line, AdFormat::BANNER);
}

}  // namespace Orvane
