/*
 * Draws a hero's awake pieces with their bonuses, and records a piece once the server confirms it.
 * Init puts one picture on the base and all layers, then shows the layers of awakened pieces.
 * MessageAwakePiece opens HeroAwakeBuyWindow, and the answer returns through ReleasePiece, which
 * updates the held data even when this window is closed or shows another hero. Only the hero's uid
 * is kept here; the hero is looked up in ServerMessage when needed.
 */
#include "heroes/awake/hero_awake_window.hpp"

#include "base/format.hpp"
#include "base/log.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "content/tables/growth_rules.hpp"
#include "heroes/awake/hero_awake_buy_window.hpp"
#include "heroes/detail/hero_info_window.hpp"
#include "heroes/holdings.hpp"
#include "heroes/window_parts.hpp"
#include "net/server_message.hpp"
#include "ui/text/vocabulary.hpp"
#include "wire/messages/heroes.hpp"

namespace {

constexpr int pieceCount = MonsterAttribute::awakeSteps;
constexpr Color dormantText = Color::Bytes(80, 80, 80);

}  // namespace

void HeroAwakeWindow::OnAttach() {
  awakeImages.push_back(baseImage);
  for (int number = 1; number <= pieceCount; ++number) {
    // Filled in order, so piece n sits at index n - 1, as DrawPiece expects.
    pieceObjects.push_back(node().Find(Format("UI/Piece{0}/Alpha", number)));
    awakeImages.push_back(pieceObjects.back()->Find<Image>("OriginalImage"));
    addStats.push_back(node().Find<Label>(Format("UI/AddStat/AddStat{0}", number)));
  }
}

void HeroAwakeWindow::Init(const MsgStruct::HeroInfo& heroInfo) {
  heroUID = heroInfo.uID;
  node().Show();
  const MonsterAttribute& row = GlobalData::instance->MonsterAttributeMap(heroInfo.iD);
  const Sprite picture = AssetBundleLoader::LoadSprite("AwakeImage" + row.name);
  for (const Ref<Image>& image : awakeImages) image->SetSprite(picture);

  for (int index = 0; index < pieceCount; ++index) {
    const Definition::Stat stat = row.awakeTypes[index];
    addStats[index]->SetText(Format("{0}\n{1}", GlobalMethod::StatString(stat),
                                    GlobalMethod::StatValueByType(stat, row.awakeValues[index])));
    // All pieces are reset first, because the nodes still show the state of the hero drawn before.
    DrawPiece(index + 1, false);
  }
  for (int position : AwakenedPositions(heroInfo)) DrawPiece(position, true);
}

void HeroAwakeWindow::DrawPiece(int pieceNumber, bool isAwakened) {
  pieceObjects.at(pieceNumber - 1)->SetShown(isAwakened);
  Label& bonus = *addStats.at(pieceNumber - 1);
  bonus.color = isAwakened ? Colors::white : dormantText;
  bonus.outlined = isAwakened;
}

bool HeroAwakeWindow::IsEnableAwake() const { return Rules::HasRoomForAwakePiece(ServerMessage::HeroInfoMap(heroUID)); }

void HeroAwakeWindow::MessageAwakePiece(int pieceNumber) {
  const Node& piece = *pieceObjects.at(pieceNumber - 1);
  // DrawPiece shows the layers of awakened pieces alone, so the node's own flag tells that this
  // one is already bought.
  if (piece.IsSelfShown()) return;
  if (!IsEnableAwake()) return NotifyTerm("ConfirmBox/더각성하기위해_진화해야합니다");
  HeroAwakeBuyWindow::instance->Init(ServerMessage::HeroInfoMap(heroUID), pieceNumber, piece);
}

void HeroAwakeWindow::ReleasePiece(const MsgStruct::AwakeInfo& awakeInfo) {
  MsgStruct::HeroInfo* hero =
      ServerMessage::HeldHero(awakeInfo.uidHero, MsgStruct::RESULT_AWAKE_PIECE_RELEASE::protocol);
  // Widened before the subtraction, so position 0 gives -1 rather than wrapping. Position 3 gives
  // index 2.
  const int64_t index = int64_t{awakeInfo.Position} - 1;
  // A position that the held hero does not have makes the answer unusable; a hero no longer held skips only itself.
  if (hero && !HasIndex(hero->awakedPieceUIDs, index)) return;
  // Every empty piece slot holds uid 0, and would read as this piece.
  if (awakeInfo.uID == 0) {
    return Log::Warning("{}: an awake piece of uid 0 is skipped",
                        EnumName(MsgStruct::RESULT_AWAKE_PIECE_RELEASE::protocol));
  }
  // Kept even when the hero is no longer held; only the steps that need the hero are skipped.
  ServerMessage::instance->awakePieceInfoMap[awakeInfo.uID] = awakeInfo;
  if (!hero) return;
  hero->awakedPieceUIDs[index] = awakeInfo.uID;

  // Index was checked against the hero's slots, not against the layers, so it is checked again
  // here.
  if (awakeInfo.uidHero == heroUID && IsActive() && HasIndex(pieceObjects, index)) {
    Instantiate(awakePieceEffect, pieceObjects[index]->parent());
    DrawPiece(awakeInfo.Position, true);
  }
  HeroInfoWindow::RefreshIfShown();
  ReloadDeckModels();
}
