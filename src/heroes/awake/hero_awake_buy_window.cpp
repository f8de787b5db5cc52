/*
 * Shows the bonus and price of one awake piece and sends the request to buy it. Init fills the
 * window, MessageComfirm checks the stones and sends, and the server's answer updates the stored
 * item, passes the piece to HeroAwakeWindow and closes this window. The yes button is off while a
 * request is out; Init or the callback given to GiveBackUnanswered turns it on again.
 */
#include "heroes/awake/hero_awake_buy_window.hpp"

#include "content/tables/global_data.hpp"
#include "heroes/awake/hero_awake_window.hpp"
#include "heroes/inventory/faces.hpp"
#include "heroes/window_parts.hpp"
#include "net/pushes.hpp"
#include "net/requests/heroes.hpp"
#include "net/server_message.hpp"
#include "ui/player/look_ups.hpp"
#include "ui/widgets/looks.hpp"

namespace {

constexpr float pieceScale = 0.4f;

}  // namespace

void HeroAwakeBuyWindow::OnAttach() {
  SetInstance();
  Listen(ServerMessage::awakePieceReleased, &HeroAwakeBuyWindow::ServerResultReleaseAwakePiece);
  ServerMessage::GiveBackUnanswered(*this, {Definition::Protocol::RESULT_AWAKE_PIECE_RELEASE},
                                    [this] { GlobalMethod::EnableButton(*btnYes, true, true); });
}

void HeroAwakeBuyWindow::OnHide() {
  PopupWindow::OnHide();
  if (tempPieceObject) tempPieceObject->Destroy();
}

void HeroAwakeBuyWindow::Init(const MsgStruct::HeroInfo& heroInfo, int number, const Node& pieceObject) {
  heroUID = heroInfo.uID;
  pieceNumber = number;
  node().Show();
  GlobalMethod::EnableButton(*btnYes, true, true);

  if (tempPieceObject) tempPieceObject->Destroy();
  tempPieceObject = pieceObject.Copy(piecePosition);
  tempPieceObject->SetLocalScale(pieceScale);
  // The source is the hidden layer of a piece not yet bought, so the copy has to be shown
  // explicitly.
  tempPieceObject->Show();

  const MonsterAttribute& row = GlobalData::instance->MonsterAttributeMap(heroInfo.iD);
  // Pieces count from 1 and the row's lists from 0: piece 3 reads entry 2.
  addAbilityText->SetText(BonusText(row.awakeTypes.at(number - 1), row.awakeValues.at(number - 1)));
  piecePrice = row.awakePrices.at(number - 1);
  piecePriceText->SetText(std::to_string(piecePrice));
  myAwakePieceCount = GlobalMethod::GetAwakePieceCount();
  myAwakePieceCountText->SetText(std::to_string(myAwakePieceCount));
}

void HeroAwakeBuyWindow::MessageComfirm() {
  if (myAwakePieceCount < piecePrice) return NotifyTerm("ConfirmBox/각성석_부족");
  ServerMessage::ReleaseAwakePiece(heroUID, pieceNumber);
  GlobalMethod::EnableButton(*btnYes, false, true);
}

void HeroAwakeBuyWindow::ServerResultReleaseAwakePiece(const MsgStruct::AwakeInfo& awakeInfo,
                                                       const MsgStruct::ItemInfo& awakePieceInfo) {
  ServerMessage::StoreItem(awakePieceInfo);
  HeroAwakeWindow::instance->ReleasePiece(awakeInfo);
  // The player may have closed the window meanwhile; the purchase is recorded above either way.
  if (IsActive()) MessageClose();
}
