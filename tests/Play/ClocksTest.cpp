// Which clock each wait of the app runs on. The two part only while the time scale is 0 or the app is away, so each
// wait is set going and the app is put there: a real-time wait must end all the same, one in game time must not, and
// must end once game time moves again.
#include "Engine/Core/Time.h"
#include "Engine/Net/Reachability.h"
#include "Engine/Storage/Preferences.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Ads/Core/CollapsibleBannerManager.h"
#include "Orvane/Audio/AudioManager.h"
#include "Orvane/CrossPromo/CrossPromoInfoLoader.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"
#include "Orvane/SceneLoader/LoadingScreen.h"
#include "Orvane/SceneLoader/SceneLoader.h"
#include "Orvane/Utility/InitializableSystemInitializationPassCallbacks.h"
#include "Sdk/Firebase/LocalFirebase.h"
#include "Sdk/MobileAds/LocalMobileAds.h"
#include "Support/AppTest.h"
#include "_Game/Scripts/GameManager/Ctrl_CuentaAtras.h"
#include "_Game/Scripts/GameManager/Ctrl_Pausa.h"
#include "_Game/Scripts/GameManager/Ctrl_Tutorial.h"
#include "_Game/Scripts/GameManager/Ctrl_VentanaFinJuego.h"

namespace {

using namespace Orvane;
using Ended = std::function<bool()>;

enum class Runs { InGameTime, InRealTime };
enum Parting { kScaleZero = 1, kAway = 2, kBoth = kScaleZero | kAway };

struct Service : InitializableSystem {
  void Initialize() override {
    ++starts;
    if (failing) InitializationFail();
  }
  bool failing = false;
  int starts = 0;
};

struct Clocks;

struct Case {
  const char* wait;
  Runs runs;
  double seconds;
  int partings;
  std::function<Ended(Clocks&)> begin;  // sets the wait going, and says whether it has ended
  void (*beforeLaunch)() = [] {};
};

struct Clocks : AppTest {
  using AppTest::App, AppTest::Start, AppTest::Wait;

  // Every wait on a fresh run, with the same data folder.
  void Relaunch(void (*beforeLaunch)()) {
    options.beforeLaunch = beforeLaunch;
    Launch();
    logged.clear();
    Log::OnLine().Add(*this, [this](Log::Level, const std::string& line) { logged.push_back(line); });
  }

  int Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(logged, [&](const auto& line) { return line.find(text) != line.npos; }));
  }

  Ended Logs(std::string text) {
    return [this, text] { return Count(text) > 0; };
  }

  Ended Menu(std::function<Ended()> begin) {
    GoToMenu(App());
    return begin();
  }

  static Service& AddService(bool failing) {
    auto& service = Scenes::Root().AddChild("Service").Add<Service>();
    service.failing = failing;
    return service;
  }

  std::vector<std::string> logged;
};

Ended Flag(const std::shared_ptr<bool>& flag) {
  return [flag] { return *flag; };
}

Ended StartRetry(Clocks& app) {
  return app.Menu([&app] {
    auto& service = Clocks::AddService(true);
    app.App().RunFrame();
    return [&service] { return service.starts >= 2; };
  });
}

Ended LoadingScreenDelay(Clocks& app) {
  return app.Menu([] {
    auto& screen = Scenes::Root().AddChild("Screen").Add<LoadingScreen>();
    screen.startLoadingDelay = 1;
    auto closed = std::make_shared<bool>(false);
    screen.OnClose.Add(screen, [closed] { *closed = true; });
    auto& loader = *SceneLoader::Instance();
    loader.loadingScreens.push_back(screen);
    // Once the delay is over the request is refused, and the screen closes.
    loader.LoadScene("Nowhere", static_cast<int>(loader.loadingScreens.size()) - 1);
    return Flag(closed);
  });
}

Ended SplashDelay(Clocks&) {
  const std::string splash = Scenes::ActiveName();
  return [splash] { return Scenes::ActiveName() != splash; };
}

Ended ReachabilityPoll(Clocks& app) {
  return app.Menu([&app] {
    Reachability::Simulate(NetworkReachability::NotReachable);
    return app.Logs("[NetworkManager.CheckNetworkReachability] Changed to: NotReachable");
  });
}

Ended EndSequence(Clocks& app) {
  app.Start(Juego::Sokatira);
  Manager().EndGame();
  return [] { return Manager().ventanaFin->Object().ActiveSelf(); };
}

Ended WaitForPass(Clocks& app) {
  return app.Menu([&app] {
    auto& service = Clocks::AddService(false);
    auto done = std::make_shared<bool>(false);
    service.Start([](Service& service, std::shared_ptr<bool> done) -> Routine {
      co_await service.WaitToInitialize(1);
      *done = true;
    }(service, done));
    app.App().RunFrame();
    service.InitializationPass();
    return Flag(done);
  });
}

Ended SequencerTimeOut(Clocks& app) {
  return app.Menu([&app] {
    auto& service = Clocks::AddService(false);
    service._initializeOnStart = false;
    auto& sequencer = service.Object().Add<InitializableSystemInitializationPassCallbacks>();
    auto done = std::make_shared<bool>(false);
    sequencer.configs = {{{service}, {3}}};
    sequencer.configs[0].callbacks.Add(sequencer, [done] { *done = true; });
    app.App().RunFrame();
    return Flag(done);
  });
}

Ended CatalogueWait(Clocks& app) {
  return app.Menu([] {
    auto& user = Scenes::Root().AddChild("User").Add<Component>();
    auto ready = std::make_shared<bool>(false);
    CrossPromo::CrossPromoInfoLoader::WhenReady(user, [ready] { *ready = true; });
    return Flag(ready);
  });
}

Ended ReadinessPoll(Clocks& app) {
  auto& ads = *AdsManager::Instance();
  app.App().Until([&] { return ads.initializationStatus() == InitializationStatus::PENDING; }, 10);
  // The networks are up a frame or two later, and the next look is a second away.
  app.Wait(0.2);
  return [&ads] { return ads.IsInitialized(); };
}

Ended LoadRetry(Clocks& app) {
  const auto failures = [&app] { return app.Count("OnLoadFailedEvent"); };
  app.App().Until([&] { return failures() > 0; }, 10);
  // The other formats fail in turn as the queue moves on; the retry comes later.
  app.Wait(0.5);
  return [failures, before = failures()] { return failures() > before; };
}

Ended PlayedTimeTick(Clocks& app) {
  app.App().Until([] { return AdsManager::Instance()->IsInitialized(); }, 10);
  const auto played = [] { return Preferences::GetInt(AdsManager::PLAYED_TIME_PPKEY); };
  return [played, before = played()] { return played() > before; };
}

Ended AppOpenExpiry(Clocks& app) {
  auto& appOpen = AdsManager::Instance()->appOpen();
  app.App().Until([&] { return appOpen.loaded; }, 10);
  auto loads = std::make_shared<int>(0);
  appOpen.OnLoaded.Add(app, [loads] { ++*loads; });
  return [loads] { return *loads > 0; };
}

Ended CollapsibleTime(Clocks& app) {
  return app.Menu([] {
    auto& manager = *CollapsibleBannerManager::Instance();
    manager.SetCollapsibleBannerCofiguration({.StartingGame = 0, .Frequency = 1, .MaxSecondsInGame = 3});
    manager.ShowBanner(true, true);
    return [&manager] { return !manager.isCollapsibleBannerVisible(); };
  });
}

Ended CountdownHide(Clocks& app) {
  app.Start(Juego::Sokatira);
  return [] { return !Manager().ctrlCuentaAtras->Object().ActiveSelf(); };
}

Ended EndWindowOptions(Clocks& app) {
  app.Start(Juego::Sokatira);
  Manager().EndGame();
  app.App().Until([] { return Manager().ventanaFin->Object().ActiveSelf(); }, 5);
  return [] { return Manager().ventanaFin->vPuntuaciones->ActiveSelf(); };
}

// The game flow's own steps, each from where the step before it leaves the app.
bool PlaysMusic(const AudioClip& clip) {
  return std::ranges::any_of(AudioManager::Instance()->_musicJukes,
                             [&](const auto& juke) { return juke->IsPlaying() && juke->clip == clip; });
}

Ended MenuMusicAfterTheIntro(Clocks& app) {
  return app.Menu([&app] {
    app.App().RunFrame();  // the menu's first frame, which sets the intro going
    return [] { return PlaysMusic(Manager().menuBackgroundAudio); };
  });
}

Ended TransitionIntoAGame(Clocks& app) {
  return app.Menu([] {
    Manager().CargarJuegoAct(false);
    return [] { return Manager().InGameScene(); };
  });
}

Ended TransitionFadeOut(Clocks& app) {
  return app.Menu([&app] {
    Manager().CargarJuegoAct(false);
    app.App().Until([] { return Manager().InGameScene(); }, 5);
    return [] { return !Manager().transitionPrefab->ActiveSelf(); };
  });
}

Ended TutorialClose(Clocks& app) {
  app.Start(Juego::Sokatira);
  Manager().MostrarTutorial(true);
  app.App().RunFrame();
  Manager().ctrl_Tutorial->ClickPlay();
  return [] { return !Manager().vTutorial->ActiveSelf(); };
}

Ended PauseWindowClose(Clocks& app) {
  app.Start(Juego::Sokatira);
  Ctrl_Pausa& pause = *Manager().ctrl_Pausa;
  pause.Object().SetActive(true);
  pause.ClickPausa(false);
  pause.ClickPausa(false);
  return [] { return !Manager().vPausa->ActiveSelf(); };
}

Ended EndingLoop(Clocks& app) {
  app.Start(Juego::Sokatira);
  Manager().EndGame();
  app.App().Until([] { return Manager().ventanaFin->Object().ActiveSelf(); }, 5);
  return [] { return PlaysMusic(Manager().audioFinBucleVictoria) || PlaysMusic(Manager().audioFinBucleDerrota); };
}

void RemoteConfigHangs() { Sdk::LocalFirebase::kFetch.Set(Sdk::Outcome::Hang); }
void AdsFailToLoad() { Sdk::LocalMobileAds::kLoad.Set(Sdk::Outcome::Fail); }

using enum Runs;
const Case kCases[] = {
    {"a service's start retry", InGameTime, 2, kBoth, StartRetry},
    {"the loading screen's delay", InGameTime, 1, kBoth, LoadingScreenDelay},
    {"the splash's delay", InGameTime, 1.5, kBoth, SplashDelay},
    {"the reachability poll", InGameTime, 5, kBoth, ReachabilityPoll},
    {"the end sequence of a match", InGameTime, 1.5, kBoth, EndSequence},
    {"a wait for a service's pass", InRealTime, 1, kBoth, WaitForPass},
    {"the start-up sequencer's time-out", InRealTime, 3, kBoth, SequencerTimeOut},
    {"the catalogue's wait for remote configuration", InRealTime, 10, kBoth, CatalogueWait, RemoteConfigHangs},
    {"the network watcher's time-out", InRealTime, 30, kBoth,
     [](Clocks& app) { return app.Logs("All systems failed to initialze at timeout!"); }, RemoteConfigHangs},
    {"the ads manager's readiness poll", InRealTime, 1, kBoth, ReadinessPoll},
    {"an ad's load retry", InRealTime, 2, kBoth, LoadRetry, AdsFailToLoad},
    // It counts time in the app alone: a tick under way as the app leaves goes on from where it was on return.
    {"the played-time tick", InRealTime, 10, kScaleZero, PlayedTimeTick},
    {"the app-open ad's expiry", InRealTime, 4 * 3600, kAway, AppOpenExpiry},
    // It counts whole seconds one wait at a time, so time away brings it one second on.
    {"the collapsible banner's time", InRealTime, 3, kScaleZero, CollapsibleTime},
    {"the countdown's hide", InRealTime, 0.5, kBoth, CountdownHide},
    {"the end window's options", InRealTime, 3, kBoth, EndWindowOptions},
    {"the menu music after the intro", InGameTime, 3, kBoth, MenuMusicAfterTheIntro},
    {"the transition into a game", InGameTime, 1, kBoth, TransitionIntoAGame},
    {"the transition's fade-out", InGameTime, 0.5, kBoth, TransitionFadeOut},
    {"the tutorial's close", InGameTime, 0.5, kBoth, TutorialClose},
    {"the pause window's close", InGameTime, 0.3, kBoth, PauseWindowClose},
    {"the end window's ending loop", InGameTime, 3, kBoth, EndingLoop},
};

TEST_F(Clocks, EachWaitRunsOnTheClockItNames) {
  constexpr double kMargin = 0.5;
  constexpr int kFramesBack = 3;
  for (const Case& test : kCases) {
    for (const Parting parting : {kScaleZero, kAway}) {
      if (!(test.partings & parting)) continue;
      const std::string name = std::string(test.wait) + (parting == kAway ? ", away" : ", at time scale 0");
      Relaunch(test.beforeLaunch);
      const Ended ended = test.begin(*this);
      ASSERT_FALSE(ended()) << name << ": over before the clocks parted";

      Time::SetScale(0);
      if (parting == kAway) App().SetInBackground(true);
      Wait(test.seconds + kMargin);
      App().SetInBackground(false);
      // A few frames back, for what a stand-in answers in the frame after the wait ends.
      Wait(kFramesBack / 60.0);
      EXPECT_EQ(ended(), test.runs == InRealTime)
          << name << (test.runs == InRealTime ? ": a real-time wait stood still" : ": a game-time wait ran on");

      Time::SetScale(1);
      EXPECT_TRUE(App().Until(ended, test.seconds + kMargin)) << name << ": never ended";
    }
  }
}

// Real time counts an hour away, but the counters of time in the app do not: the foreground seconds grow by the time
// in front alone, and the played time by one tick at most.
TEST_F(Clocks, TheForegroundCountersLeaveOutTheTimeAway) {
  constexpr double kAway = 3600, kInFront = 2;
  constexpr int kTick = 10;
  GoToMenu(App());
  App().Until([] { return AdsManager::Instance()->IsInitialized(); }, 10);
  const auto played = [] { return Preferences::GetInt(AdsManager::PLAYED_TIME_PPKEY); };
  const auto foreground = [] { return RemoteConfigPopupsManager::Instance()->sessionTotalSeconds(); };
  const int playedBefore = played();
  const double foregroundBefore = foreground(), realBefore = Time::RealNow();

  Wait(kInFront / 2);
  App().SetInBackground(true);
  Wait(kAway);
  App().SetInBackground(false);
  Wait(kInFront / 2);
  EXPECT_NEAR(Time::RealNow() - realBefore, kAway + kInFront, 0.1) << "real time left out the time away";
  EXPECT_NEAR(foreground() - foregroundBefore, kInFront, 0.1) << "the foreground seconds counted the time away";
  EXPECT_LE(played() - playedBefore, kTick) << "the played time counted the time away";
}

}  // namespace
