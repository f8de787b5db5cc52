/*
 * Registers the UI widgets through their own call and then the engine's other components, one type
 * at a time. A type that joins the engine takes two changes here, its header above and its line in
 * the list.
 */
#include "engine/components.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/atmosphere.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/trail.hpp"
#include "engine/services/placeholder_ads.hpp"
#include "engine/services/test_store.hpp"
#include "engine/ui/components.hpp"

void RegisterEngineComponents() {
  RegisterUiWidgets();
  RegisterComponent<Camera>();
  RegisterComponent<Atmosphere>();
  RegisterComponent<Mesh>();
  RegisterComponent<Model>();
  RegisterComponent<Particles>();
  RegisterComponent<Line>();
  RegisterComponent<Trail>();
  RegisterComponent<Animator>();
  RegisterComponent<SphereCollider>();
  RegisterComponent<BoxCollider>();
  // The two concrete shapes that the navigation mesh is built from, ground to walk on and
  // obstacles cut out of it.
  RegisterComponent<NavGround>();
  RegisterComponent<NavObstacle>();
  RegisterComponent<NavAgent>();
  RegisterComponent<AudioSource>();
  RegisterComponent<TestStore>();
  RegisterComponent<PlaceholderAds>();
}
