// How a fighting unit enters a battle.
#include "base/format.hpp"
#include "base/log.hpp"
#include "base/numbers.hpp"
#include "battle/stage/buttons/btn_hero.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/state/battle_kinds.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/render/drawable.hpp"
#include "engine/time/random.hpp"
#include "engine/ui/label.hpp"
#include "net/requests/chat.hpp"
#include "net/server_message.hpp"
#include "ui/objects.hpp"
#include "ui/text/localization.hpp"

using Definition::Mode;

namespace {

constexpr float unitScale = 1.15f;
constexpr float bossScale = 1.3f;
constexpr Vec3 bossMarkOffset{0, 0.1f, 0};
constexpr Vec3 nameOffset{0, -0.3f, 0};
constexpr float miniMapHeight = -50;
// Tried from the smallest up, so a unit close to walkable ground is not pulled to a spot up to 10
// away.
constexpr std::array navigationSearchRadii{1.f, 10.f};

Ref<Node> AttachCopy(const Template& source, Vec3 position, Node& parent) {
  const Ref<Node> copy = GlobalMethod::ABInstantiate(source, position);
  if (copy) copy->SetParent(parent);
  return copy;
}

// The offset is set after the mark has become a child of the unit, so it counts from the unit and
// replaces the world position the copy was made at. The chat line goes out even when no mark could
// be made.
void MarkAsBoss(Node& unit) {
  const Ref<Node> mark = AttachCopy(GlobalPropertie::instance->BossMark, unit.position(), unit);
  if (mark) mark->SetLocalPosition(bossMarkOffset);
  ServerMessage::chatLinePosted.Raise(Localization("Message/BossAppeard"), Definition::ChatType::System);
}

// A unit that is far from any ground stays where it was put.
void SnapToGround(MonsterFSM& unit) {
  for (const float radius : navigationSearchRadii) {
    const std::optional<Vec3> point = Navigation::Sample(unit.position(), radius);
    if (!point) continue;
    // A unit without an agent is not moved, but the search still ends at the first ground found.
    if (const Ref<NavAgent> agent = unit.Get<NavAgent>()) agent->Warp(*point);
    return;
  }
}

}  // namespace

// Builds the body from the unit's table row, places it, and then fills in the MonsterFSM it
// carries. Boss mark, portrait, ground snap and survival marks come last because they use the
// position, uid and boss flag set before them. The caller still has to call Init, as ContinueGame
// does.
Ref<MonsterFSM> StagePropertie::SpawnHero(int heroId, int64_t uid, Vec3 spawnPoint, const std::string& team,
                                          bool isBoss, float spawnRotation) {
  if (heroId == 0) return {};
  const MonsterAttribute& row = GlobalData::instance->MonsterAttributeMap(heroId);
  const Ref<Node> body = GlobalMethod::ABInstantiate(AssetBundleLoader::LoadPrefab(row.prefabName), spawnPoint);
  Ref<MonsterFSM> unit = body ? body->Get<MonsterFSM>() : Ref<MonsterFSM>();
  if (!unit) {
    Log::Error("Unit {} cannot be made from the template \"{}\"", heroId, row.prefabName);
    // The template may exist and yet carry no MonsterFSM; its body is then removed so that no
    // lifeless copy stays in the scene.
    if (body) body->Destroy();
    return {};
  }

  const Mode mode = GlobalPropertie::CurrentMode();
  body->SetPosition(spawnPoint);
  body->SetLocalScale(isBoss ? bossScale : unitScale);
  body->SetLocalRotation(FromYaw(static_cast<float>(SpawnRotation(team, mode, isBoss, spawnRotation))));
  body->tag = team;
  body->name = row.name + "(" + team + ")";

  // The ids go in before Register and InitStat because neither call is handed them.
  unit->monsterId = heroId;
  unit->myIndex = uid;
  unit->Register();
  unit->isBoss = isBoss;
  unit->InitStat();
  unit->SetLayerInChild(team);

  if (isBoss) MarkAsBoss(*body);
  if (ControlManager::instance && team == ControlManager::instance->team) BindHeroButton(*unit);
  SnapToGround(*unit);
  // Compares with the enemy tag rather than the own one, so units tagged Solo get their marks too.
  if (mode == Mode::Survival && team != keys::EnemyTeam) AddSurvivalMarks(*unit);
  return unit;
}

// Gives the yaw in whole degrees. Any tag other than MyTeam is turned by 180: in the arena the own
// team faces 45 and the other 225, in the default modes 90 and 270.
int StagePropertie::SpawnRotation(std::string_view team, Mode mode, bool isBoss, float spawnRotation) {
  const int sideTurn = team == keys::MyTeam ? 0 : 180;
  switch (mode) {
    case Mode::Raid:
    case Mode::DefendingChanmpion:
    case Mode::GuildWar: return sideTurn;
    case Mode::Arena:
    case Mode::EliteArena: return 45 + sideTurn;
    case Mode::Survival:
      if (isBoss) return 180;
      // The one case that uses the caller's rotation, with its fraction dropped: 87.6 becomes 87.
      // Other units face a random way.
      return team == keys::MyTeam || team == keys::Solo ? Truncate(spawnRotation) : Random::Range(0, 360);
    default: return 90 + sideTurn;
  }
}

// A unit that comes after the last portrait goes without one.
void StagePropertie::BindHeroButton(MonsterFSM& unit) {
  // The count starts at 1 and moves on even when no portrait is found: the first own unit takes 1
  // and leaves 2 for the next.
  unit.btnHero = ValueOr(BtnHero::btnHeroMaps, btnHeroSpawnCount++);
  if (unit.btnHero) unit.btnHero->Init(unit, !IsArenaMode(GlobalPropertie::CurrentMode()));
}

// The three checks are independent of each other and go by uid and boss flag, not by team.
void StagePropertie::AddSurvivalMarks(MonsterFSM& unit) {
  const PlayerState& player = *ServerMessage::instance;
  if (player.vsUserNameMap.contains(unit.myIndex)) {
    const DataStruct::PlayerInfo& owner = player.vsUserNameMap.at(unit.myIndex);
    if (const auto tag =
            AttachCopy(GlobalPropertie::instance->userNameText, unit.HeadPoint() + nameOffset, unit.node())) {
      tag->SetLocalScale(1);
      tag->name = "UserNameText";
      // Tag and layer come from the stage's own node, not from the unit that the text hangs on.
      tag->tag = node().tag;
      tag->layer = node().layer;
      tag->GetBelow<Label>()->SetText(Format("<color={1}>{0}</color>", owner.name, owner.colorCode));
    }
    CreateMiniMapBox(unit.node(), owner.colorCode);
  }
  if (player.heroInfoMap.contains(unit.myIndex)) CreateMiniMapBox(unit.node(), "#FFFFFFFF");
  if (unit.isBoss) CreateMiniMapBox(unit.node(), "#BC0F0FFF");
}

// The box keeps the unit's x and z but sits at height -50: a unit at (3, 0, 7) gets its box at (3,
// -50, 7). A colour that cannot be parsed leaves the box in its template's colour.
void StagePropertie::CreateMiniMapBox(Node& unit, std::string_view colorCode) {
  const Ref<Node> box = AttachCopy(GlobalPropertie::instance->miniMapBox, WithY(unit.position(), miniMapHeight), unit);
  const std::optional<Color> color = Color::Parse(colorCode);
  if (box && color) box->GetBelow<Drawable>()->color = *color;
}
