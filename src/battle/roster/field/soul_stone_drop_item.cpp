/*
 * Waits a second, then moves the stone towards the selected hero frame by frame; on arrival it
 * shows an effect, posts a chat line and a notice, and destroys the stone.
 */
#include "battle/roster/field/soul_stone_drop_item.hpp"

#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/hud/get_notify.hpp"
#include "battle/units/monster_fsm.hpp"
#include "net/requests/chat.hpp"
#include "ui/objects.hpp"
#include "ui/text/localization.hpp"

Routine SoulStoneDropItem::FlyCo(int soulStoneID) {
  constexpr float reach = 1, stepPerFrame = 0.3f;
  co_await Seconds(1);
  for (;; co_await NextFrame()) {
    // Looked up anew in each frame, so the stone follows a change of hero. If none is selected,
    // the routine ends and the stone stays, unannounced.
    const auto hero = ControlManager::SelectedHero();
    if (!hero) co_return;
    if (Distance(node().position(), hero->position()) <= reach) break;
    node().LookAt(hero->position());
    // The step is shorter than `reach`, so the stone cannot jump past a standing hero: from 1.2
    // away it comes to 0.9 and stops.
    node().Move(node().forward() * stepPerFrame);
  }

  GlobalMethod::ABInstantiate(getEffect, WithY(node().position(), 1));
  const std::string name = GlobalMethod::Localization("Item/" + std::to_string(soulStoneID) + "Name");
  ServerMessage::chatLinePosted.Raise(GlobalMethod::Localization("Code/SoulStoneDropItem_GetSoulStone", name),
                                      Definition::ChatType::System);
  if (GetNotify::instance) GetNotify::instance->Init(soulStoneID);
  node().Destroy();
}
