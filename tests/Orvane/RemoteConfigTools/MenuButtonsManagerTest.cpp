/*
 * Feeds layouts to a menu through a remote config file and reads back the order and visibility of
 * its buttons. LayoutFrom writes the value, relaunches and builds a new menu, so one case doesn't
 * start from the layout of another.
 */
#include "Orvane/RemoteConfigTools/LockedButtons/MenuButtonsManager.h"

#include "Engine/Storage/Files.h"
#include "Orvane/Events/FirebaseManager.h"
#include "Support/EngineTest.h"

namespace Orvane {
namespace {

struct MenuButtonsManagerTest : EngineTest {
  // The buttons' names in their order, with the hidden ones in lower case. The built-in layout gives "DABc".
  std::string LayoutFrom(const std::string& value) {
    settings.remoteConfig = dataFolder.Path() / "given.json";
    // The result converts to false when the write has succeeded.
    EXPECT_FALSE(Files::Replace(settings.remoteConfig, R"({"games_settings": )" + value + "}"));
    Relaunch();
    auto& menu = Build([](GameObject& grid) {
      grid.Add<FirebaseManager>();
      auto& manager = grid.Add<MenuButtonsManager>();
      for (const char* name : {"A", "B", "C", "D"})
        manager._menuButtons.push_back(grid.AddChild(name).Add<MenuLockedButton>());
      manager._defaultSettings = {{"D"}, {"A"}, {"B"}, {"C", true}};
    });
    RunFrames(5);

    std::string layout;
    for (const auto& button : menu.Children())
      layout += button->Active() ? button->name[0] : std::tolower(button->name[0]);
    return layout;
  }
};

TEST_F(MenuButtonsManagerTest, TheRemoteLayoutHidesAndReorders) {
  // An entry's index is the place its button moves to. In the second case "unknown" is skipped,
  // yet B still goes to index 1, which gives D, B, A, c. Index 6 lies past the end and puts B
  // last, and its later entry without "hidden" shows it again.
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"id": "A", "hidden": true}, {"id": "C", "other": 1}])", "aCDB"},
      {R"([{"id": "unknown"}, {"id": "B"}])", "DBAc"},
      {R"([{"id": "B", "hidden": true}, {}, {}, {}, {}, {}, {"id": "B"}])", "DAcB"},
      {R"([{"id": 7}, {"id": "C", "hidden": "yes"}])", "DCAB"},
      {R"("")", "DABc"},
  };
  for (const auto& [value, layout] : cases) {
    EXPECT_EQ(LayoutFrom(value), layout) << value;
    EXPECT_FALSE(Logged("Failed retrieving")) << value;
  }
}

TEST_F(MenuButtonsManagerTest, AMalformedLayoutLeavesTheBuiltInOne) {
  // In the last value the sound first entry is dropped along with the bad one, so A stays visible.
  for (const char* value : {"12", R"("[{")", R"({"id": "A"})", R"([{"id": "A", "hidden": true}, 5])"}) {
    EXPECT_EQ(LayoutFrom(value), "DABc") << value;
    EXPECT_TRUE(Logged("[MenuButtonsManager] Failed retrieving RemoteConfig info. Loading dedault data.")) << value;
  }
}

}  // namespace
}  // namespace Orvane
