/*
 * Records are read from the store on first use and changed in memory; Flush then encodes each one
 * again and writes those whose bytes differ. Look-ups by filed fields go through Filed, which
 * flushes first so that the store answers with this request's changes. Writes stay in one store
 * transaction until Commit, and the destructor rolls them back if that never comes. Messages wait
 * in deliveries until then, so a dropped request sends none.
 */
#include "sandbox/realm.hpp"

#include <fmt/format.h>

#include <numeric>
#include <ranges>

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "base/utf16.hpp"
#include "sandbox/names.hpp"
#include "sandbox/player.hpp"

namespace Sandbox {
namespace {

struct Counters {
  static constexpr char kind[] = "counters";
  int64_t nextAccountUID = 1001;
  // A hero's uid is also its index in a battle, so these stay clear of the monsters' indices.
  int64_t nextUID = 1'000'000;
  WIRE_FIELDS(nextAccountUID, nextUID)
};

}  // namespace

Player* Realm::FindPlayer(int64_t uid) {
  if (!Has<Player>(uid)) return nullptr;
  // Asked before Open, which puts the record into documents. The seasons are thus caught up once
  // per request, and a nested look-up of the same uid meanwhile finds the player already there.
  const bool isRead = documents.contains({Account::kind, uid});
  Player& player = Open<Player>(uid, *this);
  if (!isRead) player.CatchUpSeasons();
  return &player;
}

Realm::~Realm() {
  if (isWriting) universe.store.Rollback();
}

Player* Realm::FindPlayerNamed(std::string_view nickName) {
  const std::vector<Player*> players = PlayersNamed(nickName);
  return players.empty() ? nullptr : players.front();
}

std::vector<Player*> Realm::PlayersNamed(std::string_view nickName) {
  if (!IsWellFormed(nickName)) return {};
  // Names read alike when either of their skeletons is the same, as ReadsAlike has it.
  std::set<int64_t> uids;
  for (const auto& [field, skeleton] : {std::pair(AccountField::nameSkeleton, NameSkeleton(nickName)),
                                        std::pair(AccountField::foldedNameSkeleton, FoldedNameSkeleton(nickName))}) {
    for (int64_t uid : Filed().IdsWhere(Account::kind, field, skeleton)) uids.insert(uid);
  }
  std::vector<Player*> players;
  players.reserve(uids.size());
  for (int64_t uid : uids) players.push_back(FindPlayer(uid));
  // Names stored before look-alikes were refused may read as one, so the very name comes first.
  const auto very =
      std::ranges::find_if(players, [&](const Player* player) { return player->clientInfo.nickName == nickName; });
  if (very != players.end()) std::rotate(players.begin(), very, very + 1);
  return players;
}

std::vector<Player*> Realm::PlayersFoundBy(std::string_view search, size_t limit, int64_t exceptUID) {
  const std::string_view trimmed = Trim(search);
  std::vector<Player*> found = PlayersNamed(trimmed);
  // Either skeleton holds the search's, as names read alike by either.
  const int most = static_cast<int>(limit + found.size() + 1);
  // With a limit of 10 and 2 found, most is 13: 2 may repeat those found and 1 may be exceptUID,
  // which still leaves 10.
  std::set<int64_t> others;
  for (const auto& [field, skeleton] : {std::pair(AccountField::nameSkeleton, NameSkeleton(trimmed)),
                                        std::pair(AccountField::foldedNameSkeleton, FoldedNameSkeleton(trimmed))}) {
    for (int64_t uid : Filed().IdsContaining(Account::kind, field, skeleton, most)) others.insert(uid);
  }
  for (int64_t uid : others | std::views::take(most)) {
    Player* other = FindPlayer(uid);
    if (std::ranges::find(found, other) == found.end()) found.push_back(other);
  }
  std::erase_if(found, [&](const Player* player) { return player->UID() == exceptUID; });
  found.resize(std::min(found.size(), limit));
  return found;
}

std::vector<Player*> Realm::Players() {
  std::vector<Player*> players;
  for (int64_t uid : Ids<Player>()) players.push_back(FindPlayer(uid));
  return players;
}

void Realm::Refile(int64_t accountUID) {
  if (FindPlayer(accountUID)) documents.at({Account::kind, accountUID}).isToBeRefiled = true;
}

std::vector<Player*> Realm::PlayersRead() {
  std::vector<Player*> players;
  for (auto& [key, document] : documents) {
    if (key.kind == Account::kind) players.push_back(static_cast<Player*>(document.value.get()));
  }
  return players;
}

// Flush comes first so that the store matches against this request's values. It opens no
// transaction when nothing changed, hence Begin here, which must bear being called twice.
void Realm::RefileWhere(const std::string& kind, const std::string& field, const Store::Value& value,
                        const std::string& assignedField, int64_t assigned) {
  Flush();
  universe.store.Begin();
  isWriting = true;
  universe.store.RefileWhere(kind, field, value, assignedField, assigned);
}

const Store& Realm::Filed() {
  Flush();
  return universe.store;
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

// With 7 of 10 points, a period of 5 minutes and a last charge 12 minutes ago, 2 are earned:
// points become 9 and lastCharge moves on 10 minutes, keeping the 2 left over. After 20 minutes 4
// are earned but 3 are missing, so the bar fills and lastCharge becomes now. Points above the
// maximum stay as they are.
void Realm::Recharge(int32_t& points, SYSTEMTIME& lastCharge, int maximum, TimeSpan period) const {
  const int missing = maximum - points;
  const DateTime since = lastCharge.GetDateTime();
  // A last charge in the future earns 0, not less, since clamp needs an upper bound no lower than
  // its 0.
  const int earned = std::max(0, Truncate((now - since).TotalSeconds() / period.TotalSeconds()));
  points += std::clamp(missing, 0, earned);
  // A full bar gathers no time towards the next point.
  const bool restarts = earned >= missing || since > now;
  lastCharge = restarts ? now : since.AddSeconds(earned * period.TotalSeconds());
}

int Realm::Random(int top) { return top > 0 ? std::uniform_int_distribution(0, top - 1)(universe.random) : 0; }

bool Realm::Chance(double probability) { return std::uniform_real_distribution()(universe.random) < probability; }

int Realm::PickWeighted(std::span<const float> weights) {
  // An empty or all-zero list has no index to give, and discrete_distribution needs a positive
  // sum. Weights 1 and 3 give index 1 three times in four.
  if (std::reduce(weights.begin(), weights.end()) <= 0) return -1;
  return std::discrete_distribution(weights.begin(), weights.end())(universe.random);
}

void Realm::Send(ConnectionID connection, const Nexo::buffer& frame) {
  deliveries.push_back({connection, BytesOf(frame)});
}

void Realm::Push(int64_t accountUID, const SMESSAGE_HEAD& message) {
  for (const auto& [id, session] : universe.sessions) {
    // Without the test for 0, a push to account 0 would reach every connection that has not signed
    // in.
    if (session.accountUID != 0 && session.accountUID == accountUID) Send(id, message.ToByte());
  }
}

std::vector<Realm::Delivery> Realm::Commit() {
  Flush();
  universe.store.Commit();
  // Cleared only after the store has committed, so that a Commit that throws is still rolled back.
  isWriting = false;
  return std::move(deliveries);
}

void Realm::Flush() {
  Store::Changes changes;
  for (auto& [key, document] : documents) {
    Bytes bytes = Encode(document);
    // A record never stored has no bytes to equal, so merely opening one writes it, default values
    // included.
    if (bytes == document.stored && !document.isToBeRefiled) continue;
    std::optional<Store::Fields> fields;
    if (document.file) fields = document.file(document.value.get());
    document.stored = bytes;
    document.isToBeRefiled = false;
    changes[key] = Store::Record{std::move(bytes), std::move(fields)};
  }
  // Erasures come last and replace a write of the same key, even if it was opened again after
  // Erase.
  for (const Store::Key& key : erased) changes[key] = std::nullopt;
  if (changes.empty()) return;
  universe.store.Begin();
  isWriting = true;
  universe.store.Write(changes);
}

// A record takes the room that it needs: a fixed size would turn a large one away, and its owner with it. It is written
// once, into room as large as it was when it was read.
Bytes Realm::Encode(const Document& document) {
  Bytes bytes(document.stored ? document.stored->size() : 0);
  Wire::Writer writer = Wire::Writer::Growing(bytes);
  document.write(document.value.get(), writer);
  bytes.resize(writer.written());
  return bytes;
}

// Open calls this before it adds the document, so a damaged record never reaches documents and no
// Flush can overwrite it.
void Realm::Decode(const Store::Key& key, const Bytes& bytes, const std::function<void(Wire::Reader&)>& read) {
  try {
    Wire::Reader reader(bytes);
    read(reader);
  } catch (const WireError&) {
    throw std::runtime_error(fmt::format("the stored {} {} is damaged, or from another version", key.kind, key.id));
  }
}

bool Realm::Exists(const Store::Key& key) const {
  // A record opened in this request exists even if the store has none yet, while an erased one
  // does not, though it may still be in documents.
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
