/*
 * Makes rows by copying a pattern that stays hidden, and keeps references to the copies, which may
 * be destroyed elsewhere.
 */
#include "ui/windows/row_list.hpp"

void RowCopies::Clear() {
  patternNode->Hide();
  // The list is emptied first, so a row added during the loop is not lost.
  for (const Ref<Node>& copy : std::exchange(copies, {})) {
    if (!copy) continue;
    copy->Hide();
    copy->Destroy();
  }
}

Node& RowCopies::AddCopy(Ref<Node> parent) {
  patternNode->Hide();
  const Ref<Node> copy = patternNode->Copy(parent ? parent : patternNode->parent());
  copies.push_back(copy);
  copy->Show();
  return *copy;
}

std::vector<Ref<Node>> RowCopies::LiveCopies() const {
  std::vector<Ref<Node>> live = copies;
  std::erase_if(live, [](const Ref<Node>& copy) { return !copy || copy->IsDoomed(); });
  return live;
}
