/*
 * Loads the two help windows on demand and fills them. A button starts `LoadAndOpenCo`, which
 * creates the window if there is none yet and then calls its `Init` with the topic. `HelpUI`
 * switches between pages inside one scroll view, while `MiniHelpUI` swaps its texts and picture
 * and stops the battle's time until it is closed.
 */
#include "ui/help/help_ui.hpp"

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/sound/sound_manager.hpp"
#include "ui/global_method.hpp"
#include "ui/settings/battle_options.hpp"
#include "ui/text/localization.hpp"

namespace {

// Its template is named as its class.
template <class Window, class Topic>
Routine LoadAndOpenCo(Topic topic) {
  // Only the first opening waits for the bundle; later ones go straight to `Init`. `SetInstance`
  // has to come before `Init`, which is called through `instance`.
  if (!Window::instance) {
    const std::string name(Window::describedName);
    co_await AssetBundleLoader::InitializePrefab(name);
    Instantiate(AssetBundleLoader::LoadPrefab(name))->Get<Window>()->SetInstance();
  }
  Window::instance->Init(topic);
}

}  // namespace

void GlobalMethod::LoadHelpUI(HelpUI::Page page) {
  // The handle lives in the host, so a new request replaces a load still under way and the page
  // asked for last is the one that opens.
  instance->Restart(instance->LoadHelpUiCo_, LoadAndOpenCo<HelpUI>(page));
}

void HelpButton::MessageClick() { GlobalMethod::LoadHelpUI(page); }

void HelpUI::Init(Page page) {
  SoundManager::PlayUISound(SoundManager::UI::Open);
  node().Show();
  // A value outside the enumerators still shows the window, but with whatever page it had before.
  if (page >= Page::Control && page <= Page::FAQ) Start(OpenNSetPosition(page));
}

void HelpUI::MessageClose() {
  SoundManager::PlayUISound(SoundManager::UI::Close);
  node().Hide();
}

// The page stays invisible for the frame in which it is laid out, so that it first appears at its top.
Routine HelpUI::OpenNSetPosition(Page page) {
  canvasGroup->alpha = 0;
  for (const Page each : EnumValues<Page>()) {
    // Enumerator names serve as node names: `Page::Hero` shows the node "Hero" and marks the
    // button "BtnHero". Renaming one without the other breaks the look-up.
    canvasGroup->node().Find(EnumName(each))->SetShown(each == page);
    SetButton(*buttons->Find("Btn" + EnumName(each)), each == page);
  }
  co_await NextFrame();
  myScrollRect->ScrollToTop();
  canvasGroup->alpha = 1;
}

void HelpUI::SetButton(Node& button, bool isSelected) {
  button.Find("SelectMark")->SetShown(isSelected);
  button.Find<Label>("Text")->color = isSelected ? Color::Bytes(227, 202, 180) : Color::Bytes(122, 109, 100);
}

void MiniHelpButton::MessageClick() {
  // A click during a running load is ignored, so one button does not create the window twice.
  if (!loading) loading = Start(LoadAndOpenCo<MiniHelpUI>(type));
}

void MiniHelpUI::Init(Type type) {
  const bool isLevel = type == Type::AccountLv;
  titleText->SetText(Localization(isLevel ? "Help/AccountLvTitle" : "Window/StageInfo_StageQuest"));
  contentText->SetText(Localization(isLevel ? "Help/AccountLvContent" : "Help/StageQuestContent"));
  contentImage->SetSprite(AssetBundleLoader::LoadSprite(isLevel ? "MiniHelpAccountLv" : "MiniHelpStageQuest"));
  contentImage->SetNativeSize();
  SoundManager::PlayUISound(SoundManager::UI::Open);
  node().Show();
  Restart(pausing, PauseCo());
}

Routine MiniHelpUI::PauseCo() {
  co_await NextFrame();
  BattleOptions::timeScaleWanted.Raise(0);
}

void MiniHelpUI::MessageClose() {
  node().Hide();
  SoundManager::PlayUISound(SoundManager::UI::Close);
  // Undoes the 0 raised by `PauseCo`; without it the battle would stay stopped.
  BattleOptions::timeScaleWanted.Raise(1);
}
