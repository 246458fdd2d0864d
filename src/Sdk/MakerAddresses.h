// The maker's places on the web. Every address that the app opens on its own account is set here.
#pragma once

#include <string>

namespace MakerAddresses {

inline constexpr const char* kWebSite = "https://www.example.org/";
inline constexpr const char* kPrivacyPolicy = "https://www.example.org/privacy_policy.html";

// The maker's profiles on the four social networks of the parents' area, in its order.
inline constexpr const char* kSocialProfiles[] = {
    "https://photos.example.org/kavelo",
    "https://clips.example.org/@kavelo",
    "https://friends.example.org/kavelo",
    "https://posts.example.org/kavelo",
};

// The store's pages for the maker's developer accounts.
inline constexpr const char* kKaveloPage = "https://store.example.org/store/apps/dev?id=Kavelo";
inline constexpr const char* kLumeriPage = "https://store.example.org/store/apps/dev?id=Lumeri";
inline constexpr const char* kSundaleGamesPage = "https://store.example.org/store/apps/dev?id=SundaleGames";
inline constexpr const char* kBrambleGamesPage = "https://store.example.org/store/apps/dev?id=BrambleGames";

// In the iOS store. An app's number completes the first.
inline constexpr const char* kIosAppPage = "https://ios-store.example.org/app/id";
inline constexpr const char* kIosKaveloPage = "https://ios-store.example.org/developer/kavelo";

// The store's page for the app with that package identifier.
std::string StorePage(const std::string& identifier);

}  // namespace MakerAddresses
