// What the hero and item windows share on screen: their tabs, their lazily drawn lists and their ties to the lobby.
#pragma once

#include <string_view>

#include "engine/scene/component.hpp"
#include "engine/ui/rect_trigger.hpp"

struct MonsterAttribute;

// For tabs that are siblings of their list's background.
void DrawTabsIdle(std::initializer_list<Ref<Node>> tabs);
void SwitchTab(Node& tab, Ref<Node>& activeTab, Node& listBackground);

// A row of a long list, which draws its content only while it is in view.
class LazyRow : public Component, public RectTriggerListener {
 private:
  virtual void ShowContent(bool show) = 0;
  void OnRectEnter(RectTrigger& area) final;
};

// Sounds each time that its node is shown, at the player's effect volume.
class MenuSound : public Component {
 public:
  VYR_COMPONENT(MenuSound, Component, clip);

 private:
  void OnShow() override;

  Sound clip;
};

// The portrait for that enchant level.
Sprite HeroPortrait(const MonsterAttribute& row, int enchantLv);
void DestroyModel(Ref<Node>& model);
// Await the row's prefab first. With the uid 0 the hero has its first looks.
void BuildModel(Ref<Node>& model, const MonsterAttribute& row, Node& spawnPoint, int64_t heroUID);

// A one-button dialog with the text of the term.
void NotifyTerm(std::string_view term);

// These do nothing outside the lobby.
void SetLobbyWindowOn(bool isOn);
void ReloadDeckModels();
