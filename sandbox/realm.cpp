#include "sandbox/realm.hpp"

#include <fmt/format.h>

#include <numeric>

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "base/utf16.hpp"
#include "sandbox/names.hpp"
#include "sandbox/player.hpp"

namespace Sandbox {
namespace {

constexpr size_t maxRecordSize = 1 << 20;

struct Counters {
  static constexpr char kind[] = "counters";
  int64_t nextAccountUID = 1001;
  // A hero's uid is also its index in a battle, so these stay clear of the monsters' indices.
  int64_t nextUID = 1'000'000;
  WIRE_FIELDS(nextAccountUID, nextUID)
};

}  // namespace

Player* Realm::FindPlayer(int64_t uid) { return Has<Player>(uid) ? &Open<Player>(uid, *this) : nullptr; }

Player* Realm::FindPlayerNamed(std::string_view nickName) {
  if (!IsWellFormed(nickName)) return nullptr;
  const std::vector<Player*> players = Players();
  // Names stored before look-alikes were refused may read as one, so the very name comes first.
  for (Player* player : players) {
    if (player->clientInfo.nickName == nickName) return player;
  }
  for (Player* player : players) {
    if (ReadsAlike(player->clientInfo.nickName, nickName)) return player;
  }
  return nullptr;
}

std::vector<Player*> Realm::Players() {
  std::vector<Player*> players;
  for (int64_t uid : Ids<Player>()) players.push_back(FindPlayer(uid));
  return players;
}

Player& Realm::AddPlayer() {
  const int64_t uid = State<Counters>().nextAccountUID++;
  Player& player = Open<Player>(uid, *this);
  player.clientInfo.uID = uid;
  return player;
}

int64_t Realm::NewUID() { return State<Counters>().nextUID++; }

bool Realm::IsFeatureOn(const std::string& name) const { return ValueOr(universe.conditions.features, name, true); }

void Realm::RequireFeature(const std::string& name) const {
  Require(IsFeatureOn(name), ErrorCode::ACCOUNT_RESTRICTED_CONTENT);
}

void Realm::Recharge(int32_t& points, SYSTEMTIME& lastCharge, int maximum, TimeSpan period) const {
  const int missing = maximum - points;
  const DateTime since = lastCharge.GetDateTime();
  const int earned = std::max(0, Truncate((now - since).TotalSeconds() / period.TotalSeconds()));
  points += std::clamp(missing, 0, earned);
  // A full bar gathers no time towards the next point.
  const bool restarts = earned >= missing || since > now;
  lastCharge = restarts ? now : since.AddSeconds(earned * period.TotalSeconds());
}

int Realm::Random(int top) { return top > 0 ? std::uniform_int_distribution(0, top - 1)(universe.random) : 0; }

bool Realm::Chance(double probability) { return std::uniform_real_distribution()(universe.random) < probability; }

int Realm::PickWeighted(std::span<const float> weights) {
  if (std::reduce(weights.begin(), weights.end()) <= 0) return -1;
  return std::discrete_distribution(weights.begin(), weights.end())(universe.random);
}

void Realm::Send(ConnectionID connection, const Nexo::buffer& frame) {
  deliveries.push_back({connection, BytesOf(frame)});
}

void Realm::Push(int64_t accountUID, const SMESSAGE_HEAD& message) {
  for (const auto& [id, session] : universe.sessions) {
    if (session.accountUID != 0 && session.accountUID == accountUID) Send(id, message.ToByte());
  }
}

std::vector<Realm::Delivery> Realm::Commit() {
  const auto room = std::make_unique_for_overwrite<uint8_t[]>(maxRecordSize);
  Store::Changes changes;
  for (const auto& [key, document] : documents) {
    Wire::Writer writer({room.get(), maxRecordSize});
    document.write(document.value.get(), writer);
    Bytes bytes(room.get(), room.get() + writer.written());
    if (bytes != document.stored) changes[key] = std::move(bytes);
  }
  for (const Store::Key& key : erased) changes[key] = std::nullopt;
  universe.store.Commit(changes);
  return std::move(deliveries);
}

void Realm::Decode(const Store::Key& key, const Bytes& bytes, const std::function<void(Wire::Reader&)>& read) {
  try {
    Wire::Reader reader(bytes);
    read(reader);
  } catch (const WireError&) {
    throw std::runtime_error(fmt::format("the stored {} {} is damaged, or from another version", key.kind, key.id));
  }
}

bool Realm::Exists(const Store::Key& key) const {
  return !erased.contains(key) && (documents.contains(key) || universe.store.Read(key));
}

std::set<int64_t> Realm::IdsOf(const std::string& kind) const {
  const std::vector<int64_t> stored = universe.store.Ids(kind);
  std::set<int64_t> ids(stored.begin(), stored.end());
  for (const auto& [key, document] : documents) {
    if (key.kind == kind) ids.insert(key.id);
  }
  std::erase_if(ids, [&](int64_t id) { return erased.contains({kind, id}); });
  return ids;
}

}  // namespace Sandbox
