// The host's greeting, the version check, signing in and out, and linking an account to a game service.
#include "wire/messages/session.hpp"

#include <fmt/format.h>

#include <boost/uuid/name_generator_sha1.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "base/log.hpp"
#include "base/utf16.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/routes.hpp"
#include "sandbox/seed.hpp"
#include "wire/codec.hpp"

namespace Sandbox {
namespace {

enum HelloResult { Maintenance = 0, Welcome = 1, ClientTooOld = 2 };
enum LinkMode { TryLink = 0, KeepThisAccount = 1, SwitchAccount = 2 };

constexpr char maintenanceNotice[] = "The servers are down for maintenance.";
constexpr char welcomeNotice[] =
    "Welcome to Vyr! Enter the coupon <color=#FFFFFF>WELCOME</color> in the settings for a gift.";

// Whose account a device id or a token opens, one record for each, filed under its digest: a look-up reads that record
// alone, however many there are. They are as good as passwords, so only their digests are kept.
struct Identity {
  static constexpr char kind[] = "identity";
  static constexpr char digestField[] = "digest";
  std::string digest;
  int64_t accountUID = 0;
  WIRE_FIELDS(digest, accountUID)

  Store::Fields Filing() const { return {{digestField, digest}}; }
};

struct IdentityCounter {
  static constexpr char kind[] = "identity counter";
  int64_t lastID = 0;
  WIRE_FIELDS(lastID)
};

// Where an older sandbox kept them all, in one record. They move into records of their own at the first look.
struct Identities {
  static constexpr char kind[] = "identities";
  WireMap<std::string, int64_t> accounts;
  WIRE_FIELDS(accounts)
};

Identity& NewIdentity(Realm& realm, const std::string& digest) {
  Identity& identity = realm.State<Identity>(++realm.State<IdentityCounter>().lastID);
  identity.digest = digest;
  return identity;
}

void MoveOlderIdentities(Realm& realm) {
  if (!realm.Has<Identities>()) return;
  for (const auto& [digest, accountUID] : realm.State<Identities>().accounts) {
    NewIdentity(realm, digest).accountUID = accountUID;
  }
  realm.Erase<Identities>();
}

// 0 for one that opens none.
int64_t& AccountOf(Realm& realm, ConnectType type, const std::string& secret) {
  MoveOlderIdentities(realm);
  const boost::uuids::name_generator_sha1 digestOf(boost::uuids::ns::oid());
  const std::string digest = to_string(digestOf(EnumName(type) + secret));
  const std::vector<int64_t> found = realm.Filed().IdsWhere(Identity::kind, Identity::digestField, digest);
  return (found.empty() ? NewIdentity(realm, digest) : realm.State<Identity>(found.front())).accountUID;
}

RESULT_HELLO_SERVER_HOST Hello(Call& call, const REQUEST_HELLO_SERVER_HOST& request) {
  const Universe& universe = call.realm.universe;
  const Conditions& conditions = universe.conditions;
  if (conditions.maintenance) {
    return {.nResult = Maintenance,
            .strServerIP = "0",
            .strMaintainMsg = maintenanceNotice,
            .serverTime = call.realm.now.ToString(),
            .maintenanceEndTime = (call.realm.now + *conditions.maintenance).ToString()};
  }
  if (request.nClientVersion < conditions.oldestClientVersion) return {.nResult = ClientTooOld, .strServerIP = "0"};

  const bool isIPv6 = universe.address.find(':') != std::string::npos;
  return {
      .nResult = Welcome,
      .iCdnVersion = conditions.contentVersion,
      .strServerIP = universe.address,
      .serverTime = call.realm.now.ToString(),
      .cdnAdress = fmt::format("http://{}:{}", isIPv6 ? "[" + universe.address + "]" : universe.address, contentPort)};
}

RESPONE_CLIENT_VERSION_INFO CheckVersion(Call& call, const REQUEST_CLIENT_VERSION_INFO& request) {
  const Conditions& conditions = call.realm.universe.conditions;
  const ErrorCode result = request.iClientInfo == conditions.clientVersion
                               ? ErrorCode::LOGIN_CDN_SUCCESS
                               : ErrorCode::LOGIN_FAIL_NOT_MATCH_CLIENT_VERSION;
  return {.nResult = static_cast<int>(result), .iCdnVersion = conditions.contentVersion};
}

int64_t AccountOfDevice(Call& call, const std::string& deviceID) {
  const int64_t known = AccountOf(call.realm, ConnectType::DeviceID, deviceID);
  if (known != 0) return known;
  const Profile profile = call.realm.universe.profile;
  Player& player = AddAccount(call.realm, profile);
  for (const auto furnish : call.routes.onNewAccount) furnish(player, profile);
  return AccountOf(call.realm, ConnectType::DeviceID, deviceID) = player.UID();
}

// Null when the request proves no identity. A token that is new takes over the account of its device.
Player* Identify(Call& call, const REQUEST_ACCOUNT_LOGIN& request) {
  // An id that carried a lone surrogate would open the account of another that differs there.
  if (request.DeviceID.empty() || !IsWellFormed(request.DeviceID)) return nullptr;
  if (request.ConnetType == ConnectType::DeviceID) {
    return call.realm.FindPlayer(AccountOfDevice(call, request.DeviceID));
  }
  if (request.ConnetType != ConnectType::GoogleToken || request.Token.empty() || !IsWellFormed(request.Token)) {
    return nullptr;
  }

  int64_t uid = AccountOf(call.realm, ConnectType::GoogleToken, request.Token);
  if (uid == 0) uid = AccountOfDevice(call, request.DeviceID);
  AccountOf(call.realm, ConnectType::GoogleToken, request.Token) = uid;
  return call.realm.FindPlayer(uid);
}

// An account plays on one connection at a time.
void TakeOver(Call& call, const Player& player) {
  const int64_t uid = player.UID();
  call.session.accountUID = 0;
  call.realm.Push(uid, RESULT_KICK{});
  for (auto& [id, session] : call.realm.universe.sessions) {
    if (session.accountUID == uid) session.accountUID = 0;
  }
  call.session.accountUID = uid;
  call.session.nickName = player.clientInfo.nickName;
}

// A device opens a connection only once it has given up the one before, whose sign-in may still reach us after the
// new one's, the bytes having been on their way: that one must not take the account over from the connection in use.
bool IsGivenUp(const Call& call, const Player& player, const std::string& deviceID) {
  return std::ranges::any_of(call.realm.universe.sessions, [&](const auto& entry) {
    const Session& other = entry.second;
    return other.id > call.session.id && other.service == Service::Game && other.accountUID == player.UID() &&
           other.deviceID == deviceID;
  });
}

RESPONSE_ACCOUNT_LOGIN Snapshot(const Player& player) {
  RESPONSE_ACCOUNT_LOGIN answer{.clientInfo = player.clientInfo,
                                .arenaInfo = player.arenaInfo,
                                .eliteArenaInfo = player.eliteArenaInfo,
                                .vipInfo = player.vipInfo,
                                .defenderInfo = player.defenderInfo,
                                .BossRaid = player.bossRaids,
                                .defendingChampion = player.defendingChampions,
                                .Hero = player.heroes,
                                .Rune = player.runes,
                                .AwakePiece = player.awakePieces,
                                .Mail = player.mails,
                                .Stage = player.stages,
                                .Mine = player.mines,
                                .SeasonCardMap = player.seasonCards,
                                .enableContenstMap = player.realm.universe.conditions.features,
                                .serverTime = player.realm.now.Ticks(),
                                .guildUserInfo = player.guildUserInfo,
                                .welcomeMsg = welcomeNotice};
  for (const auto& [uid, item] : player.items) {
    if (item.count > 0) answer.Item[uid] = item;
  }
  return answer;
}

void Admit(Call& call, Player& player, const std::string& deviceID) {
  player.CatchUp();
  player.MarkRunUnheard();
  player.clientInfo.recentLoginTime = player.realm.now;
  RESPONSE_ACCOUNT_LOGIN answer = Snapshot(player);
  answer.clientInfo.deviceID = deviceID;
  for (const auto complete : call.routes.onSignIn) complete(player, answer);

  // A full inventory outgrows the usual limit of a message, so the answer takes the room that it needs.
  Wire::Writer counter = Wire::Writer::Counting();
  counter(answer);
  Nexo::buffer frame(counter.written());
  frame.append(answer);
  frame.set_front(static_cast<uint32_t>(frame.len()), SMESSAGE_HEAD::lengthPosition);
  TakeOver(call, player);
  call.session.deviceID = deviceID;
  call.Reply(frame);
}

void SignIn(Call& call, const REQUEST_ACCOUNT_LOGIN& request) {
  const Conditions& conditions = call.realm.universe.conditions;
  if (conditions.maintenance) {
    return call.Reply(RESPONSE_ACCOUNT_LOGIN_MAINTAIN{.strMaintainanceMsg = maintenanceNotice}.ToByte());
  }
  Player* player = Identify(call, request);
  const eOBJECT_RESULT result = player ? conditions.signInResult : eOBJECT_RESULT::FAIL;
  if (result == eOBJECT_RESULT::SUCCESS && IsGivenUp(call, *player, request.DeviceID)) {
    Log::Info("sandbox: connection {} signs in after a later one of its device, which plays on", call.session.id);
    call.closesConnection = true;
    return;
  }
  if (result == eOBJECT_RESULT::SUCCESS) return Admit(call, *player, request.DeviceID);
  if (result == eOBJECT_RESULT::BANNED_MEMBER) {
    return call.Reply(RESPONSE_BEN_ACCOUNT_INFO{.clientInfo = player->clientInfo}.ToByte());
  }
  call.Reply(RESPONSE_ACCOUNT_LOGIN{.eResult = result}.ToByte());
}

void SignOut(Call& call, const REQUEST_ACCOUNT_LOGOUT&) { call.session.accountUID = 0; }

RESULT_ACCOUNT_CONNECT LinkAccount(Player& player, const REQUEST_ACCOUNT_CONNECT& request) {
  Require(!request.token.empty() && IsWellFormed(request.token), ErrorCode::ACCOUNT_NOT_VALID);
  int64_t& linkedUID = AccountOf(player.realm, ConnectType::GoogleToken, request.token);
  const Player* other = linkedUID == player.UID() ? nullptr : player.realm.FindPlayer(linkedUID);
  if (!other || request.connectMode == KeepThisAccount) {
    linkedUID = player.UID();
    return {};
  }
  // The client signs in with the token from now on, which opens the other account.
  if (request.connectMode == SwitchAccount) return {};
  return {.isSuccess = 1,
          .anotherAccountNickName = other->clientInfo.nickName,
          .anotherAccountLevel = other->clientInfo.accountLevel};
}

}  // namespace

void AddSessionRoutes(Routes& routes) {
  routes.Add(Service::Host, Hello);
  routes.Add(Service::Game, CheckVersion);
  routes.Add(Service::Game, SignIn);
  routes.Add(Service::Game, SignOut);
  routes.Add(LinkAccount);
}

}  // namespace Sandbox
