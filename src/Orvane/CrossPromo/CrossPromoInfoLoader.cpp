/*
 * Fetches the catalogue as JSON, sorts it and turns it into the list that the bar and the store
 * read, then tells those who wait for it. OnCreate starts the fetch;
 * FillRetrievedGameInfoListFromJson orders the games and hands over to LoadGamesInfo_UL, which
 * fills the list, marks the data as there and raises the event. Users come in through WhenReady.
 * GoToStoreScene leaves the way in and the game to feature in fields that outlive the change of
 * scene.
 */
#include "Orvane/CrossPromo/CrossPromoInfoLoader.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Assets.h"
#include "Orvane/Events/FirebaseManager.h"
#include "Orvane/Localization/Localization.h"
#include "Sdk/Providers.h"

namespace Orvane::CrossPromo {
namespace {

struct Events {
  Event<> rawDataRetrieved, languageChanged;
};

Routine ObtainLoader(Component* user, std::function<void()> ready) {
  if (!CrossPromoInfoLoader::Instance()) {
    Scenes::Root().AddChild(Utilities::_crossPromoInfoLoaderName).Add<CrossPromoInfoLoader>();
    co_await EndOfFrame();
  }
  if (CrossPromoInfoLoader::Instance()->IsRawDataRetrieved()) {
    ready();
  } else {
    // From here the wait no longer belongs to this routine, so a user that gives up must also
    // remove itself from the event.
    CrossPromoInfoLoader::OnRawDataRetrieved().Add(*user, ready);
  }
}

// Returns how many of them are the bar's.
int PutInOrder(std::vector<RetrievedGameInfo>& games) {
  constexpr auto position = &RetrievedGameInfo::CrossPromoBannerPosition;
  // Positions 2, -1, 0, 1 become 1, 2, 0 with a result of 2: below 0 is dropped, 0 is for the
  // store only. Equal positions and the store's games keep the catalogue's order.
  std::erase_if(games, [](const auto& game) { return game.*position < 0; });
  const auto storeOnly =
      std::stable_partition(games.begin(), games.end(), [](const auto& game) { return game.*position > 0; });
  std::ranges::stable_sort(games.begin(), storeOnly, {}, position);
  return static_cast<int>(storeOnly - games.begin());
}

}  // namespace

Event<>& CrossPromoInfoLoader::OnRawDataRetrieved() { return PerRun<Events>().rawDataRetrieved; }
Event<>& CrossPromoInfoLoader::OnLanguageChanged() { return PerRun<Events>().languageChanged; }

void CrossPromoInfoLoader::WhenReady(Component& user, std::function<void()> ready) {
  user.Start(ObtainLoader(&user, std::move(ready)));
}

Utilities::LanguageCode CrossPromoInfoLoader::DisplayLanguage() {
  const LanguageCode fallback = Instance() ? Instance()->Language() : Utilities::GetSystemLanguage();
  const auto* localization = Localization::Instance();
  return localization ? Utilities::MapSystemLanguage(localization->language()).value_or(fallback) : fallback;
}

void CrossPromoInfoLoader::OnCreate() {
  // A second loader removes itself before it registers or fetches, so the first keeps its
  // catalogue.
  if (Instance()) {
    Object().SetActive(false);
    return Object().Destroy();
  }
  RegisterInstance();
  Object().KeepAcrossScenes();
  // Noted before GoToStoreScene can turn the screen, so that the store's back button can restore
  // it.
  m_baseOrientation = Device::Current().orientation;
  SetLanguage(Utilities::GetSystemLanguage());
  Start(GetDataAsync(Utilities::DataSource::REMOTE_CONFIG, Utilities::_RemoteConfigJson));
}

void CrossPromoInfoLoader::SetLanguage(LanguageCode languageCode) {
  m_languageJustChanged = true;
  m_language = languageCode;
  OnLanguageChanged().Raise();
}

void CrossPromoInfoLoader::SetLanguage(std::string_view languageCodeString) {
  SetLanguage(Utilities::GetLanguageCodeFromString(languageCodeString));
}

// If Firebase has not passed in time, the values that the last run left will do.
Routine CrossPromoInfoLoader::GetDataAsync(Utilities::DataSource source, std::string param) {
  if (source == Utilities::DataSource::FILE) {
    FillRetrievedGameInfoListFromJson(Assets::Read("config/" + param + ".json").value_or(""));
    co_return;
  }
  if (const auto* firebase = FirebaseManager::Instance()) {
    co_await firebase->WaitToInitializeOrTimeOut(Time::RealNow(), MAX_WAIT_SECONDS, WAIT_SECONDS_INTERVAL);
  }
  FillRetrievedGameInfoListFromJson(Sdk::Get<Sdk::Firebase>().GetValue(param));
}

void CrossPromoInfoLoader::FillRetrievedGameInfoListFromJson(std::string_view rawJson) {
  auto info = RetrievedCrossPromoInfo::Parse(rawJson);
  // Leaves the catalogue unmarked and the event unraised, so users who are waiting go on waiting.
  if (!info) return Log::Warning("[ORV - CrossPromo] Retrieved Info is NULL");
  m_barGamesAmount = PutInOrder(info->GameInfoList);
  // Must precede LoadGamesInfo_UL, which reads the catalogue from this member.
  m_retrievedCrossPromoInfo = std::move(info);
  LoadGamesInfo_UL();
}

void CrossPromoInfoLoader::LoadGamesInfo_UL() {
  m_gameInfoList.clear();
  m_featuredGamesIndexes.clear();
  for (const RetrievedGameInfo& game : RetrievedInfo()->GameInfoList) {
    // The size before the game is added is its index, the same in this list and in the sorted
    // catalogue.
    const int index = TotalGamesAmount();
    if (game.Featured) m_featuredGamesIndexes.push_back(index);
    m_gameInfoList.push_back(game.GetGameInfo_UL(index, RetrievedInfo()->GameName));
  }
  // Set before the event is raised, so whoever asks during it finds the catalogue ready.
  m_isRawDataRetrieved = true;
  OnRawDataRetrieved().RaiseAndClear();
}

std::string CrossPromoInfoLoader::GetGameName(int gameIndex, LanguageCode language) const {
  return RetrievedInfo()->GameInfoList.at(gameIndex).Titles.In(language);
}

std::string CrossPromoInfoLoader::GetFeaturedURL(int gameIndex, LanguageCode language) const {
  const auto& featured = RetrievedInfo()->GameInfoList.at(gameIndex).Featured;
  return featured ? featured->In(language) : "";
}

void CrossPromoInfoLoader::GoToStoreScene(int featuredIndex, std::optional<std::string> clickedBannerGame) {
  if (m_baseOrientation == ScreenOrientation::LandscapeLeft || m_baseOrientation == ScreenOrientation::LandscapeRight) {
    m_orientationChanged = true;
    Device::Current().orientation = ScreenOrientation::Portrait;
  }
  m_clickedBannerGame = std::move(clickedBannerGame);
  m_featuredIndex = featuredIndex;
  // Comes last, since the new scene reads the fields set above.
  Scenes::Load(Utilities::_DefaultCrossPromoStoreSceneName);
}

Utilities::StoreThrough CrossPromoInfoLoader::StoreThrough() const {
  return m_clickedBannerGame ? Utilities::StoreThrough::BannerGame : Utilities::StoreThrough::StoreButton;
}

}  // namespace Orvane::CrossPromo
