/*
 * Plays the intro of a battle on two labels while the camera makes its own move. DirectionCo
 * blanks the labels, picks the arena's call or the title card by mode, waits for it to finish and
 * hides the node; test mode goes straight to the hiding. Apart from that, the pause menu calls
 * StandBehindTheHud to lower the canvas while it is open and to raise it again on closing.
 */
#include "battle/stage/hud/stage_init_direction.hpp"

#include "battle/stage/camera/in_game_camara.hpp"
#include "battle/stage/hud/hud_looks.hpp"
#include "battle/stage/state/battle_kinds.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "content/global_propertie.hpp"
#include "content/sound/sound_manager.hpp"
#include "content/tables/global_data.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "ui/text/localization.hpp"

using Definition::Mode;

namespace {

constexpr float slideOutSeconds = 0.7f;
// Below the battle's screen canvas, which holds the pause menu.
constexpr int behindTheHudOrder = 0;

struct TitleCard {
  std::string name;
  std::string number;
};

TitleCard CardOf(const GlobalPropertie& context) {
  switch (context.mode) {
    case Mode::Stage: {
      const StageAttribute& row = GlobalData::instance->StageAttributeMap(context.stageId);
      // Only the ordinary stage type gets a number line; other types leave it empty and show the
      // title alone.
      return {Localization(Format("Stage/Stage{0}Title", row.stageNumber)),
              row.stageType == Definition::StageType::Stage ? Format("STAGE {0:n0}", row.stageNumber) : ""};
    }
    case Mode::Raid:
      return {Localization(Format("Raid/{0}Title", GlobalData::instance->RaidAttributeMap(context.raidId).raidID)), ""};
    case Mode::Mine: return {Localization("Stage/MineTitle"), "Stage " + ToText(context.mineID)};
    case Mode::Survival: return {Localization("Basic/SURVIVAL"), ""};
    case Mode::GuildWar: {
      // The tile may be null, in which case the name stays blank and only the second line is
      // shown.
      const GuildWarTileAttribute* tile = context.guildWarTileAttribute;
      return {tile ? Localization(Format("Tile/{0}Name", tile->id)) : "", "Guild War"};
    }
    default: return {};
  }
}

void SlideOut(Node& text, float distance) {
  // The distance is counted from where the text stands now, so a negative one leaves to the other
  // side.
  Tween::Move(text, Tween::X, text.position().x + distance, slideOutSeconds);
}

void Call(Label& text, const std::string& words) {
  text.SetText(words);
  text.node().SetLocalScale(3);
  Tween::Scale(text.node(), Vec3(1), 0.3f).Eased(Ease::OutCubic);
}

}  // namespace

void StageInitDirection::StandBehindTheHud(bool isBehind) {
  const Ref<Canvas> canvas = node().Get<Canvas>();
  if (!canvas) return;
  // Saved once, before the first change. Saving on each call would let a second lowering store 0
  // as the authored order, and the canvas would never rise again.
  if (!authoredOrder) authoredOrder = canvas->order;
  canvas->order = isBehind ? behindTheHudOrder : *authoredOrder;
}

Routine StageInitDirection::DirectionCo() {
  if (!StagePropertie::IsTestMode()) {
    stageName->SetText("");
    stageNumber->SetText("");
    Restart(direction, IsArenaMode(GlobalPropertie::CurrentMode()) ? ArenaDirectionCo() : StageDirectionCo());
    co_await direction;
  }
  node().Hide();
}

Routine StageInitDirection::StageDirectionCo() {
  stageName->node().Show();
  stageNumber->node().Show();
  InGameCamara::instance->StageDirection(4);
  co_await NextFrame();

  const TitleCard card = CardOf(*GlobalPropertie::instance);
  stageName->SetText(card.name);
  stageNumber->SetText(card.number);
  SlideIn(stageName->node(), -700, 1);
  SlideIn(stageNumber->node(), 500, 1);
  // The three seconds include the slide in. The last second covers the 0.7 seconds of the slide
  // out, so DirectionCo hides the node only after the texts have stopped.
  co_await Seconds(3);

  SlideOut(stageNumber->node(), -2000);
  SlideOut(stageName->node(), 2000);
  co_await Seconds(1);
}

Routine StageInitDirection::ArenaDirectionCo() {
  Time::SetScale(1);
  InGameCamara::instance->StageDirection(2);
  co_await Seconds(2);

  stageNumber->node().Hide();
  stageName->node().Show();
  // The same label serves the title card, so it is centred here for words that shrink from three
  // times their size.
  stageName->node().SetLocalPosition(Vec3(0));
  stageName->align = Anchor::Center;
  Call(*stageName, "READY");
  co_await Seconds(2);

  Call(*stageName, "FIGHT!");
  SoundManager::PlayUISound(SoundManager::UI::ArenaStart);
  co_await Seconds(0.5f);

  SlideOut(stageName->node(), 1500);
  // Waits out the slide, since the node is hidden as soon as this routine ends.
  co_await Seconds(slideOutSeconds);
}
