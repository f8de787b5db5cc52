// A client signed in to a server that is not there, waiting in its lobby, which can be brought back to that moment
// cheaply: building and signing in a client takes longer than a thousand exchanges with it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/schema.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect.hpp"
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
  bool GatherAdded(size_t index, std::vector<Node*>& added, size_t& met) const;
  void RestoreTexts();
  void RestorePlaces();
  void RestoreFields();
  void RestoreMarks();
  bool HasItsChildren(size_t index) const;  // those that it had, in their order
  size_t IndexOf(const Node& node) const;
  static bool IsOnShow(const Node& node);
  bool RestoreShow();

  std::unique_ptr<Saved> saved;
  std::shared_ptr<EmptyBattles> battles;
  std::vector<Ref<Node>> lobby;  // the top-level nodes of the lobby's scene, kept across scenes
  // The lobby's tree as it was saved, depth first, and whether each node was shown of itself.
  static constexpr size_t unsaved = SIZE_MAX;
  std::vector<Node*> nodes;
  std::vector<Ref<Node>> alive;  // the same nodes, to tell whether they still are
  std::vector<bool> shown;
  // Each saved node's children as they were, in order, those on show among them, and where each is among the nodes:
  // one list for all, in the order of the walks, the node's own from `firstChild`.
  std::vector<Node*> children;
  std::vector<size_t> childIndices;
  std::vector<size_t> firstChild;  // one more than the nodes
  std::vector<size_t> parents;     // unsaved for the top
  // Of the saved nodes' labels: the text, and what code sets beside it, which paints the letters and lays nothing out.
  struct Text {
    Ref<Label> label;
    std::string text;
    Anchor align;
    Color shade;
    bool outlined;
    Color outlineColor;
    float outlineWidth;
    float shadow;
  };
  std::vector<Text> texts;
  struct Look {
    Ref<Graphic> graphic;
    Ref<Image> image;  // the same, when it is one
    Color color;
    Sprite sprite;  // of an image
    Image::Fill fill;
    float fillAmount;
    bool keepAspect;
    bool takesPointer;
  };
  std::vector<Look> looks;  // of the saved nodes' graphics
  struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    int siblingIndex;
    Ref<Rect> rect;
    Vec2 wantedSize;  // of its rectangle
  };
  std::vector<Placement> placements;  // of the saved nodes
  std::vector<size_t> componentCounts;
  // The authored fields of the saved components that no setter puts back, each in a spare of its type.
  struct Authored {
    Ref<Component> component;
    const Schema* schema;
    std::unique_ptr<Component> spare;
  };
  std::vector<Authored> authored;
  // The marks on the saved nodes' buttons, by the button and the mark's name.
  std::vector<std::pair<Ref<Node>, std::string>> marks;
  std::vector<std::pair<const Node*, size_t>> sorted;  // the same nodes by address, with where each is among them
  std::vector<Ref<Node>> models;                       // on the stands
};
