// Reads the catalogue of the maker's other apps once per run, and remembers how the store was entered.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Host/Device.h"
#include "Orvane/CrossPromo/RetrievedCrossPromoInfo.h"
#include "Orvane/Utility/Singleton.h"

namespace Orvane::CrossPromo {

// No scene holds one: the first element that needs it makes it, and it stays for the run.
class CrossPromoInfoLoader : public Singleton<CrossPromoInfoLoader> {
 public:
  using LanguageCode = Utilities::LanguageCode;

  static constexpr float WAIT_SECONDS_INTERVAL = 0.5f, MAX_WAIT_SECONDS = 10;  // for Firebase, in real time

  // These may be subscribed to before there is a loader.
  static Event<>& OnRawDataRetrieved();
  static Event<>& OnLanguageChanged();

  // Has `user` call `ready` when the catalogue is there, which may be at once or never. Makes the loader if need be.
  static void WhenReady(Component& user, std::function<void()> ready);

  // The player's choice if catalogues know that language, or else the loader's, or else the device's.
  static LanguageCode DisplayLanguage();

  std::vector<CrossPromoGameInfo> m_gameInfoList;  // the bar's games in their order, then the store's
  int m_featuredIndex = -1;                        // below 0 the store chooses
  bool m_languageJustChanged = false;

  const std::optional<RetrievedCrossPromoInfo>& RetrievedInfo() const { return m_retrievedCrossPromoInfo; }
  bool IsRawDataRetrieved() const { return m_isRawDataRetrieved; }
  int TotalGamesAmount() const { return static_cast<int>(m_gameInfoList.size()); }
  int BarGamesAmount() const { return m_barGamesAmount; }
  const std::vector<int>& FeaturedGamesIndexes() const { return m_featuredGamesIndexes; }

  LanguageCode Language() const { return m_language; }
  void SetLanguage(LanguageCode languageCode);
  void SetLanguage(std::string_view languageCodeString);

  std::string GetGameName(int gameIndex, LanguageCode language) const;
  std::string GetFeaturedURL(int gameIndex, LanguageCode language) const;
  std::string GetStoreURL() const { return RetrievedInfo() ? RetrievedInfo()->Android_StoreURL : ""; }

  // `clickedBannerGame` is the bundle of the bar's game that was tapped, if that is the way in.
  void GoToStoreScene(int featuredIndex, std::optional<std::string> clickedBannerGame);
  Utilities::StoreThrough StoreThrough() const;
  const std::optional<std::string>& ClickedBannerGame() const { return m_clickedBannerGame; }
  ScreenOrientation BaseOrientation() const { return m_baseOrientation; }
  bool OrientationChanged() const { return m_orientationChanged; }

  // How links and analytics name the way in.
  std::string StoreOrigin() const { return m_clickedBannerGame.value_or("StoreButton"); }

  // `param` is the remote key, or the name of a file in assets/config.
  Routine GetDataAsync(Utilities::DataSource source, std::string param);
  void FillRetrievedGameInfoListFromJson(std::string_view rawJson);

 private:
  void OnCreate() override;
  void LoadGamesInfo_UL();

  std::optional<RetrievedCrossPromoInfo> m_retrievedCrossPromoInfo;
  bool m_isRawDataRetrieved = false;
  int m_barGamesAmount = 0;
  std::optional<std::string> m_clickedBannerGame;
  std::vector<int> m_featuredGamesIndexes;
  LanguageCode m_language = LanguageCode::EN;
  ScreenOrientation m_baseOrientation = ScreenOrientation::Portrait;
  bool m_orientationChanged = false;
};

}  // namespace Orvane::CrossPromo
