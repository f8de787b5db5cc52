// The features that the sandbox answers for. Each has a file of handlers in this folder.
#pragma once

namespace Sandbox {

// Gives each feature one function that enters its handlers in a shared Routes object, and one
// call, AddAllRoutes, that runs them all in turn; the forward declaration is enough, since Routes
// is only passed by reference here.
class Routes;

void AddArenaRoutes(Routes& routes);
void AddBattleRelayRoutes(Routes& routes);
void AddChatRoutes(Routes& routes);
void AddDefenceRoutes(Routes& routes);
void AddModeRoutes(Routes& routes);
void AddGuildRoutes(Routes& routes);
void AddGuildDungeonRoutes(Routes& routes);
void AddGuildMemberRoutes(Routes& routes);
void AddGuildWarRoutes(Routes& routes);
void AddMailRoutes(Routes& routes);
void AddHeroRoutes(Routes& routes);
void AddItemRoutes(Routes& routes);
void AddProfileRoutes(Routes& routes);
void AddPurchaseRoutes(Routes& routes);
void AddQuestRoutes(Routes& routes);
void AddSessionRoutes(Routes& routes);
void AddShopRoutes(Routes& routes);
void AddStageRoutes(Routes& routes);

inline void AddAllRoutes(Routes& routes) {
  AddArenaRoutes(routes);
  AddBattleRelayRoutes(routes);
  AddChatRoutes(routes);
  AddDefenceRoutes(routes);
  AddModeRoutes(routes);
  // Has to stand before AddGuildWarRoutes: this call pushes the seeding hook that founds the bot
  // guilds, and the war's own hook then lets those guilds fight for the first holders of the
  // tiles.
  AddGuildRoutes(routes);
  AddGuildDungeonRoutes(routes);
  AddGuildMemberRoutes(routes);
  AddGuildWarRoutes(routes);
  AddMailRoutes(routes);
  AddHeroRoutes(routes);
  AddItemRoutes(routes);
  AddProfileRoutes(routes);
  AddPurchaseRoutes(routes);
  AddQuestRoutes(routes);
  AddSessionRoutes(routes);
  AddShopRoutes(routes);
  AddStageRoutes(routes);
}

}  // namespace Sandbox
