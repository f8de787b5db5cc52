// A list whose rows are copies of one hidden pattern row, made beside it:
//
//   RowList<MailRow> rows{this, "List/Row"};
//   rows.Fill(mails, &MailRow::Init);
//   rows.Fill(names, [](MailRow& row, const std::string& name) { ... });
//   rows.Clear();  rows.Add().Init(mail, true);
//
// `Row` is a component of the pattern's node, or `Node` for rows without a class.
#pragma once

#include <functional>
#include <vector>

#include "base/numbers.hpp"
#include "engine/scene/component.hpp"

// What all lists share, whatever their rows.
class RowCopies {
 public:
  // The rows leave the layout at once.
  void Clear();
  Node& pattern() const { return *patternNode; }

 protected:
  RowCopies(Component* owner, const char* patternPath) : patternNode(owner, patternPath) {}

  Node& AddCopy(Ref<Node> parent);
  // Without those that were destroyed from outside.
  std::vector<Ref<Node>> LiveCopies() const;

 private:
  Child<Node> patternNode;
  std::vector<Ref<Node>> copies;
};

template <class Row = Node>
class RowList : public RowCopies {
 public:
  RowList(Component* owner, const char* patternPath) : RowCopies(owner, patternPath) {}

  // A new, shown row: the last child of `parent`, which by default is the pattern's.
  Row& Add(Ref<Node> parent = {}) { return RowOf(AddCopy(parent)); }

  // Replaces the rows by one for each item, set up by `fill(row, item)`.
  template <class Items, class Filler>
  void Fill(const Items& items, Filler fill) {
    Clear();
    for (const auto& item : items) std::invoke(fill, Add(), item);
  }

  // A snapshot, oldest first.
  std::vector<Ref<Row>> All() const {
    std::vector<Ref<Row>> rows;
    for (const Ref<Node>& copy : LiveCopies()) rows.emplace_back(RowOf(*copy));
    return rows;
  }
  int Count() const { return CountOf(LiveCopies()); }

 private:
  static Row& RowOf(Node& copy) {
    if constexpr (std::same_as<Row, Node>) {
      return copy;
    } else {
      return *copy.Get<Row>();
    }
  }
};
