// Building the nodes of a template or scene from its expanded XML.
#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/schema.hpp"
#include "engine/scene/node.hpp"

class TemplateBuilder {
 public:
  // The nodes belong to no scene, and no hook runs on them. Throws `ContentError` for an unknown component, field,
  // handler or reference, and for a missing `Child`.
  static std::unique_ptr<Node> Build(const Element& element, AssetObserver observer = {});

 private:
  struct Unread {
    Component* component;
    Element fields;
  };

  std::unique_ptr<Node> BuildNode(const Element& element, Layer inherited);
  void AddComponent(Node& node, Element fields);

  // Fields are read once every node exists, since they may refer to any.
  std::vector<Unread> unread;
};
