// The fixture for tests of the ad system on its two adapters and their stand-ins. Russia gets LevelPlay.
#pragma once

#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Ads/Core/ConsentManager.h"
#include "Orvane/Ads/Module_Admob/AdmobAdsNetwork.h"
#include "Orvane/Ads/Module_LevelPlay/LevelPlayAdsNetwork.h"
#include "Sdk/LevelPlay/LocalLevelPlay.h"
#include "Sdk/MobileAds/LocalMobileAds.h"
#include "Sdk/Overlay/TestAds.h"
#include "Support/EngineTest.h"

class AdNetworksTest : public EngineTest {
 protected:
  using AdFormat = Orvane::AdFormat;

  // Begins a run. Nothing starts before the next frame, so a test may still set fields and steps.
  void Launch(const char* locale = "en_US") {
    settings.locale = locale;
    Relaunch();
    Build([this](GameObject& object) { BuildManagers(object); }).KeepAcrossScenes();
  }

  // Long enough for consent, both starts and a queue of loads.
  void Settle() { RunSeconds(0.5); }

  static bool OnScreen(const char* name) { return Scenes::FindByName(name) != nullptr; }

  void Click(const char* name) {
    ASSERT_TRUE(OnScreen(name)) << name;
    Scenes::FindByName(name)->Get<Button>()->onClick.Raise();
    Settle();
  }

  Ref<Orvane::AdsManager> ads;
  Ref<Orvane::ConsentManager> consent;
  Ref<Orvane::AdmobAdsNetwork> admob;

 private:
  void BuildManagers(GameObject& object) {
    admob = object.Add<Orvane::AdmobAdsNetwork>();
    admob->m_ids_android = {.banner = {"high", "medium", "normal"}, .rewarded = "rewarded"};
    auto& levelPlay = object.Add<Orvane::LevelPlayAdsNetwork>();

    ads = object.Add<Orvane::AdsManager>();
    ads->m_worldWideAdsNetworks.fill(*admob);
    ads->m_russiaAdsNetworks = {levelPlay, levelPlay, levelPlay};
    ads->SetAdsConfiguration({.TimeBetweenFullScreenAds = 0});

    consent = object.Add<Orvane::ConsentManager>();
    consent->m_adsNetwork = *admob;
    consent->m_tagForChildDirectedTreatment = true;
    consent->OnInitializationPass.Add(*ads, &Orvane::AdsManager::StartInitialization);
  }
};
