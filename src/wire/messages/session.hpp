// Finding the servers, signing in and out, and what the server says about the session.
#pragma once

#include "wire/definition/account.hpp"
#include "wire/definition/object_result.hpp"
#include "wire/message.hpp"
#include "wire/records/account.hpp"
#include "wire/records/arena.hpp"
#include "wire/records/guild.hpp"
#include "wire/records/heroes.hpp"
#include "wire/records/quests.hpp"
#include "wire/records/social.hpp"
#include "wire/records/stages.hpp"

namespace MsgStruct {

// Brings the client from the first greeting to a signed-in session. The hello reply tells whether
// the client may come in and gives the server's address, the version check has a verdict of its
// own, and the sign-in is answered by one of three structs. The account can also be linked to
// another identity or signed out, while RESULT_KICK and REFRESH_ENABLE_CONTENTS are pushes that
// come unasked. Sign-in and sign-out derive from Message directly, the others through Request,
// Result or Push.
struct REQUEST_HELLO_SERVER_HOST
    : Request<REQUEST_HELLO_SERVER_HOST, Protocol::REQUEST_HELLO_SERVER_HOST, shortMsgMaxLength> {
  int32_t nOsType = 0;
  int32_t nClientVersion = 0;
  WIRE_FIELDS(nOsType, nClientVersion)
};

// The third template argument replaces the base's default maximum length, so a field added here
// also has to fit within greetingMsgMaxLength.
struct RESULT_HELLO_SERVER_HOST
    : Result<RESULT_HELLO_SERVER_HOST, Protocol::RESULT_HELLO_SERVER_HOST, greetingMsgMaxLength> {
  // 0 is also the initial value, so a reply that was not filled in reads as maintenance and keeps
  // the client out.
  int32_t nResult = 0;  // 0 maintenance, 2 the client is too old; others let it in
  int32_t iCdnVersion = 0;
  // There are two ways to say that there is no address, so check for both before connecting.
  WireText strServerIP;  // "0" or empty when there is none
  WireText strMaintainMsg;
  WireText serverTime;
  WireText maintenanceEndTime;
  WireText cdnAdress;

  WIRE_FIELDS(nResult, iCdnVersion, strServerIP, strMaintainMsg, serverTime, maintenanceEndTime, cdnAdress)
};

struct REQUEST_CLIENT_VERSION_INFO
    : Request<REQUEST_CLIENT_VERSION_INFO, Protocol::REQUEST_CLIENT_VERSION_INFO, greetingMsgMaxLength> {
  int32_t iClientInfo = 0;
  int32_t iOSType = 0;
  WIRE_FIELDS(iClientInfo, iOSType)
};

struct RESPONE_CLIENT_VERSION_INFO : Result<RESPONE_CLIENT_VERSION_INFO, Protocol::RESPONE_CLIENT_VERSION_INFO> {
  // These codes are not those of nResult in the hello reply, although the fields share a name;
  // compare with the ErrorCode enumerator.
  int32_t nResult = 0;  // an ErrorCode; LOGIN_CDN_SUCCESS accepts the version
  int32_t iCdnVersion = 0;
  WIRE_FIELDS(nResult, iCdnVersion)
};

struct REQUEST_ACCOUNT_LOGIN : Message<REQUEST_ACCOUNT_LOGIN, Protocol::REQUEST_ACCOUNT_LOGIN> {
  int32_t LoginType = 0;
  int32_t ClientVersion = 0;
  Definition::ConnectType ConnetType{};
  WireText DeviceID;
  WireText Token;  // absent but for GoogleToken
  GameCenterAuth gameCenterAuth;

  WIRE_FIELDS(LoginType, ClientVersion, ConnetType, DeviceID, Token, gameCenterAuth)
};

// The three answers to a sign-in share one id. Look at `eResult`, at bodyPosition, to choose the class.
struct RESPONSE_ACCOUNT_LOGIN : Message<RESPONSE_ACCOUNT_LOGIN, Protocol::RESPONSE_ACCOUNT_LOGIN> {
  // Comes first in all three answers, which puts it at bodyPosition whichever class was sent. A
  // field placed before it in one of them would make the choice read other bytes.
  eOBJECT_RESULT eResult = eOBJECT_RESULT::SUCCESS;
  ClientInfo clientInfo;
  ArenaInfo arenaInfo;
  EliteArenaInfo eliteArenaInfo;
  VIPInfo vipInfo;
  DefenderInfo defenderInfo;
  WireList<QuestInfo> dayQuestList;
  WireList<QuestInfo> achievementList;
  WireMap<int32_t, BossRaidInfo> BossRaid;
  WireMap<int32_t, DefendingChampionInfo> defendingChampion;
  WireMap<int64_t, HeroInfo> Hero;
  WireMap<int64_t, ItemInfo> Item;
  WireMap<int64_t, RuneInfo> Rune;
  WireMap<int64_t, AwakeInfo> AwakePiece;
  WireMap<int64_t, MailInfo> Mail;
  WireMap<int64_t, StageInfo> Stage;
  WireMap<int64_t, MineInfo> Mine;
  WireMap<int64_t, SeasonCardInfo> SeasonCardMap;
  // Treat a missing key as true: if the map holds only A = false, feature A is off and B is on. A
  // lookup that falls back to false would switch off the unlisted features.
  WireMap<std::string, bool> enableContenstMap;  // a feature that is not listed is on
  int64_t serverTime = 0;
  GuildUserInfo guildUserInfo;
  WireText welcomeMsg;
  GuildInfo guildInfo;
  WireText noticeURL;

  WIRE_FIELDS(eResult, clientInfo, arenaInfo, eliteArenaInfo, vipInfo, defenderInfo, dayQuestList, achievementList,
              BossRaid, defendingChampion, Hero, Item, Rune, AwakePiece, Mail, Stage, Mine, SeasonCardMap,
              enableContenstMap, serverTime, guildUserInfo, welcomeMsg, guildInfo, noticeURL)
};

// Uses the id RESPONSE_ACCOUNT_LOGIN under a struct name of its own, so a table with one class for
// each id cannot hold this one as well.
struct RESPONSE_ACCOUNT_LOGIN_MAINTAIN : Message<RESPONSE_ACCOUNT_LOGIN_MAINTAIN, Protocol::RESPONSE_ACCOUNT_LOGIN> {
  eOBJECT_RESULT eResult = eOBJECT_RESULT::ACCESS_DENIED;
  WireText strMaintainanceMsg;
  WIRE_FIELDS(eResult, strMaintainanceMsg)
};

struct RESPONSE_BEN_ACCOUNT_INFO : Message<RESPONSE_BEN_ACCOUNT_INFO, Protocol::RESPONSE_ACCOUNT_LOGIN> {
  // Preset so that a default object already selects this class; with SUCCESS the reader would take
  // the body for the full sign-in answer.
  eOBJECT_RESULT eResult = eOBJECT_RESULT::BANNED_MEMBER;
  ClientInfo clientInfo;
  WIRE_FIELDS(eResult, clientInfo)
};

struct REQUEST_ACCOUNT_LOGOUT : Message<REQUEST_ACCOUNT_LOGOUT, Protocol::REQUEST_ACCOUNT_LOGOUT> {
  int32_t DeviceID = 0;
  WIRE_FIELDS(DeviceID)
};

struct RESPONSE_ACCOUNT_LOGOUT : Message<RESPONSE_ACCOUNT_LOGOUT, Protocol::RESPONSE_ACCOUNT_LOGOUT> {
  int32_t deviceID = 0;
  WIRE_FIELDS(deviceID)
};

struct REQUEST_ACCOUNT_CONNECT : Request<REQUEST_ACCOUNT_CONNECT, Protocol::REQUEST_ACCOUNT_CONNECT> {
  WireText token;
  WireText deviceID;
  // A first call with 0 may find that the identity belongs to another account. The reply then
  // gives that account's name and level, and a second call with 1 or 2 settles which account
  // stays.
  int32_t connectMode = 0;  // 0 tries, 1 keeps this account, 2 switches to the linked one
  Definition::ConnectType connectType{};
  GameCenterAuth gameCenterAuth;

  WIRE_FIELDS(token, deviceID, connectMode, connectType, gameCenterAuth)
};

struct RESULT_ACCOUNT_CONNECT : Result<RESULT_ACCOUNT_CONNECT, Protocol::RESULT_ACCOUNT_CONNECT, shortMsgMaxLength> {
  // Reads backwards as a condition: the branch of if (isSuccess) is taken when the link was not
  // made.
  int32_t isSuccess = 0;  // 0 means linked; anything else, that another account has the identity
  WireText anotherAccountNickName;
  int32_t anotherAccountLevel = 0;
  WIRE_FIELDS(isSuccess, anotherAccountNickName, anotherAccountLevel)
};

// A push in spite of its RESULT_ prefix: it answers no request, so code that pairs replies with
// requests must not expect one.
struct RESULT_KICK : Push<RESULT_KICK, Protocol::RESULT_KICK> {};

struct REFRESH_ENABLE_CONTENTS : Push<REFRESH_ENABLE_CONTENTS, Protocol::REFRESH_ENABLE_CONTENTS> {
  WireMap<std::string, bool> enableContentMap = wireEmpty;
  WIRE_FIELDS(enableContentMap)
};

}  // namespace MsgStruct
