/*
 * Walks the rows of the tutorial table: ExcuteTutorialCo runs a row and sleeps until currentIndex
 * changes, and CompleteTutorial changes it to the row's next. Talk rows complete when the dialogue
 * is read, pointing rows dim the canvas and show a copy of the control, and custom rows await a
 * scripted routine. A tapped control may also ask the server for something, and then the row
 * completes only with the answer. Whatever ends the walk goes through EndTutorial, which stops the
 * routines and destroys the node.
 */
#include "lobby/tutorial/vyr_tutorial.hpp"

#include "battle/stage/state/stage_propertie.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/platform/info_log.hpp"
#include "content/sound/sound_manager.hpp"
#include "content/tables/global_data.hpp"
#include "engine/animation/animator.hpp"
#include "engine/scene/world.hpp"
#include "engine/services/preferences.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect.hpp"
#include "net/connections.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/quests.hpp"
#include "social/chat/chatting_window.hpp"
#include "ui/player/quests.hpp"
#include "ui/text/localization.hpp"

using Definition::Protocol;

namespace {

constexpr int finalStep = 100;

const TutorialAttribute& Row(int index) { return GlobalData::instance->TutorialAttributeMap(index); }

// Does nothing where no StagePropertie exists, so rows may call it outside a battle too.
void SetBattleSpeed(float timeScale) {
  if (StagePropertie::instance) StagePropertie::instance->SetTimeScale(timeScale);
}

bool IsAwaited(Protocol answer) { return GameSocket::instance().Awaits(answer); }

// What is awaited now and was not before, one for each request.
std::vector<Protocol> NewlyAwaited(const std::vector<Protocol>& before) {
  std::vector<Protocol> now = GameSocket::instance().AwaitedAnswers();
  for (const Protocol answer : before) {
    // Strikes out one entry for each earlier one, so a repeated request still counts: with A
    // awaited before and A, A, B now, A and B remain.
    if (const auto same = std::ranges::find(now, answer); same != now.end()) now.erase(same);
  }
  return now;
}

bool Acts(const Ref<Component>& component) {
  return component.As<Animator>() || dynamic_cast<PressListener*>(component.get()) ||
         dynamic_cast<ClickListener*>(component.get());
}

}  // namespace

void VyrTutorial::OnAttach() {
  Listen(ServerMessage::tutorialStarted, [this](Node& runner, int32_t tutorialStep) {
    // The signal names the runner it is meant for; any other ignores it.
    if (&runner == &node()) Init(tutorialStep, 0);
  });
}

void VyrTutorial::OnDestroy() { GlobalMethod::SetFirstExcute(false); }

void VyrTutorial::Init(int tutorialStep, int forceIndex) {
  step = tutorialStep;
  // A runner that finds another at work has just destroyed its node, so it must not start a walk.
  if (!SetComponet()) return;
  bgBlack->Hide();
  dialogueWindow->Hide();
  // Needed here because the first round makes previousTutorialAttribute the first row itself. If
  // that is a Talk row, ExecuteTalk sees Talk before it and does not clear the dialogue.
  InitDialog();
  currentIndex = forceIndex != 0 ? forceIndex : LowestIndex(tutorialStep);
  // Must be set before the routine starts, whose loop condition reads it at once.
  currentTutorialAttribute = &Row(currentIndex);
  Start(ExcuteTutorialCo());
}

bool VyrTutorial::SetComponet() {
  if (instance && instance != this) {
    node().Destroy();
    return false;
  }
  instance = this;
  node().KeepAcrossScenes();
  rightArrow->Hide();
  readDialogueButton->SetEnabled(false);
  return true;
}

int VyrTutorial::LowestIndex(int ofStep) {
  int lowest = std::numeric_limits<int>::max();
  for (const TutorialAttribute& row : GlobalData::instance->tutorialAttributes) {
    if (row.step == ofStep) lowest = std::min(lowest, row.index);
  }
  return lowest;
}

Routine VyrTutorial::ExcuteTutorialCo() {
  while (currentTutorialAttribute->step != finalStep) {
    GlobalMethod::FirstExcuteTutorialLog(currentTutorialAttribute->step);
    const TutorialAttribute& row = Row(currentIndex);
    previousTutorialAttribute = std::exchange(currentTutorialAttribute, &row);
    if (row.step == finalStep || row.index != currentIndex) break;  // an unknown index yields another row

    // Stored before the row runs, so the saved index names the row under way, not the last one
    // completed.
    Preferences::SetInt("tutorialAttribute.Index", row.index);
    Preferences::SetInt("TutorialStep", row.step);
    ExcuteTutorial(row);
    co_await NextFrame();
    // A row that completed at once passes straight through. A row's next must differ from its own
    // index, or this wait never ends.
    co_await Until([&] { return currentIndex != row.index; });
  }
  EndTutorial();
}

// The dimmer hangs on another canvas and would not go with this node, so it is removed separately.
void VyrTutorial::EndTutorial() {
  StopAllRoutines();
  Undim();
  GlobalMethod::QuestUpdate(Definition::QuestActionType::Tutorial, 0, 0, 1);
  node().Destroy();
}

void VyrTutorial::ExcuteTutorial(const TutorialAttribute& tutorialAttribute) {
  infoImage->node().Hide();
  if (const auto chat = ChattingWindow::instance; chat && chat->node().IsShown()) chat->MessageClose();
  switch (tutorialAttribute.type) {
    case Type::Talk: ExecuteTalk(); break;
    case Type::TargetClick: Start(ExcuteTargetClick()); break;
    case Type::Highlight: Start(ExcuteHight()); break;
    case Type::Custom: ExcuteCustom(); break;
  }
}

// Sets the battle going again after a row that stopped it. The new index wakes ExcuteTutorialCo;
// until then currentTutorialAttribute is still the finished row.
void VyrTutorial::CompleteTutorial() {
  SetBattleSpeed(1);
  currentIndex = currentTutorialAttribute->next;
  step = currentTutorialAttribute->step;
}

bool VyrTutorial::IsNext(Type type) const { return Row(currentTutorialAttribute->next).type == type; }

void VyrTutorial::InitDialog() {
  leftCharacter->SetEnabled(false);
  rightCharacter->SetEnabled(false);
  leftSentenceText->SetText("");
  rightSentenceText->SetText("");
}

void VyrTutorial::ExecuteTalk() {
  constexpr int behindTheBox = 1, beforeTheBox = 5;
  const TutorialAttribute& row = *currentTutorialAttribute;
  readDialogueButton->SetEnabled(false);
  // Between two Talk rows the portraits are kept, so the earlier speaker stays visible in grey as
  // the listener.
  if (previousTutorialAttribute->type != Type::Talk) InitDialog();
  dialogueWindow->Show();

  const Speaker left{*leftCharacter, *leftSentenceText}, right{*rightCharacter, *rightSentenceText};
  const auto [speaker, listener] = row.imageLocation == "Left" ? std::pair(left, right) : std::pair(right, left);
  speaker.portrait.SetEnabled(true);
  speaker.portrait.color = Colors::white;
  speaker.portrait.node().SetSiblingIndex(beforeTheBox);
  speaker.portrait.SetSprite(AssetBundleLoader::LoadSprite(row.image));
  speaker.sentence.SetText(Localization("Tutorial/" + row.sentence));
  listener.sentence.SetText("");
  listener.portrait.node().SetSiblingIndex(behindTheBox);
  listener.portrait.color = Colors::grey;

  if (!row.infoImage.empty()) {
    infoImage->SetSprite(AssetBundleLoader::LoadSprite(row.infoImage));
    infoImage->node().Show();
  }
  Restart(arming, DelayActiveDialogueButtonCo());
}

// A battle slows down for a second, which keeps a hurried tap from skipping the line, and then stands still.
Routine VyrTutorial::DelayActiveDialogueButtonCo() {
  // At a tenth of the speed, 0.1 seconds of game time last one real second. The standstill has to
  // come after the wait, which would not end at speed 0.
  SetBattleSpeed(0.1f);
  co_await Seconds(0.1f);
  readDialogueButton->SetEnabled(true);
  SetBattleSpeed(0);
}

void VyrTutorial::MessageReadDialogue() {
  // An arming still in its wait would otherwise set the speed to 0 after CompleteTutorial has set
  // it to 1.
  arming.Stop();
  SoundManager::PlayUISound(SoundManager::UI::Click);
  if (!IsNext(Type::Talk)) dialogueWindow->Hide();
  CompleteTutorial();
}

Node& VyrTutorial::FindRootCanvese(Node& go) {
  const auto canvas = go.GetAbove<Canvas>();
  return canvas ? canvas->node() : *go.root();
}

void VyrTutorial::Dim(Node& canvas) {
  // A dimmer kept from the row before is reused and moved to this canvas, which may be a different
  // one.
  if (!tempBgBlack) tempBgBlack = bgBlack->Copy(canvas);
  tempBgBlack->name = "TutorialDimmer";
  tempBgBlack->SetParentLocal(canvas);
  tempBgBlack->MoveToLast();
  tempBgBlack->Show();
}

void VyrTutorial::Undim() {
  if (const Ref<Node> dimmer = std::exchange(tempBgBlack, {})) dimmer->Destroy();
}

// The copy only looks like the control: it has a name of its own, and nothing on it moves or listens.
void VyrTutorial::CopyTarget(Node& target) {
  Node& canvas = FindRootCanvese(target);
  copyBrightObject = target.Copy(canvas);
  copyBrightObject->name = "TutorialTarget";
  // Dividing by the canvas's scale gives the local scale that looks the same: a target at 1.5 on a
  // canvas at 0.5 needs 3.
  copyBrightObject->SetLocalScale(target.scale() / canvas.scale());
  if (const auto rect = target.Get<Rect>()) copyBrightObject->Get<Rect>()->SetSize(rect->size());
  Rect::SettleAll();
  // Set last, once size and layout are settled, so that neither shifts the copy off the control.
  copyBrightObject->SetPosition(target.position());
  for (const auto& component : copyBrightObject->GetAllBelow<Component>(Among::All)) {
    if (Acts(component)) component->SetEnabled(false);
  }
}

Routine VyrTutorial::ExcuteTargetClick() {
  // Looked up by name each time, since the control can vanish or be replaced during a wait.
  const auto find = [this] { return World::Find(currentTutorialAttribute->brightObejct); };
  do {
    co_await Until([&] { return static_cast<bool>(find()); });
    Dim(FindRootCanvese(*find()));
    co_await Seconds(0.5f);
    // A control that vanished within the half second lifts the dimmer, and the wait starts over.
    if (!find()) Undim();
  } while (!find());

  // Nothing is awaited since the loop's last look-up, so the control is still there.
  Node& target = *find();
  SetBattleSpeed(0);
  CopyTarget(target);
  // Added after CopyTarget, which disables every click listener on the copy and would disable this
  // one too.
  copyBrightObject->Add<TutorialButton>();
  tapArea->Copy(copyBrightObject)->Show();
  const Vec2 center = copyBrightObject->Get<Rect>()->WorldBounds().center();
  copyHandIcon = Instantiate(handIcon, FindRootCanvese(target));
  copyHandIcon->SetPosition(Vec3(center, 0));

  // A copy that goes with its scene, before the tap, could never be tapped again.
  isTapped = false;
  co_await Until([this] { return !copyBrightObject; });
  if (!isTapped) EndTutorial();
}

void VyrTutorial::CompleteTargetClick() {
  // Set before the copy goes: ExcuteTargetClick wakes on the emptied reference and ends the
  // tutorial unless this is true.
  isTapped = true;
  std::exchange(copyBrightObject, {})->Get<TutorialButton>()->EndObject();
  std::exchange(copyHandIcon, {})->Destroy();
  if (!IsNext(Type::TargetClick)) Undim();
  const TutorialAttribute& row = *currentTutorialAttribute;
  // The lists are taken right before and right after the message, so the difference is what the
  // control itself asked for. When that is nothing, the row completes at once.
  std::vector<Protocol> asked = GameSocket::instance().AwaitedAnswers();
  if (const Ref<Node> listener = World::Find(row.listnerObject)) listener->Send(row.sendMessage);
  asked = NewlyAwaited(asked);
  if (asked.empty()) return CompleteTutorial();
  Start(CompleteWithAnswerCo(std::move(asked)));
}

// The next rows count on what the tap asked for, such as a battle. A lost answer points at the control again once the
// sign-in has brought what the server did, so that a tap asks again; a refusal, which a second tap would meet too,
// leaves the screen to the player. A control that is live again before that sign-in, as the deck's Start is, may be
// tapped meanwhile: its answer then leads the tutorial on, as the answer to the first tap would have.
Routine VyrTutorial::CompleteWithAnswerCo(std::vector<Protocol> asked) {
  const auto isAwaited = [&] { return std::ranges::any_of(asked, IsAwaited); };
  // Declared before the subscriptions, whose handlers capture these by reference, so they outlive
  // them.
  bool isRefused = false, isLost = false, isSignedIn = false;
  const Subscription refusals = ServerMessage::answerRefused.Connect(
      [&](Protocol answer) { isRefused = isRefused || std::ranges::find(asked, answer) != asked.end(); });
  const Subscription losses = ServerMessage::answersLost.Connect([&] {
    // A loss counts only when none of the asked answers is awaited any more. It also voids an
    // earlier sign-in, so only one that follows the loss ends the wait below.
    isLost = isLost || !isAwaited();
    isSignedIn = false;
  });
  const Subscription signIns = ServerMessage::signedIn.Connect([&] { isSignedIn = true; });
  isAwaitingTap = true;
  for (;;) {
    co_await Until([&] { return isRefused || !isAwaited(); });
    if (!isLost || isRefused) break;
    // Two ways on from a loss. After the sign-in the loop ends with isLost still set, and the row
    // is run again. If the player has tapped the live control meanwhile, an answer is awaited once
    // more, so isLost is cleared and the next round waits for that one.
    co_await Until([&] { return isSignedIn || isAwaited(); });
    if (!isAwaited()) break;
    isLost = false;
  }
  isAwaitingTap = false;
  if (isRefused) {
    EndTutorial();
  } else if (isLost) {
    ExcuteTutorial(*currentTutorialAttribute);
  } else {
    CompleteTutorial();
  }
}

// A control that is not there is not waited for: the row completes without pointing at anything.
// The second test is for one that vanished during the 0.2 seconds.
Routine VyrTutorial::ExcuteHight() {
  const Ref<Node> target = World::Find(currentTutorialAttribute->brightObejct);
  if (target) {
    Dim(FindRootCanvese(*target));
    co_await Seconds(0.2f);
  }
  if (target) {
    SetBattleSpeed(0);
    CopyTarget(*target);
    const auto pulse = copyBrightObject->Add<TutorialHightlightObject>();
    // Real time, because the battle stands still and game time with it. The copy may go with its
    // scene meanwhile, hence the test of pulse.
    co_await RealSeconds(1);
    if (pulse) pulse->EndObject();
  }
  Undim();
  CompleteTutorial();
}

void TutorialButton::OnClick(const PointerEvent&) {
  if (const auto runner = TutorialRunner::instance.As<VyrTutorial>()) runner->CompleteTargetClick();
}

void TutorialHightlightObject::OnStart() {
  node().SetLocalScale(1);
  // Swings between 1 and 1.1 in real time, so it goes on while the battle is stopped, until
  // EndObject cancels it ahead of destroying the node.
  loopID = Tween::Scale(node(), Vec3(1.1f), 0.5f).PingPong().InRealTime();
}

void TutorialHightlightObject::EndObject() {
  loopID.Cancel();
  node().Destroy();
}
