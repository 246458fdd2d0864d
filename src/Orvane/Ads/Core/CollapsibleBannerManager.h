// Decides, game by game, whether the banner is a collapsible one, and replaces that with a normal one in time.
// Wiring starts it, and nothing should wait for it: it never reports a pass.
#pragma once

#include "Orvane/Ads/Core/CollapsibleBannerConfiguration.h"
#include "Orvane/Utility/SingletonInitializableSystem.h"

namespace Orvane {

class CollapsibleBannerManager : public SingletonInitializableSystem<CollapsibleBannerManager> {
 public:
  static constexpr const char* CURRENT_GAME = "878_iji843uu/(-,eo9o99ej-";

  CollapsibleBannerConfiguration _collapsibleBannerConfig;
  bool _printLog = false;
  bool DEBUG_forceCollapsibleAlways = false;  // requests go straight to the ads manager

  Event<bool> OnCollapsibleBannerChangedVisibility;

  bool IsEnabled() const { return _collapsibleBannerConfig.Enabled == 1; }
  bool isCollapsibleBannerVisible() const { return _collapsibleBannerVisible; }
  void SetCollapsibleBannerCofiguration(const CollapsibleBannerConfiguration& config) {
    _collapsibleBannerConfig = config;
  }

  void ShowBanner(bool isCollapsible, bool newGame);
  void HideBanner();
  void DestroyBanner();

 private:
  enum class Stage { NoCollapsibles, Collapsibles };
  enum class CollapsibleAction { Start, Stop, Pause, Resume };

  void OnFirstFrame() override;
  void Initialize() override;

  // These count a new game, and say whether it gets a collapsible banner.
  bool CountGameBeforeCollapsibles();
  bool CountGameBetweenCollapsibles(bool isCollapsible);

  void SetCollapsible(CollapsibleAction action);
  Routine ReplaceInTime();
  void Trace(const std::string& line) const;

  Stage _stage = Stage::NoCollapsibles;
  int _currentGame = 0;
  int _gamesToCollapsible = 0;
  float _elapsedTime = 0;
  Ref<Task> _timeCoroutine;
  bool _collapsibleBannerEnabled = false;  // the current game has a collapsible banner
  bool _collapsibleBannerVisible = false;
};

}  // namespace Orvane
