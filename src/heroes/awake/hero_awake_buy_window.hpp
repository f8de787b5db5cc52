// Asks whether to buy one awake piece.
#pragma once

#include "engine/ui/label.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/records/heroes.hpp"

class HeroAwakeBuyWindow : public PopupWindow {
 public:
  VYR_COMPONENT(HeroAwakeBuyWindow, PopupWindow, MessageComfirm);
  // Set when the window attaches.
  static inline Ref<HeroAwakeBuyWindow> instance;

  void SetInstance() { instance = this; }
  // Shows a copy of `pieceObject`.
  void Init(const MsgStruct::HeroInfo& heroInfo, int number, const Node& pieceObject);
  // Buys the piece last given to Init. With too few stones it only shows a notice and sends
  // nothing.
  void MessageComfirm();

 private:
  void OnAttach() override;
  void OnHide() override;

  void ServerResultReleaseAwakePiece(const MsgStruct::AwakeInfo& awakeInfo, const MsgStruct::ItemInfo& awakePieceInfo);

  // Filled by Init and sent with the request, together with pieceNumber.
  int64_t heroUID = 0;
  int pieceNumber = 0;
  int piecePrice = 0;
  int myAwakePieceCount = 0;  // of awake stones, when the window opened

  Child<> piecePosition{this, "PiecePosition"};
  Child<Label> addAbilityText{this, "AddAbility"};
  Child<Label> piecePriceText{this, "Price/Text"};
  Child<Label> myAwakePieceCountText{this, "Owned/Text"};
  Child<> btnYes{this, "BtnYes"};
  // The copy that Init puts under piecePosition. It is destroyed on hiding, and before Init makes
  // another.
  Ref<Node> tempPieceObject;
};
