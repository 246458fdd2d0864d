/*
 * Keeps one collider's shape in line with its object, as fixtures for the solver and as a proxy in
 * the tree for trigger searches. Fixtures go on the owner's Box2D body or, without an owner, on a
 * static body made for them; a trigger gets none. Follow drives it all: it does nothing if neither
 * the recipe nor the transform has changed, and otherwise rebuilds the shape or just moves it,
 * then updates the bounds. SetOwner clears the recipe, which forces a rebuild at the next Follow.
 */
#include "Engine/Physics/SolverCollider.h"

#include "Engine/Physics/ContactListener.h"
#include "Engine/Physics/Physics.h"

namespace Engine {

namespace {

constexpr float kSlowestBounce = 0.05f;   // units a second; Box2D's own limit of 1 would deaden a slow ball
constexpr float kShortestSweep = 0.02f;   // less travel than this can only graze a trigger
constexpr float kShapeTolerance = 1e-3f;  // lesser changes are rounding, and not worth a new shape

// A transform without its scale and mirroring.
Transform RigidPartOf(const Transform& transform) {
  // The second axis is derived from the first, which drops any mirroring: an x axis of (0, 2)
  // gives (0, 1) and (-1, 0). An x axis of zero length counts as unturned.
  const float length = glm::length(transform.xAxis);
  const Vec2 right = length > 0 ? transform.xAxis / length : Vec2{1, 0};
  return {right, {-right.y, right.x}, transform.origin};
}

bool Alike(const Transform& a, const Transform& b) {
  // The axes may differ by a share of their length, the origin by a fixed distance. At scale 50 an
  // axis may be off by 0.05.
  const auto near = [](Vec2 u, Vec2 v, float scale) { return glm::distance(u, v) <= kShapeTolerance * scale; };
  const Vec2 scale = a.Scale();
  return near(a.xAxis, b.xAxis, scale.x) && near(a.yAxis, b.yAxis, scale.y) && near(a.origin, b.origin, 1);
}

}  // namespace

SolverCollider::SolverCollider(Collider& source, std::uint64_t serial, b2World& world, b2DynamicTree& tree)
    : source_(source), object_(source.Object()), serial_(serial), world_(world), tree_(tree) {
  bounds_.lowerBound = bounds_.upperBound = ToSolver(object_.ToWorld().origin);
  proxy_ = tree_.CreateProxy(bounds_, this);
}

SolverCollider::~SolverCollider() {
  RemoveFixtures();
  tree_.DestroyProxy(proxy_);
}

SolverCollider& SolverCollider::Of(b2Fixture& fixture) {
  return *reinterpret_cast<SolverCollider*>(fixture.GetUserData().pointer);
}

void SolverCollider::SetOwner(SolverBody* owner) {
  // Must run before owner_ changes, since the old owner has to hear that its fixtures went.
  RemoveFixtures();
  recipe_.reset();
  // Another owner can mean another object to search for listeners, so the count must not match the
  // old one.
  componentsSearched_ = 0;
  owner_ = owner;
  ownerFoundUnder_ = object_.Parent();
}

void SolverCollider::ForgetOwner() {
  SetOwner(nullptr);
  // SetOwner has just noted the parent, but no owner was looked for under it.
  ownerFoundUnder_ = nullptr;
}

SolverCollider::Recipe SolverCollider::CurrentRecipe() const {
  // The rectangle counts because a box without a size takes its shape from it, and the meeting
  // layers because fixtures hold them as filter bits.
  return {source_.Revision(), object_.LocalRect(), object_.layer, Physics::LayersMeeting(object_.layer)};
}

void SolverCollider::Follow(Vec2 travel) {
  // Set before the early return, so that a collider whose body has come to rest does not keep the
  // travel of an earlier step.
  travel_ = travel;
  const Recipe recipe = CurrentRecipe();
  if (recipe == recipe_ && object_.ToWorld() == toWorld_) return;

  toWorld_ = object_.ToWorld();
  const Transform frame = RigidPartOf(owner_ ? owner_->Object().ToWorld() : toWorld_);
  frame_.p = ToSolver(frame.origin);
  // The x axis has length 1, so its parts are the cosine and sine of the angle: a quarter turn
  // gives c = 0 and s = 1.
  frame_.q.c = frame.xAxis.x;
  frame_.q.s = frame.xAxis.y;

  const Transform toFrame = frame.Inverse() * toWorld_;
  // The shape is measured within the frame, so a body that moves or turns with its colliders
  // leaves toFrame the same but for rounding, and its fixtures stay. Scaling the object, or moving
  // it against its body, needs a new shape.
  if (recipe != recipe_ || !Alike(toFrame, toFrame_)) {
    Rebuild(recipe, toFrame);
  } else if (wall_) {
    wall_->SetTransform(frame_.p, frame_.q.GetAngle());
  }
  UpdateBounds();
}

void SolverCollider::Rebuild(const Recipe& recipe, const Transform& toFrame) {
  recipe_ = recipe;
  toFrame_ = toFrame;
  shape_ = SolverShape(source_.OutlineIn(toFrame));
  RemoveFixtures();
  if (!source_.IsTrigger()) AddFixtures();
}

void SolverCollider::AddFixtures() {
  if (owner_) {
    owner_->NoteFixturesChanged();
  } else {
    b2BodyDef wall;
    wall.position = frame_.p;
    wall.angle = frame_.q.GetAngle();
    wall_ = world_.CreateBody(&wall);
  }

  b2FixtureDef def;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  // Any equal density would do, as SolverBody replaces the total mass and keeps only how it is
  // spread.
  def.density = 1;
  def.friction = source_.Def().friction;
  def.restitution = source_.Def().bounciness;
  def.restitutionThreshold = kSlowestBounce;
  // Box2D's filter fields have 16 bits, one for each of the 16 layers.
  def.filter.categoryBits = static_cast<uint16>(MaskOf(recipe_->layer));
  def.filter.maskBits = static_cast<uint16>(recipe_->meets);
  for (const auto& piece : shape_.Pieces()) {
    def.shape = piece.get();
    fixtures_.push_back((owner_ ? owner_->Native() : *wall_).CreateFixture(&def));
  }
}

void SolverCollider::RemoveFixtures() {
  if (owner_ && !fixtures_.empty()) owner_->NoteFixturesChanged();
  for (b2Fixture* fixture : std::exchange(fixtures_, {})) fixture->GetBody()->DestroyFixture(fixture);
  if (wall_) world_.DestroyBody(std::exchange(wall_, nullptr));
}

void SolverCollider::UpdateBounds() {
  bounds_ = shape_.Bounds(frame_);
  // Joins the bounds at the end of the step with those at its start: a span from 4 to 5 after a
  // travel of 3 becomes 1 to 5.
  bounds_.Combine({bounds_.lowerBound - ToSolver(travel_), bounds_.upperBound - ToSolver(travel_)});
  tree_.MoveProxy(proxy_, bounds_, ToSolver(travel_));
}

// Searches again only when a component has come or gone.
bool SolverCollider::HasListener() {
  const GameObject& carrier = owner_ ? owner_->Object() : object_;
  const std::size_t components = object_.Components().size() + carrier.Components().size();
  if (std::exchange(componentsSearched_, components) != components) {
    hasListener_ = object_.Get<ContactListener>() || carrier.Get<ContactListener>();
  }
  return hasListener_;
}

bool SolverCollider::MayReach(const b2AABB& area) const {
  // The bounds date from the last Follow. A collider that has moved or changed since then is let
  // through whatever they say, and the query goes on to test its fresh shape.
  return b2TestOverlap(bounds_, area) || object_.ToWorld() != toWorld_ || CurrentRecipe() != recipe_;
}

bool SolverCollider::Senses(const SolverCollider& other) const {
  // Parts of one body do not sense each other, but two colliders without an owner may. Both must
  // have been through Follow, which fills recipe_; a step sees to that before it searches.
  const bool sameThing = &object_ == &other.object_ || (owner_ && owner_ == other.owner_);
  return (source_.IsTrigger() || other.source_.IsTrigger()) && !sameThing &&
         (recipe_->meets & MaskOf(other.recipe_->layer)) && b2TestOverlap(bounds_, other.bounds_);
}

bool SolverCollider::Crossed(const SolverCollider& other) const {
  // Only the travel relative to the other counts: two that both move by (3, 0) have not crossed.
  const Vec2 travel = travel_ - other.travel_;
  return glm::length(travel) > kShortestSweep && shape_.Crossed(frame_, travel, other.shape_, other.frame_);
}

}  // namespace Engine
