// The fixture of the cross-promotion tests: a run with given remote values, whose links and events are recorded.
#pragma once

#include "Engine/Storage/Files.h"
#include "Orvane/CrossPromo/CrossPromoInfoLoader.h"
#include "Orvane/Events/BaseEventSender.h"
#include "Orvane/Events/FirebaseManager.h"
#include "Support/EngineTest.h"

namespace Orvane::CrossPromo {

struct CrossPromoTest : EngineTest {
  // Keeps each event as "name parameter=value".
  struct Recorder : BaseEventSender {
    // Keeps the first parameter alone and expects it to be a string; an empty list or another type
    // throws.
    void Send(const std::string& name, const std::vector<EventManager::Parameter>& parameters) override {
      const auto& [parameter, value] = parameters.at(0);
      events.push_back(fmt::format("{} {}={}", name, parameter, std::get<std::string>(value)));
    }
    void Send(const std::string& name) override { events.push_back(name); }

    std::vector<std::string> events;
  };

  // A game whose bundle and title are its name. `more` is further members, which replace these.
  static std::string Game(const std::string& name, int position, const std::string& more = "") {
    // `more` is written last in the object because a repeated member's later value is the one that
    // counts.
    return fmt::format(R"({{"Android_Bundle": "{0}", "Android_URL": "https://example.org/?id={0}",
                           "Titles": [["EN", "{0}"]], "Icon": ["asset:art/fx/star.svg"],
                           "CrossPromoBannerPosition": {1}{2}}})",
                       name, position, more.empty() ? "" : ", " + more);
  }

  // The order matters: the remote values and the link handler are in place before the new run
  // starts, and the managers are made after it, since a relaunch clears the scene.
  void Launch(const std::string& remoteValues) {
    settings.remoteConfig = dataFolder.Path() / "given.json";
    settings.openUrl = [this](const std::string& url) { opened.push_back(url); };
    // Replace returns an error, which is false when the file was written.
    EXPECT_FALSE(Files::Replace(settings.remoteConfig, remoteValues));
    opened.clear();
    Relaunch();

    GameObject& managers = Scenes::Root().AddChild("Managers");
    // The store tests change scenes and go on reading the recorder, so the managers must survive
    // that.
    managers.KeepAcrossScenes();
    managers.Add<FirebaseManager>();
    recorder = managers.Add<Recorder>();
    managers.Add<EventManager>().eventSenders = {recorder.Get()};
  }

  void LaunchWithGames(const std::vector<std::string>& games) {
    // The ampersand in the name makes a campaign link show whether it was escaped.
    Launch(fmt::format(R"({{"CrossPromoOffer": {{"GameName": "R&F", "Android_StoreURL": "https://example.org/maker",
                                                 "GameInfoList": [{}]}}}})",
                       fmt::join(games, ",")));
  }

  CrossPromoInfoLoader& LoadCatalogue() {
    auto& loader = Scenes::Root().AddChild("Loader").Add<CrossPromoInfoLoader>();
    // The time is enough for a fetch that answers; whether a catalogue came of it is left to the
    // test to check.
    RunSeconds(0.6);
    return loader;
  }

  std::vector<std::string> opened;
  Ref<Recorder> recorder;
};

}  // namespace Orvane::CrossPromo
