/*
 * Finds which colliders newly overlap, tells their nodes' listeners, and casts rays against the
 * same set of shown colliders. In the trigger phase a sweep lists the overlapping pairs, and those
 * absent from the previous list are reported as entries. Hiding a collider drops its pairs from
 * that list. Layers decide which pairs count, through a table that starts empty.
 */
#include "engine/physics/physics.hpp"

#include <algorithm>
#include <array>

#include "engine/physics/collider.hpp"
#include "engine/physics/volume.hpp"
#include "engine/scene/active_set.hpp"

namespace {

bool IsLive(const Ref<Collider>& collider) { return collider && collider->IsActive() && !collider->node().IsDoomed(); }

void Tell(const Ref<Collider>& collider, Collider& other) {
  for (const auto& component : collider->node().Components()) {
    auto* listener = dynamic_cast<TriggerListener*>(component.get());
    // Asked again before each listener, since an earlier one may have hidden or doomed the
    // collider.
    if (listener && IsLive(collider)) Guarded("A trigger entry", [&] { listener->OnTriggerEnter(other); });
  }
}

class Triggers : public System {
 public:
  void Step(Phase phase) override {
    if (phase != Phase::Triggers) return;
    std::vector<Contact> entries;
    std::vector<Contact> now = FindContacts();
    // Both lists must be sorted by ids. If the last held (1,2) and this one holds (1,2) and (1,5),
    // only (1,5) is an entry.
    std::ranges::set_difference(now, contacts, std::back_inserter(entries), {}, &Contact::ids, &Contact::ids);
    // Stored before anyone is told, so that a collider hidden by a listener is forgotten from the
    // new list, where the loop below looks.
    contacts = std::move(now);
    for (const auto& [ids, first, second] : entries) {
      // An earlier entry may have hidden one of them, and a pool shown it again somewhere else.
      const bool stillPending = std::ranges::binary_search(contacts, ids, {}, &Contact::ids);
      if (!stillPending || !IsLive(first) || !IsLive(second)) continue;
      Tell(first, *second);
      Tell(second, *first);
    }
  }

  // So that showing it again, even within the frame, is a new entry.
  void Forget(const Collider& collider) {
    std::erase_if(contacts, [id = collider.id()](const Contact& contact) {
      return contact.ids.first == id || contact.ids.second == id;
    });
  }

  // Bit j of entry i is set when layers i and j touch. LetTouch sets both directions, so the sweep
  // need test only one.
  std::array<uint32_t, Layer::limit> touches{};

 private:
  struct Contact {
    std::pair<int, int> ids;
    Ref<Collider> first, second;
  };
  struct Body {
    Collider* collider;
    Volume volume;
    Vec3 low, high;
    uint32_t layerBit, touches;
  };

  std::vector<Body> BodiesAlongX() const {
    std::vector<Body> bodies;
    for (Collider* collider : ActiveSet<Collider>::All()) {
      const int layer = collider->node().layer.index();
      if (touches[layer] == 0) continue;
      const Volume volume = collider->WorldVolume();
      const Vec3 reach = Reach(volume);
      // A NaN has no place in an order, and would break the sort by low.x.
      if (std::isnan(volume.center.x - reach.x)) continue;
      bodies.push_back({collider, volume, volume.center - reach, volume.center + reach, 1u << layer, touches[layer]});
    }
    std::ranges::sort(bodies, {}, [](const Body& body) { return body.low.x; });
    return bodies;
  }

  // Sweeps along x, the way the maps run. Sorted by the colliders' age, so that entries come in a fixed order.
  std::vector<Contact> FindContacts() const {
    const std::vector<Body> bodies = BodiesAlongX();
    std::vector<Contact> found;
    for (auto a = bodies.begin(); a != bodies.end(); ++a) {
      // Later bodies begin no further left, so the first one past the end of `a` ends the scan: if
      // `a` spans 0 to 2 and others begin at 1, 3 and 4, it stops at 3.
      for (auto b = a + 1; b != bodies.end() && b->low.x <= a->high.x; ++b) {
        if ((a->touches & b->layerBit) == 0 || a->low.z > b->high.z || b->low.z > a->high.z) continue;
        if (&a->collider->node() == &b->collider->node() || !Overlap(a->volume, b->volume)) continue;
        // The lower id goes first, whichever body lies further left. Otherwise two colliders
        // passing each other along x would swap ids and seem a new entry.
        const auto [older, newer] = std::ranges::minmax(a->collider, b->collider, {}, &Collider::id);
        found.push_back({{older->id(), newer->id()}, older, newer});
      }
    }
    std::ranges::sort(found, {}, &Contact::ids);
    return found;
  }

  std::vector<Contact> contacts;
};

}  // namespace

void Collider::OnShow() { ActiveSet<Collider>::Join(*this); }

void Collider::OnHide() {
  ActiveSet<Collider>::Leave(*this);
  World::Use<Triggers>().Forget(*this);
}

Volume SphereCollider::WorldVolume() const {
  const Vec3 scale = glm::abs(node().scale());
  // The largest scale keeps it a sphere: radius 0.5 under scale (1, 2, -3) becomes 1.5.
  return {.center = node().ToWorld(center), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

Volume BoxCollider::WorldVolume() const {
  return {node().ToWorld(center), node().rotation(), glm::abs(size * node().scale()) / 2.f};
}

namespace Physics {

std::optional<RayHit> CastRay(Ray ray, float maxDistance, LayerMask layers) {
  ray.direction = Normalized(ray.direction);
  if (ray.direction == Vec3(0)) return std::nullopt;
  std::optional<RayHit> nearest;
  for (Collider* collider : ActiveSet<Collider>::All()) {
    if (!layers.Has(collider->node().layer)) continue;
    const auto distance = Entry(ray, collider->WorldVolume());
    if (!distance || *distance > maxDistance || collider->node().IsDoomed()) continue;
    // Each hit shortens the ray for the rest: of hits at 7, 4 and 5, the first two are taken in
    // turn and the last is too far.
    maxDistance = *distance;
    nearest = {collider, ray.origin + ray.direction * maxDistance, maxDistance};
  }
  return nearest;
}

void LetTouch(Layer layer, LayerMask others) {
  auto& touches = World::Use<Triggers>().touches;
  // Bits are only added, so calls add up. Layer 1 with layer 3 sets bit 3 in entry 1 and, below,
  // bit 1 in entry 3.
  touches[layer.index()] |= others.bits;
  for (int other = 0; other < Layer::limit; ++other) {
    if (others.bits >> other & 1) touches[other] |= 1u << layer.index();
  }
}

}  // namespace Physics
