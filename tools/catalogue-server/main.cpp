// Usage: catalogue-server hostile|large CONFIG [COPY]. Serves the remote configuration file on the loopback address
// with a catalogue of other games of its own in it: `hostile`, whose games and promotions point at every kind of bad
// answer that a server can give, for random play to meet; or `large`, of twenty games with icons of 2048 pixels a side,
// for the benchmark to measure the store screen with. With COPY it writes that configuration there too, for a run on
// the virtual clock to read as a file, which no server's pace can outrun. Prints the configuration's address once all
// is served, and serves until it is stopped.
#include <fmt/format.h>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Engine/Storage/Files.h"
#include "Support/Pictures.h"
#include "Support/TestServer.h"

namespace {

using Json = nlohmann::json;
using enum TestServer::Manner;

// The addresses of the bad pictures, the same for each configuration.
std::vector<std::string> ServeBadPictures(TestServer& server) {
  const std::string png = Pictures::kPng;
  const std::size_t data = png.find("IDAT") + 4;
  std::string damaged = png;
  damaged.replace(data, png.find("IEND") - 8 - data, std::string(png.find("IEND") - 8 - data, '\xFF'));
  return {
      server.Serve("/huge.png", {.body = Pictures::Png(2048, 2048, 0x4080C0FF)}),
      server.Serve("/wide.png", {.body = Pictures::Png(2048, 600, 0xC08040FF)}),
      server.Serve("/damaged.png", {.body = damaged}),
      server.Serve("/hangs.png", {.manner = Hang}),
      server.Serve("/endless.png", {.manner = Flood}),
      server.Serve("/cut-off.png", {.body = png, .manner = Break}),
      server.Serve("/too-many-pixels.png", {.body = Pictures::Png(4096, 16, 0xFFFFFFFF)}),
      server.Serve("/to-a-file.png", {.redirectTo = "file:///etc/passwd"}),
      server.Serve("/round.png", {.redirectTo = server.Url("/round.png")}),
      server.Serve("/page.png", {.body = "<html><body>Not found</body></html>"}),
      server.Serve("/error.png", {.status = 500, .body = "oops"}),
      server.Url("/missing.png"),
      TestServer::RefusingUrl() + "refused.png",
      "ftp://127.0.0.1/icon.png",
      "asset:art/../../../etc/passwd",
      "",
      server.Url("/" + std::string(4000, 'a') + ".png"),
  };
}

Json Game(int i, const std::vector<std::string>& pictures) {
  const auto picture = [&](int n) { return pictures[n % pictures.size()]; };
  const char* const links[] = {"file:///etc/passwd", "javascript:alert(1)", "intent://x#Intent;end", "", "https://"};
  return {{"Android_Bundle", i % 3 ? fmt::format("org.example.bad{}", i) : "'; rm -rf / #"},
          {"Android_URL", links[i % std::size(links)]},
          {"CrossPromoBannerPosition", i % 4 == 3 ? -1 : i % 4},
          {"Color", i % 2 ? "#GGHHII" : "rgba(1,2,3"},
          {"Icon", {picture(i), picture(i + 5), picture(i + 11)}},
          {"Featured", {{"EN", picture(i + 3)}, {"XX", picture(i + 7)}, {"ES"}}},
          {"Titles", {{"ES", std::string(300, 'W')}, {"EN"}, {"RU", std::string("\0\u202E\n", 6)}}}};
}

// The first ones have a place in the menu's bar too.
Json LargeGame(TestServer& server, int i) {
  constexpr int kBarGames = 4;
  const auto colour = static_cast<std::uint32_t>(0x30405000 + i * 0x0B0907 + 0xFF);
  const std::string icon = server.Serve(fmt::format("/icon-{}.png", i), {.body = Pictures::Png(2048, 2048, colour)});
  const std::string bundle = fmt::format("org.example.game{}", i);
  return {{"Android_Bundle", bundle},
          {"Android_URL", "https://store.example.org/apps/details?id=" + bundle},
          {"CrossPromoBannerPosition", i < kBarGames ? i + 1 : 0},
          {"Color", "#8BEBEB"},
          {"Icon", {icon}},
          {"Titles", {{"EN", fmt::format("Game {}", i)}}}};
}

Json Large(TestServer& server, Json config) {
  constexpr int kGames = 20;
  Json games = Json::array();
  for (int i = 0; i < kGames; ++i) games.push_back(LargeGame(server, i));
  games[0]["Featured"] = {{"EN", server.Serve("/featured.png", {.body = Pictures::Png(2048, 1000, 0x806040FF)})}};
  config["CrossPromoOffer"]["GameInfoList"] = games;
  return config;
}

Json Hostile(Json config, const std::vector<std::string>& pictures) {
  Json games = Json::array();
  for (int i = 0; i < 12; ++i) games.push_back(Game(i, pictures));
  config["CrossPromoOffer"] = {{"GameName", "Bad & \"Worse\""},
                               {"Android_StoreURL", "https://store.example.org/dev?id=%3Cscript%3E&pcn=x#y"},
                               {"GameInfoList", games}};
  config["promo_image"] = pictures[0];
  for (std::size_t i = 0; i < config["promo_list"].size(); ++i) config["promo_list"][i]["img"] = pictures[i + 2];
  return config;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc > 2 ? argv[1] : "";
  if ((kind != "hostile" && kind != "large") || argc > 4) {
    fmt::print(stderr, "usage: catalogue-server hostile|large CONFIG [COPY]\n");
    return 2;
  }
  const Json config = Json::parse(Files::Read(argv[2]).value_or(""), nullptr, false);
  if (!config.is_object()) {
    fmt::print(stderr, "catalogue-server: {} is no JSON object\n", argv[2]);
    return 1;
  }
  TestServer server;
  const Json served = kind == "hostile" ? Hostile(config, ServeBadPictures(server)) : Large(server, config);
  if (argc == 4 && Files::Replace(argv[3], served.dump())) {
    fmt::print(stderr, "catalogue-server: cannot write {}\n", argv[3]);
    return 1;
  }
  fmt::print("{}\n", server.Serve("/config", {.body = served.dump()}));
  std::fflush(stdout);
  for (;;) pause();
}
