#include "battle/roster/components.hpp"

#include "battle/roster/jobs/layer_contacts.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/roster/jobs/preview_attack_area.hpp"
#include "engine/reflect/register.hpp"

void RegisterRosterComponents() {
  RegisterComponent<LayerContacts>();
  RegisterComponent<ObjectPool>();
  RegisterComponent<ObjectPush>();
  RegisterComponent<PreviewAttackArea>();
}
