/*
 * Gives a container one hidden slot per game, whose art exists only while the slot is shown.
 */
#include "_Game/Scripts/Menus/GamePictures.h"

namespace {

class BuiltWhileShown : public Component {
 public:
  explicit BuiltWhileShown(Template content) : content_(std::move(content)) {}

 private:
  void OnEnable() override { built_ = Object().Instantiate(content_); }
  void OnDisable() override {
    if (built_) built_->Destroy();
  }

  Template content_;
  Ref<GameObject> built_;
};

}  // namespace

void AddGamePictures(GameObject& container, const DrawGamePicture& draw) {
  for (std::size_t game = 0; game < kJuegoNames.size(); ++game) {
    GameObject& slot = container.AddChild(std::string(kJuegoNames[game]) + "Picture", kFillParent);
    // Hidden before the component joins it, so that building the container draws nothing.
    slot.SetActive(false);
    const GameInfo* info = Catalogue().Find(static_cast<Juego>(game));
    // A game that the catalogue lacks keeps its empty slot, so the later slots still match their
    // numbers.
    if (!info) continue;
    // The template holds a pointer to the entry, so the catalogue must outlive the slots.
    slot.Add<BuiltWhileShown>(Template{"Content", [draw, info](GameObject& picture) {
                                         picture.SetPlace(kFillParent);
                                         draw(picture, *info);
                                       }});
  }
}
