#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace featherfield {

// An XML element. Text and comments are dropped: pictures hold no words.
struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
  std::string place;  // "file:line"

  // Both answer null when there is none.
  const std::string* Attribute(std::string_view key) const;
  const XmlElement* Child(std::string_view child_name) const;
};

// A fault in a source file. The message starts with the place, as a compiler's does.
struct SourceError : std::runtime_error {
  SourceError(const std::string& place, const std::string& problem)
      : std::runtime_error(place + ": " + problem) {}
};

// Both answer the root element, or throw SourceError.
XmlElement ParseXml(std::string_view text, const std::string& file_name);
XmlElement ReadXml(const std::filesystem::path& file);

}  // namespace featherfield
