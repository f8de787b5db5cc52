// The score board of a survival run.
#pragma once

#include "base/ordered_map.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

class UserScoreBox : public Component {
 public:
  enum class UserType { MyHero, VsUser };
  VYR_COMPONENT(UserScoreBox, Component);

  // The box stays hidden for a rival whose owner has no name.
  void Init(int64_t heroUID);
  void SetScore(int score);
  void SetSiblingTop() { node().MoveToFirst(); }

  UserType userType = UserType::MyHero;
  std::string heroName;
  std::string heroColorCode;  // of a rival

 private:
  Child<Image> faceIcon{this, "FaceIcon"};
  Child<Label> infoText{this, "InfoText"};
};

class UserScoreUI : public Component {
 public:
  VYR_COMPONENT(UserScoreUI, Component, SetInstance);
  static inline Ref<UserScoreUI> instance;

  void SetInstance() { instance = this; }
  // Lists the heroes of a survival run, and hides the board in any other mode.
  void Init();
  // Adds to the hero's points, and puts the best on top.
  void RefreshUserScore(int64_t heroUID, int score);

  OrderedMap<int64_t, Ref<UserScoreBox>> userScoreBoxMap;

 private:
  void AddBox(int64_t heroUID);

  Child<> _userScoreBox{this, "ListTr/UserScoreBox"};
};
