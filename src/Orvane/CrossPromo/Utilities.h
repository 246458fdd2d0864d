// The names, languages and link tools that the cross-promotion elements share.
#pragma once

#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Graphics/Sprite.h"
#include "Orvane/Localization/SystemLanguage.h"
#include "Orvane/Utility/Utility.h"

namespace Orvane::CrossPromo::Utilities {

enum class StoreThrough { StoreButton, BannerGame };
enum class BannerGameClickAction { GAME, STORE };
enum class LanguageCode { EN, ES, FR, IT, PT, DE, RU, ID };
enum class Orientation { HORIZONTAL, VERTICAL };
enum class OrvaneAccounts { KAVELO, SUNDALE_GAMES, BRAMBLE_GAMES };
enum class DataSource { REMOTE_CONFIG, FILE };

inline constexpr const char* _DefaultCrossPromoStoreSceneName = "ORV_CrossPromoStore";
inline constexpr const char* _RemoteConfigJson = "CrossPromoOffer";
inline constexpr const char* _crossPromoInfoLoaderName = "ORV_CrossPromoInfoLoader";
inline constexpr const char* _crossPromoBarGameBoxName = "ORV_CrossPromoBarGameBox";
inline constexpr const char* _crossPromoStoreGameBoxName = "ORV_CrossPromoStoreGameBox";
inline constexpr const char* _crossPromoStoreFeaturedName = "ORV_CrossPromoStoreFeatured";
inline constexpr const char* _DefaultIconName = "ORV_DefaultIcon";
inline constexpr const char* _DefaultFeaturedName = "ORV_DefaultFeatured";
inline constexpr const char* _PP_backSceneKey = "UIPNIZ-h686958ltpgcvtsocxml%3grqsorjqegxjky";
inline constexpr float _featuredImageAspectRatio = 0.48828125f;  // height over width

// The code with exactly that name, such as "ES".
std::optional<LanguageCode> ParseLanguageCode(std::string_view name);

// Nothing for a language that catalogues do not know.
std::optional<LanguageCode> MapSystemLanguage(SystemLanguage language);

// The device's language, or else English.
LanguageCode GetSystemLanguage();
LanguageCode GetLanguageCodeFromString(std::string_view languageCodeString);

const char* MoreGamesLocalization(LanguageCode code);

using URLParams = std::vector<std::pair<std::string, std::string>>;

bool CheckValidURL(std::string_view url);
std::string EscapeURL(std::string_view text);
std::string GetNonParamsURL(std::string_view url);

// As they are written, escapes and all. A key that comes again keeps its first place and takes its last value.
URLParams GetURLParams(std::string_view url);

// `parameters` are plain text. The address's own keep their meaning, so a link may pass through here many times.
std::string AddParamsToURL(std::string_view url, const URLParams& parameters);

// That account's page in the store.
std::string GetStoreURL(OrvaneAccounts account);

Sprite GetDefaultIcon();
Sprite GetDefaultFeatured();

// The rest of its place stays as it is.
void SetAnchor(GameObject& object, const Anchor& anchor);

using Utility::Shuffle;

constexpr float Sec2Rad(float seconds, float piValueInSeconds) {
  return seconds * std::numbers::pi_v<float> / piValueInSeconds;
}

template <class T>
std::vector<T*> GetImmediateChildrenWithComponent(const GameObject& parent) {
  std::vector<T*> found;
  for (const auto& child : parent.Children()) {
    if (T* component = child->Get<T>()) found.push_back(component);
  }
  return found;
}

}  // namespace Orvane::CrossPromo::Utilities
