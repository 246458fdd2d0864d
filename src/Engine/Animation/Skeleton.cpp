/*
 * Builds a figure of bones and pictures whose joints and artwork come from the sheet of the skin
 * it wears. Pieces are recorded as they are added, and Dress lays all of them out again after each
 * addition or change of skin. A skin must therefore exist before the first piece is added.
 */
#include "Engine/Animation/Skeleton.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Sheet.h"

void Skeleton::SetSkin(std::string_view name) {
  const auto skin = std::ranges::find(skins_, name, &Skin::name);
  if (skin == skins_.end()) return Log::Error("[Skeleton] '{}' has no skin '{}'", Object().name, name);
  worn_ = skin - skins_.begin();
  Dress();
}

GameObject& Skeleton::AddBone(GameObject& parent, const std::string& part) {
  GameObject& bone = parent.AddChild(part);
  bones_.push_back({bone, part});
  Dress();
  return bone;
}

Image& Skeleton::AddPicture(GameObject& bone, const std::string& part) {
  Image& picture = bone.AddChild("Picture").Add<Image>();
  pictures_.push_back({picture.Object(), part});
  Dress();
  return picture;
}

GameObject& Skeleton::AddPart(GameObject& parent, const std::string& part) {
  GameObject& bone = AddBone(parent, part);
  AddPicture(bone, part);
  return bone;
}

void Skeleton::Show(const Image& picture, const std::string& part) {
  for (Piece& piece : pictures_) {
    if (piece.object.Get() != &picture.Object() || piece.part == part) continue;
    // Recorded as well as shown, so that a later change of skin keeps this part.
    piece.part = part;
    piece.object->Get<Image>()->sprite = skins_[worn_].sheet + '#' + part;
  }
}

void Skeleton::Dress() {
  const std::string& sheet = skins_[worn_].sheet;
  const Vec2 size = Sheet::Load(sheet)->Size();
  // Joints are sheet positions, so the difference is the place within the parent: (130, 150) under
  // (100, 200) gives (30, -50).
  for (const Piece& bone : bones_) bone.object->SetAt(JointOf(bone.object.Get()) - JointOf(bone.object->Parent()));
  for (const Piece& picture : pictures_) {
    // Each picture is as large as the whole sheet and is shifted back by its bone's joint, so
    // parts line up as drawn.
    picture.object->SetPlace({.at = size / 2.f - JointOf(picture.object->Parent()), .size = size});
    picture.object->Get<Image>()->sprite = sheet + '#' + picture.part;
  }
}

// Where an object of the figure stands on the sheet. One with no pivot of its own stands on its parent's.
Vec2 Skeleton::JointOf(const GameObject* object) const {
  const Sheet& sheet = *Sheet::Load(skins_[worn_].sheet);
  for (; object && object != &Object(); object = object->Parent()) {
    // Looked up by the object's name, which is why AddBone names the bone after its part.
    if (const auto pivot = sheet.Pivot(object->name)) return *pivot;
  }
  return sheet.Size() * origin_;
}
