// A client signed in to a server that is not there, waiting in its lobby, which can be brought back to that moment
// cheaply: building and signing in a client takes longer than a thousand exchanges with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "tests/support/lobby_test.hpp"

// Keeps the client from the network from before it is built.
struct SignedInClientOffline {
  SignedInClientOffline();
};

class SignedInClient : private SignedInClientOffline, public LobbyTest {
 public:
  // The one client of the process, made on first use and never torn down: the process ends with it.
  static SignedInClient& Shared();

  SignedInClient();
  ~SignedInClient() override;

  // Back to the lobby as it was made: the records, the session, the connections, the clocks and routines, the context,
  // the preferences, the nodes with their texts and what was shown.
  void Restore();
  // What the client holds, a line a part, to tell two of its states apart.
  std::vector<std::string> Digest() const;
  // An answer has asked for a battle, whose scene comes in with the next frame. What follows would play in it.
  bool BattleBegun() const;
  void Frames(int count) { RunFrames(count); }
  // Brings the game connection up on a fresh socket, on which the player has yet to sign in: it greets the server with
  // its version check, which is sent at once and awaits its answer. The connection stays up until the put-back.
  void ConnectGameAfresh();

 private:
  struct Saved;
  class EmptyBattles;

  static constexpr float standSeconds = 1;
  static constexpr float skipSeconds = 2;

  void TestBody() override {}
  void GiveRecords();
  void ResetConnections();
  void RestartClocks();
  void ReloadLobby();
  void ShowEverythingOnce();
  void SaveScene();
  bool RestoreScene();
  void RestoreTexts();
  void RestorePlaces();
  bool IsSaved(const Node& node) const;
  static bool IsOnShow(const Node& node);
  bool RestoreShow();

  std::unique_ptr<Saved> saved;
  std::shared_ptr<EmptyBattles> battles;
  std::vector<Ref<Node>> lobby;  // the top-level nodes of the lobby's scene, kept across scenes
  // The lobby's tree as it was saved, depth first, and whether each node was shown of itself.
  std::vector<Node*> nodes;
  std::vector<bool> shown;
  std::vector<std::pair<Ref<Label>, std::string>> texts;  // of the saved nodes' labels
  struct Look {
    Ref<Graphic> graphic;
    Color color;
    Sprite sprite;  // of an image
    float fillAmount;
  };
  std::vector<Look> looks;  // of the saved nodes' graphics
  struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    int siblingIndex;
    Vec2 wantedSize;  // of its rectangle
  };
  std::vector<Placement> placements;  // of the saved nodes
  std::vector<size_t> componentCounts;
  std::vector<const Node*> sorted;  // the same nodes by address
  std::vector<Ref<Node>> models;    // on the stands
};
