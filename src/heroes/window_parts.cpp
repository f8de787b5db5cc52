/*
 * Small helpers for the hero and item windows: tab looks, rows that hide out of view, hero
 * portraits and models, and calls into the lobby that are skipped while its objects do not exist.
 */
#include "heroes/window_parts.hpp"

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/sound/sound_manager.hpp"
#include "content/tables/unit_rows.hpp"
#include "heroes/models/menu_model.hpp"
#include "lobby/hud/main_scene_ui.hpp"
#include "lobby/scene/main_scene.hpp"
#include "net/server_message.hpp"
#include "ui/colors.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/looks.hpp"

void DrawTabsIdle(std::initializer_list<Ref<Node>> tabs) {
  for (const Ref<Node>& tab : tabs) {
    GlobalMethod::TabChange(*tab, false);
    GlobalMethod::SetColor(*tab, DataType::colorBlack70);
  }
}

void SwitchTab(Node& tab, Ref<Node>& activeTab, Node& listBackground) {
  // The old tab goes off before the new one goes on, so tapping the active tab again leaves it
  // drawn as active.
  if (activeTab) GlobalMethod::TabChange(*activeTab, false);
  GlobalMethod::TabChange(tab, true);
  GlobalMethod::ChangeTab(tab, activeTab, listBackground);
}

// Only entering an area counts. Between the two areas a row keeps its last state, and areas of
// other names are ignored.
void LazyRow::OnRectEnter(RectTrigger& area) {
  if (area.node().name == "UnhideArea") ShowContent(true);
  if (area.node().name == "HideArea") ShowContent(false);
}

void MenuSound::OnShow() {
  if (SoundManager::instance) SoundManager::instance->PlayEffectSound(clip, 1);
}

Sprite HeroPortrait(const MonsterAttribute& row, int enchantLv) {
  // Enchant levels count from 0 and portraits from 1: the iconName "Knight" at level 2 gives
  // "Knight03".
  return AssetBundleLoader::LoadSprite(Format("{0}0{1}", row.iconName, int64_t{enchantLv} + 1));
}

void DestroyModel(Ref<Node>& model) {
  // The reference is emptied before the node is destroyed, so a second call finds nothing to do.
  if (const Ref<Node> old = std::exchange(model, {})) old->Destroy();
}

void BuildModel(Ref<Node>& model, const MonsterAttribute& row, Node& spawnPoint, int64_t heroUID) {
  GlobalMethod::LoadHeroMeshInMenu(model, row, spawnPoint, "MyTeam", heroUID, "UI", 0);
}

void NotifyTerm(std::string_view term) { ConfirmBox::Notify(Localization(term)); }

void SetLobbyWindowOn(bool isOn) {
  if (MainSceneUI::instance) MainSceneUI::instance->isWindowOn = isOn;
}

void ReloadDeckModels() {
  if (MainScene::instance) MainScene::instance->LoadHero(ServerMessage::instance->stageHeroUIDs);
}
