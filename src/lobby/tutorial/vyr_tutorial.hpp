// Leads a new player through the rows of the tutorial table, across the first battles and the lobby.
#pragma once

#include "content/tables/quest_rows.hpp"
#include "engine/time/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/tutorial_runner.hpp"
#include "wire/definition/protocol.hpp"

class VyrTutorial : public TutorialRunner {
 public:
  VYR_COMPONENT(VyrTutorial, Component, handIcon, MessageReadDialogue);

  using Type = TutorialType;

  // Begins at the row `forceIndex` or, when that is 0, at the step's first row.
  void Init(int tutorialStep, int forceIndex);
  // The largest int for a step without rows.
  static int LowestIndex(int ofStep);

  bool IsActiveDialogWindow() const override { return dialogueWindow->IsShown(); }
  void MessageReadDialogue() override;
  void CompleteTargetClick();
  bool IsDodge(int64_t heroUID, float hpRatio) const override;
  bool IsInOwnBattle() const override;
  bool HoldsTheScreen() const override;
  // Whether a `Custom` row of this name does anything.
  bool KnowsAction(std::string_view customType);

 private:
  struct Speaker {
    Image& portrait;
    Label& sentence;
  };

  // vyr_tutorial.cpp: the walk, and the rows that talk and point.
  void OnAttach() override;
  void OnDestroy() override;
  // False when another runner is at work already.
  bool SetComponet();
  Routine ExcuteTutorialCo();
  void ExcuteTutorial(const TutorialAttribute& tutorialAttribute);
  void CompleteTutorial();
  void EndTutorial();
  bool IsNext(Type type) const;

  void ExecuteTalk();
  void InitDialog();
  Routine DelayActiveDialogueButtonCo();

  Routine ExcuteTargetClick();
  Routine ExcuteHight();
  static Node& FindRootCanvese(Node& go);
  void Dim(Node& canvas);
  void Undim();
  void CopyTarget(Node& target);
  Routine CompleteWithAnswerCo(std::vector<Definition::Protocol> asked);

  // tutorial_actions.cpp: the scripted rows.
  void ExcuteCustom();
  std::vector<std::pair<std::string_view, Routine>> Actions();
  Routine CompleteAfter(Routine action);
  // A battle that is left early takes the tutorial with it, since its next rows could never run.
  Routine UntilInBattle(std::function<bool()> condition);
  static Routine Stage1Load();
  Routine Stage1Ready();
  Routine SpawnDirectionArrow();
  Routine EndFirstAreaCo();
  static Routine UnhideHeroBtn();
  static Routine ChargeSp();
  Routine BossHp(float bossHpRate);
  Routine KnockBackOrBossHp10();
  static Routine GoHome();
  Routine SettingSurvival();
  Routine EndSurvival();
  Routine WaitSecond(float waitTime);
  static bool IsFindEnemy();

  Template handIcon;
  Child<> bgBlack{this, "BgBlack"};
  Child<> tapArea{this, "TempBtnImage"};  // clear, and as large as its parent
  Child<> dialogueWindow{this, "DialogueWindow"};
  Child<> rightArrow{this, "RightArrow"};
  Child<Image> leftCharacter{this, "DialogueWindow/LeftCharacter"};
  Child<Label> leftSentenceText{this, "DialogueWindow/LeftSentenceText"};
  Child<Image> rightCharacter{this, "DialogueWindow/RightCharacter"};
  Child<Label> rightSentenceText{this, "DialogueWindow/RightSentenceText"};
  Child<Image> infoImage{this, "DialogueWindow/InfoImageMask/InfoImage"};
  Child<Button> readDialogueButton{this, "DialogueWindow/Window"};

  const TutorialAttribute* previousTutorialAttribute = nullptr;
  const TutorialAttribute* currentTutorialAttribute = nullptr;
  Ref<Node> copyBrightObject;
  Ref<Node> tempBgBlack;
  Ref<Node> copyHandIcon;
  RoutineHandle arming;
  bool isTapped = false;       // the pointed control was tapped, and its copy went for that
  bool isAwaitingTap = false;  // what the tap asked of the server is on its way
};

// On the copy of a control that the player must tap.
class TutorialButton : public Component, public ClickListener {
 public:
  void OnClick(const PointerEvent&) override;
  void EndObject() { node().Destroy(); }
};

// On the copy of a control that is only pointed out: it pulses.
class TutorialHightlightObject : public Component {
 public:
  void EndObject();

 private:
  void OnStart() override;

  Tween loopID;
};
