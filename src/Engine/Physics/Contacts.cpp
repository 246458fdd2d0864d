#include "Engine/Physics/Contacts.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Core/World.h"

using Engine::SolverCollider;
using Engine::World;

namespace {

template <class Visit>
struct TreeVisitor {
  Visit visit;

  bool QueryCallback(int proxy) {
    visit(proxy);
    return true;
  }
};

// By index, since a handler may add components.
void TellListenersOn(GameObject& object, void (ContactListener::*call)(GameObject&), GameObject& other) {
  for (std::size_t i = 0, count = object.Components().size(); i < count && object.Active(); ++i) {
    Component* component = object.Components()[i].get();
    auto* listener = dynamic_cast<ContactListener*>(component);
    if (listener && component->Running()) (listener->*call)(other);
  }
}

}  // namespace

Contacts::Key Contacts::KeyOf(const SolverCollider& a, const SolverCollider& b) {
  return {std::min(a.Serial(), b.Serial()), std::max(a.Serial(), b.Serial())};
}

void Contacts::Note(Pairs& pairs, SolverCollider& a, SolverCollider& b) {
  const auto sideOf = [](SolverCollider& collider) {
    GameObject* carrier = collider.Owner() ? &collider.Owner()->Object() : nullptr;
    return Side{collider, &collider.Object(), carrier == &collider.Object() ? nullptr : carrier};
  };
  const bool inOrder = a.Serial() < b.Serial();
  pairs.try_emplace(KeyOf(a, b), Pair{sideOf(inOrder ? a : b), sideOf(inOrder ? b : a)});
}

void Contacts::Tell(const Pair& pair, Call call) {
  const auto tell = [call](const Side& side, const Side& other) {
    TellListenersOn(*side.object, call, *other.object);
    if (side.carrier) TellListenersOn(*side.carrier, call, *other.object);
  };
  tell(pair.first, pair.second);
  tell(pair.second, pair.first);
}

// Box2D's own begin call would repeat for every piece of a shape, and whenever a shape is rebuilt.
void Contacts::PreSolve(b2Contact* contact, const b2Manifold*) {
  auto& a = SolverCollider::Of(*contact->GetFixtureA());
  auto& b = SolverCollider::Of(*contact->GetFixtureB());
  if (a.HasListener() || b.HasListener()) Note(touchingNow_, a, b);
}

// A collider that went right through a trigger counts as inside it for this one step.
void Contacts::Search(SolverCollider& collider, const b2DynamicTree& tree) {
  const auto consider = [&](int proxy) {
    auto& other = *static_cast<SolverCollider*>(tree.GetUserData(proxy));
    const Key key = KeyOf(collider, other);
    if (!collider.Senses(other) || overlappingNow_.contains(key)) return;
    if (collider.Overlaps(other) || (!entered_.contains(key) && collider.Crossed(other))) {
      Note(overlappingNow_, collider, other);
    }
  };
  TreeVisitor<decltype(consider)> visitor{consider};
  tree.Query(&visitor, collider.Bounds());
}

void Contacts::Report() {
  ReportCollisions();
  const Pairs overlapping = std::exchange(overlappingNow_, {});
  EndOverlaps([&](const Key& key, const Pair&) { return !overlapping.contains(key); });
  for (const auto& [key, pair] : overlapping) {
    if (pair.Alive()) ReportOverlap(key, pair);
  }
}

void Contacts::ReportCollisions() {
  for (const auto& [key, pair] : touchingNow_) {
    if (pair.Alive() && !touchingBefore_.contains(key)) Tell(pair, &ContactListener::OnCollision);
  }
  touchingBefore_ = std::exchange(touchingNow_, {});
}

// The pair is off the list while it is told, so that if a handler ends it, nobody hears of the exit out of turn.
void Contacts::ReportOverlap(const Key& key, const Pair& pair) {
  auto known = entered_.extract(key);
  Tell(pair, known ? &ContactListener::OnTriggerStay : &ContactListener::OnTriggerEnter);
  if (!pair.Alive()) return Tell(pair, &ContactListener::OnTriggerExit);
  entered_.emplace(key, pair);
}

void Contacts::Retire(std::unique_ptr<SolverCollider> collider) {
  collider.reset();
  EndOverlaps([](const Key&, const Pair& pair) { return !pair.Alive(); });
}

// All leave the list before any is told, as a handler may come back here.
template <class Test>
void Contacts::EndOverlaps(Test ended) {
  std::vector<Pair> exits;
  std::erase_if(entered_, [&](const auto& entry) {
    if (!ended(entry.first, entry.second)) return false;
    exits.push_back(entry.second);
    return true;
  });
  if (PerRun<World>().Unloading()) return;
  for (const Pair& pair : exits) Tell(pair, &ContactListener::OnTriggerExit);
}
