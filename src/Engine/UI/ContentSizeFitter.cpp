/*
 * Fit takes the height from the first source it finds: a label, then a VerticalLayout, then the
 * children that have fitters. It changes only the object's own box, so a nested tree needs one Fit
 * for each fitter, in the order that InnermostFirst gives.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/Graphics/Label.h"
#include "Engine/UI/VerticalLayout.h"

namespace {

// A height of 0 sets the text no limit, so it takes the lines that it needs at its own size.
float TextHeight(const Label& label, float width) {
  const Rect box{{-width / 2, 0}, {width / 2, 0}};
  // Rich text is parsed first, so that its markup takes no room in the lines.
  const std::u32string text = label.style.rich ? RichText::Parse(label.Text()).text : DecodeUtf8(label.Text());
  return LayOutText(text, label.style.size, box, label.style.align, label.style.fit).height;
}

float ChildrenHeight(const GameObject& object) {
  float height = 0;
  for (const auto& child : object.Children()) {
    if (child->ActiveSelf() && child->Get<ContentSizeFitter>()) height += child->Size().y;
  }
  return height;
}

void AddDepthFirst(GameObject& object, std::vector<Ref<ContentSizeFitter>>& fitters) {
  if (auto* fitter = object.Get<ContentSizeFitter>()) fitters.emplace_back(*fitter);
  for (const auto& child : object.Children()) AddDepthFirst(*child, fitters);
}

}  // namespace

void ContentSizeFitter::Fit() {
  GameObject& object = Object();
  if (const auto* label = object.Get<Label>()) {
    object.SetSize({object.Size().x, TextHeight(*label, object.Size().x) + extra});
  } else if (auto* layout = object.Get<VerticalLayout>()) {
    // The layout sets the object's height itself, from its own padding and spacing.
    layout->Arrange();
  } else {
    object.SetSize({object.Size().x, ChildrenHeight(object) + extra});
  }
}

std::vector<Ref<ContentSizeFitter>> ContentSizeFitter::InnermostFirst(GameObject& root) {
  std::vector<Ref<ContentSizeFitter>> fitters;
  AddDepthFirst(root, fitters);
  // Parents were added before their children, so the reverse has every child before its parent: A,
  // B, C becomes C, B, A.
  std::ranges::reverse(fitters);
  return fitters;
}
