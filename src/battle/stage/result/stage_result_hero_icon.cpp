/*
 * Plays a hero's gain of experience on its bar and writes the grown record into the shared hero
 * map. Init keeps a copy of the record from before the gain, and both the animation and Store
 * reckon from it, so what is stored does not depend on how far the bar got. The pending gain in
 * unstoredExp can be taken once: the first of the filled bar, the hiding and the scene switch uses
 * it up.
 */
#include "battle/stage/result/stage_result_hero_icon.hpp"

#include "base/format.hpp"
#include "battle/stage/hud/hud_looks.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "net/lobby_signals.hpp"
#include "net/server_message.hpp"
#include "ui/player/account_level.hpp"
#include "ui/player/run_rewards.hpp"

namespace {

constexpr int fillFrames = 30;
// Only decides the notice: a hero that arrives capped below this level gets it, one at this level
// does not.
constexpr int highestHeroLevel = 50;

using GlobalMethod::GrownHero;
using GlobalMethod::IsHeroCapped;

int Need(int level) { return GlobalMethod::HeroExpToLevelUp(level); }

}  // namespace

// A sign-in meanwhile has brought the server's record of the hero, which already holds what this run gave it.
void StageResultHeroIcon::OnAttach() {
  Listen(GlobalPropertie::sceneSwitching, &StageResultHeroIcon::Store);
  Listen(ServerMessage::signedIn, [this] { unstoredExp.reset(); });
}

void StageResultHeroIcon::Init(int64_t heroUID, int heroGetExp) {
  heroInfo = ServerMessage::HeroInfoMap(heroUID);
  // Set before the routine starts, so that leaving during the animation still stores the gain.
  unstoredExp = heroGetExp;
  notice->Hide();
  icon->SetSprite(FaceOf(heroInfo.iD));
  textGetExp->SetText("");
  ShowProgress(heroInfo.lv, static_cast<float>(heroInfo.exp));
  Restart(expRoutine, UpdateExpCo(heroGetExp));
}

Routine StageResultHeroIcon::UpdateExpCo(int heroGetExp) {
  co_await Seconds(0.2f);
  if (IsHeroCapped(heroInfo)) co_return ShowMax(heroInfo.lv < highestHeroLevel);

  // At the level cap only what is missing counts: with 900 of 1000, a gain of 300 becomes 100.
  const int gain =
      heroInfo.lv == GlobalMethod::HeroLevelCap() ? std::min(heroGetExp, Need(heroInfo.lv) - heroInfo.exp) : heroGetExp;
  // The gain already includes the boost, so 200 is shown as +100 +100.
  textGetExp->SetText(GlobalMethod::IsExpBoost() ? Format("+{0}<color=#30EE17FF> +{0}</color>", gain / 2)
                                                 : "+" + ToText(gain));
  co_await FillBarCo(gain);

  const MsgStruct::HeroInfo grown = GrownHero(heroInfo, gain);
  // The bar climbs at most one level a frame and adds up fractions; this sets the exact result.
  ShowProgress(grown.lv, static_cast<float>(grown.exp));
  if (IsHeroCapped(grown)) ShowMax(true);
  Store();
}

Routine StageResultHeroIcon::FillBarCo(int gain) {
  int level = heroInfo.lv;
  auto exp = static_cast<float>(heroInfo.exp);
  for (int frame = 0; frame < fillFrames; ++frame) {
    exp += static_cast<float>(gain) / fillFrames;
    // The need of the old level is taken off before the level rises: 105 against a need of 100
    // leaves 5 on the next level.
    if (exp > static_cast<float>(Need(level))) exp -= static_cast<float>(Need(level++));
    ShowProgress(level, exp);
    co_await NextFrame();
  }
}

void StageResultHeroIcon::ShowProgress(int level, float exp) {
  textLevel->SetText(Format("<size=16>LV</size>{0}", level));
  sliderFill->fillAmount = exp / static_cast<float>(Need(level));
}

void StageResultHeroIcon::ShowMax(bool withNotice) {
  textGetExp->SetText("MAX");
  sliderFill->fillAmount = 1;
  notice->SetShown(withNotice);
}

void StageResultHeroIcon::Store() {
  // Taken out before the checks, so a second call finds nothing to store.
  const std::optional<int> gain = std::exchange(unstoredExp, std::nullopt);
  if (!gain || !ServerMessage::instance || !GlobalData::instance || IsHeroCapped(heroInfo)) return;
  // Replaces the whole record with the grown copy.
  ServerMessage::instance->heroInfoMap[heroInfo.uID] = GrownHero(heroInfo, *gain);
}
