// The component that holds the player state and drives the connections, with the state's look-ups and the server clock.
// The requests are in net/requests/, by feature.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/numbers.hpp"
#include "engine/scene/component.hpp"
#include "net/player_state.hpp"
#include "net/transport/end_point.hpp"
#include "wire/definition/account.hpp"
#include "wire/definition/error_code.hpp"
#include "wire/definition/protocol.hpp"
#include "wire/definition/quests.hpp"

class ConnectionHub;

namespace ServerMessage {

// There is one, made from the template "ServerMessage" and kept across scenes.
class Driver : public Component, public PlayerState {
 public:
  template <class Visitor>
  static void Describe(Visitor& visit) {
    Component::Describe(visit);
  }
  static constexpr std::string_view describedName = "ServerMessage";

  Driver();
  ~Driver() override;

  // Coming back to the foreground mends the connections that were lost meanwhile.
  void OnApplicationFocus(bool hasFocus);

  static constexpr int32_t clientVersion = 11;
  static constexpr uint32_t DefaultChattingRoomNumber = 100;

  // Where the servers are. The host server names the others.
  std::string liveServerIP;
  std::string devServerIP;
  int16_t hostServerPort = 22000;
  int16_t gameServerPort = 20000;
  int16_t ChattingServerPort = 21000;
  std::optional<IPEndPoint> callBackHostIPEndPoint;
  std::optional<IPEndPoint> callBackGameIPEndPoint;
  std::optional<IPEndPoint> callBackChatIPEndPoint;
  int32_t cdnNumber = 0;  // the content version; 0 until a server has told it
  std::string cdnAdress;

  // The sign-in.
  Definition::ConnectType connectType = Definition::ConnectType::None;
  std::string loginToken;  // a secret: keep it out of every log
  MsgStruct::GameCenterAuth gameCenterAuth;
  int64_t serverOffsetTimeTicks = 0;  // server time minus the device's steady clock
  bool knowsServerTime = false;       // until the first sign-in, the device's own time stands for it
  std::string welcomeMsg;
  std::string noticeURL;

  float successOnMessageTime = 0;  // when any connection last heard from its server
  Definition::ErrorCode errorCode{};
  int32_t clientMessageNumber = 0;  // counts the battle reports sent
  bool isLoadChat = false;
  std::vector<int64_t> mailsBeingRead;  // asked for, oldest first; see `IsBeingRead`

  RoutineHandle ConnectGameServerCo_;
  RoutineHandle ConnectChatServerCo_;
  RoutineHandle RequestConnectAccountCo_;
  RoutineHandle ReLoginCo_;
  RoutineHandle TellOfKeptEquipmentCo_;
  const std::unique_ptr<ConnectionHub> connections;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnHide() override;
};

inline Ref<Driver> instance;

// Each gives a copy of the record, or an all-zero one for a key that is absent.
MsgStruct::HeroInfo HeroInfoMap(int64_t heroUID);
MsgStruct::ItemInfo ItemInfoMap(int64_t itemUID);
MsgStruct::RuneInfo RuneInfoMap(int64_t runeUID);
MsgStruct::ItemInfo VsUserItemInfoMap(int64_t itemUID);
MsgStruct::StageInfo StageInfoMap(int32_t stageID);
MsgStruct::MineInfo MineInfoMap(int32_t stageID);
MsgStruct::QuestInfo DayQuestInfoMap(int32_t questID);
MsgStruct::QuestInfo AchivementQuestInfoMap(int32_t questID);
// Null for a type that does not exist.
OrderedMap<int32_t, MsgStruct::QuestInfo>* GetQuestInfoList(Definition::QuestType questType);

// The held record itself, for an answer to change. Null when the player holds none of that uid: the answer's part
// about it is then skipped, with a warning that names the answer (a uid of 0 names no record, and goes unmentioned).
MsgStruct::HeroInfo* HeldHero(int64_t heroUID, Definition::Protocol answer);
MsgStruct::ItemInfo* HeldItem(int64_t itemUID, Definition::Protocol answer);
MsgStruct::RuneInfo* HeldRune(int64_t runeUID, Definition::Protocol answer);
// Whether the hero has the place, counted from 1, that an answer names: an equipment or rune slot, an awake piece, a
// skill. An answer that names a place the held hero lacks cannot be applied. A hero not held lacks none, since the
// answer skips what it says of that hero.
template <class Entry>
bool HasPlace(int64_t heroUID, WireList<Entry> MsgStruct::HeroInfo::* places, int32_t number) {
  const auto held = instance->heroInfoMap.find(heroUID);
  return held == instance->heroInfoMap.end() || HasIndex(held->second.*places, int64_t{number} - 1);
}

// These add the record, or replace the one with its uid. An all-zero record means "no reward", and is not kept.
void StoreItem(const MsgStruct::ItemInfo& item);
void StoreRune(const MsgStruct::RuneInfo& rune);
// Files the hero under this uid, replacing the one there. A uid of 0 is what every empty slot of a deck, a defence or
// the equipment holds, so a record of uid 0 (or filed under 0) is skipped, with a warning that names the answer.
// Answers whether it was kept.
bool StoreHero(int64_t heroUID, const MsgStruct::HeroInfo& hero, Definition::Protocol answer);

// A feature switch. Most features are on until the server says otherwise.
bool IsContentEnabled(const std::string& key, bool whenMissing = true);
// In a guild, and no longer waiting for approval.
bool IsGuildMember();
// Starts the VIP purchase counters afresh on the first call of a day.
void RefreshVIPPlayCount();

// The server's clock, which every timer of the game reads. It is the device's until the first sign-in.
DateTime Now();
int64_t GetCurrentRealTimeTicks();
void SetServerTime(int64_t serverTime);

// Where the content bundles are, with a closing slash.
std::string GetBundleBaseURL();

}  // namespace ServerMessage
