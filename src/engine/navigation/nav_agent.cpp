/*
 * Moves agents over the navigation mesh with one shared crowd. In each motion phase the crowd
 * first follows a change of mesh, then takes in positions, targets and speeds, advances, and
 * writes the results back to the nodes. An agent's `slot` is its index in the crowd, or -1 while
 * it has none. Its `lastPosition` is what the crowd last wrote, so any difference from the node
 * means that someone else moved it.
 */
#include "engine/navigation/nav_agent.hpp"

#include <recastnavigation/DetourCrowd.h>

#include <algorithm>

#include "engine/navigation/nav_mesh.hpp"
#include "engine/scene/active_set.hpp"

namespace {

constexpr int mostAgents = 512;
constexpr float largestRadius = 1.5f;
constexpr float landingReach = 10;  // how far from the mesh a node may be put, and still join it
constexpr float longestSlide = 3;   // a written position further away than this is a jump
constexpr float arrivalDistance = 0.01f;
constexpr float anywhere = 1000;

Vec3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

// Mirrors the agents in a Detour crowd, which finds their ways and keeps them apart.
class Crowd : public System {
 public:
  void Step(Phase phase) override {
    if (phase != Phase::Motion || ActiveSet<NavAgent>::All().empty()) return;
    FollowMesh();
    if (!mesh) return;
    for (NavAgent* agent : ActiveSet<NavAgent>::All()) Prepare(*agent);
    // With time standing still the crowd does not advance, but written positions still slide along
    // the mesh.
    if (Time::Delta() > 0) crowd->update(Time::Delta(), nullptr);
    for (NavAgent* agent : ActiveSet<NavAgent>::All()) Apply(*agent);
  }

  void Drop(NavAgent& agent) {
    // A slot of 0 or more comes from `Land` alone, so the crowd exists here. Agents without one
    // may be dropped again.
    if (agent.slot >= 0) crowd->removeAgent(agent.slot);
    agent.slot = -1;
    agent.lastVelocity = Vec3(0);
  }

 private:
  void FollowMesh() {
    if (mesh == NavMesh::Current()) return;
    // Slots are indices into the old crowd, so they must be given back before it is replaced. The
    // old crowd also goes before the old mesh, which it points into.
    for (NavAgent* agent : ActiveSet<NavAgent>::All()) Drop(*agent);
    crowd = std::make_unique<dtCrowd>();
    mesh = NavMesh::Current();
    if (!mesh) return;
    crowd->init(mostAgents, largestRadius, &mesh->mesh);

    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.horizTime = 0.5f;  // fighters stand close, so look only a step ahead
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
  }

  void Prepare(NavAgent& agent) {
    const Vec3 position = agent.node().position();
    // Written as a negated comparison so that a position that is not a number counts as a jump
    // too.
    if (!agent.movesNode || !(FlatDistance(position, agent.lastPosition) <= longestSlide)) Drop(agent);
    if (!agent.movesNode || (agent.slot < 0 && !Land(agent))) return;

    dtCrowdAgent& walker = *crowd->getEditableAgent(agent.slot);
    // Equal right after landing, so the older `position` above is not used then.
    if (agent.node().position() != agent.lastPosition) {
      walker.corridor.movePosition(&position.x, &mesh->query, &mesh->filter);
      // The corridor may have stopped at an edge of the mesh, so the walker takes the place it
      // reached.
      std::copy_n(walker.corridor.getPos(), 3, walker.npos);
    }
    // The target is looked up again because a landing may be on a new mesh, where old polygon
    // references mean nothing.
    if (std::exchange(agent.targetIsNew, false) && agent.target) {
      const auto goal = mesh->Nearest(*agent.target, anywhere);
      if (goal) crowd->requestMoveTarget(agent.slot, goal->polygon, &goal->point.x);
    }
    Steer(agent, walker);
  }

  bool Land(NavAgent& agent) {
    const auto spot = mesh->Nearest(agent.node().position(), landingReach);
    if (!spot) return false;
    // The huge acceleration lets changes of speed act at once.
    dtCrowdAgentParams params{.radius = agent.radius, .height = 2, .maxAcceleration = 1e6f};
    agent.slot = crowd->addAgent(&spot->point.x, &params);
    // The crowd is full. The agent stays without a slot and tries again in the next motion phase.
    if (agent.slot < 0) return false;
    agent.node().SetPosition(spot->point);
    agent.lastPosition = agent.node().position();
    // The new walker knows of no destination, so one that the agent still has must be requested
    // again.
    agent.targetIsNew = true;
    return true;
  }

  void Steer(const NavAgent& agent, dtCrowdAgent& walker) {
    const float left = agent.target ? FlatDistance(ToVector(walker.npos), *agent.target) : 0;
    // Also the case without a target, as `left` is then 0.
    if (left <= arrivalDistance) {
      crowd->resetMoveTarget(agent.slot);
      std::fill_n(walker.dvel, 3, 0.f);
    }
    auto& params = walker.params;
    // The lower bound keeps the division by the radius below from dividing by zero.
    params.radius = std::clamp(agent.radius, arrivalDistance, largestRadius);
    params.collisionQueryRange = params.radius + largestRadius;
    params.pathOptimizationRange = landingReach;

    // The crowd brakes over the last two radii. Ours walk at full speed to the end, so make up for that.
    const float braking = std::clamp(left / (2 * params.radius), arrivalDistance, 1.f);
    // No faster than covers the rest in this step: with 0.05 left and a step of 0.02 the limit is
    // 2.5.
    const float speed = std::clamp(agent.speed, 0.f, left / std::max(Time::Delta(), 1e-4f));
    // With radius 0.4 and 0.4 left, `braking` is 0.5. A speed of 3.5 is asked for as 7, which the
    // crowd halves again.
    params.maxSpeed = speed / braking;
    // No avoidance on the last two radii, where the raised top speed would distort it, nor without
    // neighbours.
    const bool avoids = speed > 0 && braking == 1 && walker.nneis > 0;
    params.updateFlags = DT_CROWD_OPTIMIZE_VIS | (avoids ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
  }

  void Apply(NavAgent& agent) const {
    if (agent.slot < 0) return;
    const dtCrowdAgent& walker = *crowd->getAgent(agent.slot);
    agent.node().SetPosition(ToVector(walker.npos));
    // Read back from the node rather than copied from the walker, so that rounding in the node
    // does not look like a move.
    agent.lastPosition = agent.node().position();
    agent.lastVelocity = ToVector(walker.vel);
    // Once there, it has no destination to come back to when it is pushed or placed elsewhere.
    if (walker.targetState == DT_CROWDAGENT_TARGET_NONE && !agent.targetIsNew) agent.target.reset();
  }

  std::shared_ptr<NavMesh> mesh;
  // Declared after the mesh, so it is destroyed first.
  std::unique_ptr<dtCrowd> crowd;
};

Vec3 NavAgent::destination() const { return target.value_or(node().position()); }

void NavAgent::SetDestination(Vec3 point) {
  const auto spot = Navigation::Sample(point, anywhere);
  // Asking for the same spot each frame does not restart the search for a way. Without a spot the
  // earlier destination stays.
  if (!spot || spot == target) return;
  target = spot;
  targetIsNew = true;
}

bool NavAgent::Warp(Vec3 point) {
  const auto spot = Navigation::Sample(point, landingReach);
  // The node moves even when no mesh is near. Dropping the agent makes the crowd land it afresh.
  node().SetPosition(spot.value_or(point));
  World::Use<Crowd>().Drop(*this);
  target.reset();
  return spot.has_value();
}

void NavAgent::OnShow() {
  World::Use<Crowd>();
  ActiveSet<NavAgent>::Join(*this);
}

void NavAgent::OnHide() {
  ActiveSet<NavAgent>::Leave(*this);
  World::Use<Crowd>().Drop(*this);
  target.reset();
}
