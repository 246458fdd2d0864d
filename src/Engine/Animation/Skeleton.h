// A cut-out figure: a tree of bones that carry the parts of one sheet. Another sheet with the same parts is a skin.
#pragma once

#include <string>
#include <vector>

#include "Engine/Graphics/Image.h"

// The figure is laid out in the sheet's pixels; scale its object to size it. An Animator moves the bones.
class Skeleton : public Component {
 public:
  struct Skin {
    std::string name;
    std::string sheet;
  };

  // Wears the first skin. `origin` is the point of the sheet, in fractions, that the object stands on.
  explicit Skeleton(std::vector<Skin> skins, Vec2 origin = {0.5f, 0}) : skins_(std::move(skins)), origin_(origin) {}

  const std::string& SkinName() const { return skins_[worn_].name; }
  void SetSkin(std::string_view name);

  // A joint at that part's pivot. `parent` is the skeleton's own object, another bone, or a plain child of either.
  GameObject& AddBone(GameObject& parent, const std::string& part);

  // Pictures are drawn in the order of the tree, so a bone's own may be added before or after its children.
  Image& AddPicture(GameObject& bone, const std::string& part);

  // A bone with its picture.
  GameObject& AddPart(GameObject& parent, const std::string& part);

  // Puts another part in a picture's place: other eyes, say.
  void Show(const Image& picture, const std::string& part);

 private:
  struct Piece {
    Ref<GameObject> object;
    std::string part;
  };

  void Dress();
  Vec2 JointOf(const GameObject* object) const;

  std::vector<Skin> skins_;
  std::size_t worn_ = 0;
  Vec2 origin_;
  std::vector<Piece> bones_, pictures_;
};
