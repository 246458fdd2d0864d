/*
 * Loads a scene whose only content is an instancer, and checks which named objects it creates and
 * which survive from one load to the next. Both prefabs build the same persistent singleton
 * manager, so the tests can also see which of the two becomes the instance.
 */
#include "Orvane/Instancer/UniqueNamedObjectInstancer.h"

#include "Orvane/Instancer/UniqueNamedObject.h"
#include "Orvane/Utility/PersistentObject.h"
#include "Orvane/Utility/Singleton.h"
#include "Support/EngineTest.h"

namespace Orvane {
namespace {

class Manager : public Singleton<Manager> {};

void BuildManager(GameObject& object) {
  object.Add<UniqueNamedObject>();
  object.Add<PersistentObject>();
  object.Add<Manager>();
}

class UniqueNamedObjectInstancerTest : public EngineTest {
 protected:
  UniqueNamedObjectInstancerTest() {
    Scenes::Register({"Boot", [](GameObject& root) {
                        auto& instancer = root.AddChild("Instancer").Add<UniqueNamedObjectInstancer>();
                        instancer.uniqueNamedObjectPrefabs = {{"First", BuildManager}, {"Second", BuildManager}};
                      }});
    LoadScene();
  }

  void LoadScene() {
    Scenes::Load("Boot");
    RunFrames(2);
  }
};

TEST_F(UniqueNamedObjectInstancerTest, ALaterSceneCreatesOnlyWhatIsMissing) {
  // The reference turns false if the object is destroyed, so it tells the original from a new
  // object of the same name.
  const Ref<GameObject> second = Scenes::FindByName("Second");
  Scenes::FindByName("First")->Destroy();
  // The first load brings back the destroyed object, and the second finds both present and adds
  // nothing.
  LoadScene();
  LoadScene();
  EXPECT_EQ(Scenes::FindAll<Manager>().size(), 2u);
  EXPECT_TRUE(second);
  // The instancer doesn't remain in the scene after its work.
  EXPECT_FALSE(Scenes::FindByName("Instancer"));
}

TEST_F(UniqueNamedObjectInstancerTest, TheLastManagerCreatedIsTheInstanceAndHasNoHeir) {
  ASSERT_EQ(Manager::Instance()->Object().name, "Second");
  Manager::Instance()->Object().Destroy();
  RunFrames();
  // The other manager still exists but does not take the place over.
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_TRUE(Scenes::FindByName("First"));
}

}  // namespace
}  // namespace Orvane
