#include "engine/components.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/components.hpp"

void RegisterEngineComponents() {
  RegisterUiWidgets();
  RegisterComponent<SphereCollider>();
  RegisterComponent<BoxCollider>();
  RegisterComponent<NavGround>();
  RegisterComponent<NavObstacle>();
  RegisterComponent<NavAgent>();
  RegisterComponent<AudioSource>();
}
