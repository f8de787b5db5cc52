// A client signed in to a server that is not there, waiting in its lobby, which can be brought back to that moment
// cheaply: building and signing in a client takes longer than a thousand exchanges with it.
#pragma once

#include <memory>
#include <vector>

#include "tests/support/lobby_test.hpp"

class SignedInClient : public LobbyTest {
 public:
  SignedInClient();
  ~SignedInClient() override;

  // Back to the lobby as it was made: the records, the session, the clocks, the context, the nodes and what was shown.
  void Restore();
  // An answer has asked for a battle, whose scene comes in with the next frame. What follows would play in it.
  bool BattleBegun() const;
  void Frames(int count) { RunFrames(count); }

 private:
  struct Saved;

  static constexpr float standSeconds = 1;

  void TestBody() override {}
  void GiveRecords();
  void ReloadLobby();
  void SaveScene();
  bool RestoreScene();
  bool IsSaved(const Node& node) const;
  static bool IsOnShow(const Node& node);
  bool RestoreShow();

  std::unique_ptr<Saved> saved;
  std::vector<Ref<Node>> lobby;  // the top-level nodes of the lobby's scene, kept across scenes
  // The lobby's tree as it was saved, depth first, and whether each node was shown of itself.
  std::vector<Node*> nodes;
  std::vector<bool> shown;
  std::vector<const Node*> sorted;  // the same nodes by address
  std::vector<Ref<Node>> models;    // on the stands
};
