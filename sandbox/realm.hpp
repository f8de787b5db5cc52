// The servers' whole state, as one request sees it. What a handler changes is committed when it returns, and dropped
// when it refuses, so it may check and change in any order.
//
// A feature keeps state by describing a struct, of which there is one for each id:
//
//   struct Ladder {
//     static constexpr char kind[] = "ladder";
//     WireMap<int64_t, int32_t> points;
//     WIRE_FIELDS(points)
//   };
//   realm.State<Ladder>().points[uid] += 10;
#pragma once

#include <map>
#include <random>
#include <set>

#include "content/tables/global_data.hpp"
#include "sandbox/conditions.hpp"
#include "sandbox/network.hpp"
#include "sandbox/store.hpp"
#include "wire/codec.hpp"
#include "wire/definition/error_code.hpp"
#include "wire/message.hpp"
#include "wire/records/system_time.hpp"

namespace Sandbox {

using namespace Definition;
using namespace MsgStruct;

class Player;

struct Refusal : std::runtime_error {
  explicit Refusal(ErrorCode code) : std::runtime_error(EnumName(code)), code(code) {}
  ErrorCode code;
};

// Turns the request down with that error unless the condition holds.
inline void Require(bool condition, ErrorCode otherwise) {
  if (!condition) throw Refusal(otherwise);
}

// The value under the key, in a map of records or of table rows.
template <class Map>
auto& Require(Map& map, const typename Map::key_type& key, ErrorCode otherwise) {
  Require(map.contains(key), otherwise);
  if constexpr (std::is_pointer_v<typename Map::mapped_type>) {
    return *map.at(key);
  } else {
    return map.at(key);
  }
}

inline Bytes BytesOf(const Nexo::buffer& frame) { return Bytes(frame.data().begin(), frame.data().end()); }

// One open connection.
struct Session {
  ConnectionID id = 0;
  Service service{};
  std::string peer;        // the address that it comes from
  int64_t accountUID = 0;  // 0 until it has signed in
  std::string deviceID;    // that it signed in from
  std::string nickName;    // its account's, so that chat finds a line's writer without reading every account
  std::optional<uint32_t> chatRoom;
  // May stay idle: it has signed in.
  bool isAdmitted = false;
};

// What outlasts a request.
struct Universe {
  std::string address;  // that the host server names to clients
  Profile profile;
  GlobalData tables;
  Store store;
  std::mt19937 random;
  Conditions conditions;
  std::map<ConnectionID, Session> sessions;
};

class Realm {
 public:
  struct Delivery {
    ConnectionID connection;
    Bytes frame;
  };

  Realm(Universe& universe, DateTime now) : universe(universe), tables(universe.tables), now(now) {}
  Realm(const Realm&) = delete;
  // Drops what has not been committed.
  ~Realm();

  // Starts with its default values when none is stored. The reference holds until the request ends.
  template <class T>
  T& State(int64_t id = 0) {
    return Open<T>(id);
  }
  template <class T>
  bool Has(int64_t id = 0) const {
    return Exists({T::kind, id});
  }
  // In ascending order.
  template <class T>
  std::set<int64_t> Ids() const {
    return IdsOf(T::kind);
  }
  template <class T>
  void Erase(int64_t id = 0) {
    erased.insert({T::kind, id});
  }

  // Null when there is none.
  Player* FindPlayer(int64_t uid);
  // By a name that reads as theirs, in any case, width or script.
  Player* FindPlayerNamed(std::string_view nickName);
  // All whose names read as this one, the very name first.
  std::vector<Player*> PlayersNamed(std::string_view nickName);
  // Those whose names hold the search, as they read: the very name first, then the look-alikes, then the others by
  // uid. Without the player of `exceptUID`.
  std::vector<Player*> PlayersFoundBy(std::string_view search, size_t limit, int64_t exceptUID);
  // Bots among them. It reads every account, so it serves the seeding alone: look-ups go through Filed().
  std::vector<Player*> Players();
  Player& AddPlayer();
  // Files the account anew under what Account::Filing gives, though it may not have changed.
  void Refile(int64_t accountUID);
  // The accounts that this request has read so far, by uid.
  std::vector<Player*> PlayersRead();
  // Files anew, in the store alone, every record of the kind whose `field` holds `value`: see Store::RefileWhere. What
  // this request has changed is written first. The records that it has read stay as they are, in the store and here.
  void RefileWhere(const std::string& kind, const std::string& field, const Store::Value& value,
                   const std::string& assignedField, int64_t assigned);
  // The same for a record of another kind that is filed.
  template <class T>
  void Refile(int64_t id) {
    if (!Has<T>(id)) return;
    State<T>(id);
    documents.at({T::kind, id}).isToBeRefiled = true;
  }

  // The store, to look up what records are filed under. It sees what this request has changed so far.
  const Store& Filed();
  // For heroes, items, runes, mails and whatever else is owned.
  int64_t NewUID();

  int Config(const std::string& key) const { return tables.ConfigAttributeMapToInt(key, 0); }
  bool IsFeatureOn(const std::string& name) const;
  void RequireFeature(const std::string& name) const;
  bool IsToday(const SYSTEMTIME& time) const { return time.GetDateTime().Date() == now.Date(); }
  // Whether today comes after the day of `lastLetIn`, the last day that a count was started afresh for. A clock that
  // steps back over midnight lets in no day, and none again when it comes forward to the day that it left.
  bool IsNewDay(const SYSTEMTIME& lastLetIn) const { return now.Date() > lastLetIn.GetDateTime().Date(); }
  // Adds a point for each period since the last charge, up to the maximum, and moves that time on.
  void Recharge(int32_t& points, SYSTEMTIME& lastCharge, int maximum, TimeSpan period) const;

  // From 0 up to, but without, `top`.
  int Random(int top);
  bool Chance(double probability);
  // The index of one weight, or -1 when they add up to nothing.
  int PickWeighted(std::span<const float> weights);

  // These leave after the commit, in order.
  void Send(ConnectionID connection, const Nexo::buffer& frame);
  void Push(int64_t accountUID, const SMESSAGE_HEAD& message);

  // Stores what changed, and hands over what is to be sent.
  std::vector<Delivery> Commit();

  Universe& universe;
  const GlobalData& tables;
  // UTC+9, in whole seconds.
  const DateTime now;

 private:
  struct Document {
    std::optional<Bytes> stored;
    std::shared_ptr<void> value;
    void (*write)(const void* value, Wire::Writer& writer) = nullptr;
    // Null for a kind that is filed under nothing.
    Store::Fields (*file)(const void* value) = nullptr;
    bool isToBeRefiled = false;
  };

  template <class T>
  T& Open(int64_t id, auto&... constructorArguments) {
    const Store::Key key{T::kind, id};
    if (!documents.contains(key)) {
      const auto value = std::make_shared<T>(constructorArguments...);
      auto stored = universe.store.Read(key);
      if (stored) Decode(key, *stored, [&](Wire::Reader& read) { read(*value); });
      const auto write = [](const void* value, Wire::Writer& writer) { writer(*static_cast<const T*>(value)); };
      Store::Fields (*file)(const void*) = nullptr;
      if constexpr (requires(const T& record) { record.Filing(); }) {
        file = [](const void* value) { return static_cast<const T*>(value)->Filing(); };
      }
      documents[key] = {std::move(stored), value, write, file};
    }
    return *static_cast<T*>(documents[key].value.get());
  }

  static void Decode(const Store::Key& key, const Bytes& bytes, const std::function<void(Wire::Reader&)>& read);
  static Bytes Encode(const Document& document);
  // Writes what changed into the store's open transaction.
  void Flush();
  bool Exists(const Store::Key& key) const;
  std::set<int64_t> IdsOf(const std::string& kind) const;

  std::map<Store::Key, Document> documents;
  std::set<Store::Key> erased;
  // Whether this request has written into the store's transaction.
  bool isWriting = false;
  std::vector<Delivery> deliveries;
};

}  // namespace Sandbox
