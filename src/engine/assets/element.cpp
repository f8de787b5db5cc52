/*
 * Turns XML text into Element values and back. Parsing first notes where the lines end, so that a
 * byte offset from the UTF-8 check, the parser or a node can become a line number, and then copies
 * pugixml's tree into values that own their strings. Writing builds a pugixml tree from the values
 * and leaves their places out.
 */
#include "engine/assets/element.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

#include "base/utf16.hpp"

namespace {

// Bounds the recursion of Read. The root is at depth 0, so depth 200 still passes and 201 throws.
constexpr int deepestNesting = 200;

class Reader {
 public:
  Reader(std::string_view text, std::string fileName) : file(std::make_shared<const std::string>(std::move(fileName))) {
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') lineEnds.push_back(static_cast<ptrdiff_t>(i));
    }
  }

  Origin At(ptrdiff_t offset) const {
    return {file, static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1};
  }

  Element Read(pugi::xml_node node, int depth = 0) const {
    Element element{.name = node.name(), .origin = At(node.offset_debug())};
    if (depth > deepestNesting) throw ContentError(element.origin, "elements nest too deeply");
    for (const auto attribute : node.attributes()) {
      // Names are parsed in place, so their distance in memory is their distance in the file.
      const Origin origin = At(node.offset_debug() + (attribute.name() - node.name()));
      if (element.Find(attribute.name()))
        throw ContentError(origin, fmt::format("{} is given twice", attribute.name()));
      element.attributes.push_back({attribute.name(), attribute.value(), origin});
    }
    for (const auto child : node.children()) {
      if (child.type() == pugi::node_element) {
        element.children.push_back(Read(child, depth + 1));
      } else {
        // Plain text and CDATA run together here, so a<b/>c gives the text "ac" and loses where b
        // stood.
        element.text += child.value();
      }
    }
    return element;
  }

 private:
  std::shared_ptr<const std::string> file;
  std::vector<ptrdiff_t> lineEnds;
};

void Write(const Element& element, pugi::xml_node parent) {
  auto node = parent.append_child(element.name.c_str());
  for (const auto& attribute : element.attributes)
    node.append_attribute(attribute.name.c_str()) = attribute.value.c_str();
  // Set before the children are appended, so the text comes first in the output.
  if (!element.text.empty()) node.text() = element.text.c_str();
  for (const Element& child : element.children) Write(child, node);
}

}  // namespace

std::string Origin::ToString() const { return fmt::format("{}:{}", file ? *file : "?", line); }

ContentError::ContentError(const Origin& origin, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", origin.ToString(), problem)) {}

const Element::Attribute* Element::Find(std::string_view attribute) const {
  // The result points into the vector and is good only until the attributes change.
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

std::string Element::Get(std::string_view attribute, std::string_view fallback) const {
  const Attribute* found = Find(attribute);
  return found ? found->value : std::string(fallback);
}

void Element::Set(Attribute attribute) {
  // The parameter is a copy, so erasing cannot destroy the name being compared. A replaced
  // attribute moves to the end.
  Erase(attribute.name);
  attributes.push_back(std::move(attribute));
}

void Element::Erase(std::string_view attribute) {
  std::erase_if(attributes, [&](const Attribute& own) { return own.name == attribute; });
}

Element ParseXml(std::string_view text, std::string fileName) {
  const Reader reader(text, std::move(fileName));
  // pugixml decodes without validating, so bad bytes would otherwise end up in names and values.
  if (const size_t invalid = FindInvalidUtf8(text); invalid != text.npos) {
    throw ContentError(reader.At(static_cast<ptrdiff_t>(invalid)), "the text is not UTF-8");
  }
  pugi::xml_document document;
  const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  // A text without any element is a failure for pugixml too, so below this line there is a root.
  if (!result) throw ContentError(reader.At(result.offset), result.description());
  return reader.Read(document.document_element());
}

std::string WriteXml(const Element& element) {
  pugi::xml_document document;
  Write(element, document);
  std::ostringstream text;
  document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  return std::move(text).str();
}
