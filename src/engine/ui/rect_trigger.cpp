/*
 * Tells listeners when their trigger comes to overlap an area. In the trigger phase, `FindEntries`
 * compares the shown triggers and collects the overlaps that are new since the last time, and
 * `Step` then delivers them. `OnShow` settles which role a trigger plays and numbers the showing,
 * which is how an area is recognised from one frame to the next.
 */
#include "engine/ui/rect_trigger.hpp"

#include "engine/scene/active_set.hpp"

// Many rows listen and few nodes are areas, so each listener is simply tried against every area.
class RectTriggerSystem : public System {
 public:
  void Step(Phase phase) override {
    if (phase != Phase::Triggers) return;
    for (const auto& [trigger, area] : FindEntries()) {
      if (!trigger) continue;
      for (const Ref<Component>& component : trigger->node().Components()) {
        auto* listener = dynamic_cast<RectTriggerListener*>(component.get());
        // Checked again for each component, because an earlier listener may have hidden or
        // destroyed either side.
        if (!listener || !trigger->IsActive() || !area || !area->IsActive()) continue;
        Guarded("a rectangle trigger", [&] { listener->OnRectEnter(*area); });
      }
    }
  }

  int showings = 0;

 private:
  using Entry = std::pair<Ref<RectTrigger>, Ref<RectTrigger>>;

  static bool AreRelated(const Node& listener, const Node& area) {
    return !area.rawParent() || listener.IsAtOrBelow(*area.rawParent()) || area.IsAtOrBelow(listener);
  }

  static std::vector<Entry> FindEntries() {
    std::vector<std::pair<RectTrigger*, Area>> areas;
    for (RectTrigger* trigger : ActiveSet<RectTrigger>::All()) {
      if (!trigger->listens) areas.emplace_back(trigger, trigger->WorldArea());
    }

    std::vector<Entry> entries;
    for (RectTrigger* trigger : ActiveSet<RectTrigger>::All()) {
      if (!trigger->listens) continue;
      const Area own = trigger->WorldArea();
      // The list is rebuilt each time, so an overlap that ended counts as new when it returns.
      // With 3 touched before and 3 and 5 now, the only entry is for 5.
      const std::vector<int> touched = std::exchange(trigger->touching, {});
      for (const auto& [area, bounds] : areas) {
        if (!own.Overlaps(bounds) || !AreRelated(trigger->node(), area->node())) continue;
        trigger->touching.push_back(area->showing);
        if (std::ranges::count(touched, area->showing) == 0) entries.emplace_back(trigger, area);
      }
    }
    return entries;
  }
};

Area RectTrigger::WorldArea() const {
  const Area bounds = rect().bounds();
  return (extent == Vec2(0) ? bounds : Area::Around(bounds.center(), extent)).Transformed(node().matrix());
}

void RectTrigger::OnShow() {
  // Decided once for each showing: a listener added later does not count until the node is shown
  // again.
  listens = std::ranges::any_of(node().rawComponents(), [](const auto& component) {
    return dynamic_cast<RectTriggerListener*>(component.get()) != nullptr;
  });
  touching.clear();
  // An area shown again gets a new number, so listeners that already lie over it hear of it once
  // more.
  showing = ++World::Use<RectTriggerSystem>().showings;
  ActiveSet<RectTrigger>::Join(*this);
}

void RectTrigger::OnHide() { ActiveSet<RectTrigger>::Leave(*this); }
