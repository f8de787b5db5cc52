// The awake tab of the hero detail window: the hero's picture in nine pieces, each of which brings a bonus once bought.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "wire/records/heroes.hpp"

class HeroAwakeWindow : public Component {
 public:
  VYR_COMPONENT(HeroAwakeWindow, Component, awakePieceEffect, MessageAwakePiece);
  static inline Ref<HeroAwakeWindow> instance;

  void SetInstance() { instance = this; }
  void Init(const MsgStruct::HeroInfo& heroInfo);
  void MessageClose() { node().Hide(); }

  // Pieces count from 1.
  void MessageAwakePiece(int pieceNumber);
  bool IsEnableAwake() const;
  // Stores a piece that was bought, and shows it.
  void ReleasePiece(const MsgStruct::AwakeInfo& awakeInfo);

 private:
  void OnAttach() override;

  void DrawPiece(int pieceNumber, bool isAwakened);

  int64_t heroUID = 0;
  Template awakePieceEffect;
  std::vector<Ref<Node>> pieceObjects;  // the coloured layers
  std::vector<Ref<Label>> addStats;
  std::vector<Ref<Image>> awakeImages;  // the faded picture, then each layer's
  Child<Image> baseImage{this, "UI/BaseImage"};
};
