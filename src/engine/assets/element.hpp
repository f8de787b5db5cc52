// XML as plain values that remember where they were written.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct Origin {
  std::shared_ptr<const std::string> file;
  int line = 0;

  std::string ToString() const;  // "file:line"
};

// A fault in the content; its text starts with the file and line.
class ContentError : public std::runtime_error {
 public:
  ContentError(const Origin& origin, std::string_view problem);
};

struct Element {
  struct Attribute {
    std::string name;
    std::string value;
    Origin origin;
  };

  std::string name;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  std::string text;
  Origin origin;

  const Attribute* Find(std::string_view attribute) const;
  std::string Get(std::string_view attribute, std::string_view fallback = {}) const;
  // Replaces the attribute of that name, or adds it.
  void Set(Attribute attribute);
  void Erase(std::string_view attribute);
};

// The document's root element. Throws `ContentError`.
Element ParseXml(std::string_view text, std::string fileName);
std::string WriteXml(const Element& element);
