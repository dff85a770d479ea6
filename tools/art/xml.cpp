/*
 * Reads a small part of XML, namely elements, quoted attributes, comments and <? ?> instructions,
 * into a tree of XmlElement. The parser descends recursively and eats its input from the front,
 * counting lines as it goes, so that a SourceError can name the file and line. Text between tags
 * is refused, and entities in attribute values stay as written.
 */
#include "xml.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace featherfield {
namespace {

// Only views the text, which must outlive the parser; the tree it answers has its own copies.
class Parser {
 public:
  Parser(std::string_view text, std::string file_name)
      : rest_(text), file_name_(std::move(file_name)) {}

  XmlElement Document() {
    SkipFiller();
    XmlElement root = Element();
    SkipFiller();
    if (!rest_.empty()) Fail("there is more after </" + root.name + ">");
    return root;
  }

 private:
  XmlElement Element() {
    // Noted before anything is consumed, so it names the line where the tag opens.
    XmlElement element{.place = Place()};
    Expect("<");
    element.name = Name();
    while (true) {
      SkipSpace();
      if (Accept("/>")) return element;
      if (Accept(">")) break;
      std::string key = Name();
      if (element.Attribute(key)) Fail("'" + key + "' is given twice");
      Expect("=\"");
      std::string value(Until("\""));
      // A forgotten quote makes the value run on to the next quote, usually in a later tag, and so
      // swallow a '<'.
      if (value.find('<') != std::string::npos) Fail("'" + key + "' lacks its closing quote");
      element.attributes.emplace_back(std::move(key), std::move(value));
    }
    // Whatever follows the filler must be a closing tag or a child, which is why plain text fails
    // with "expected <".
    for (SkipFiller(); !Accept("</"); SkipFiller()) element.children.push_back(Element());
    // Blames the opening tag, since the closing one found here may belong to an outer element.
    if (Name() != element.name) throw SourceError(element.place, element.name + " is not closed");
    Expect(">");
    return element;
  }

  std::string Name() {
    const auto end = std::ranges::find_if_not(rest_, [](unsigned char letter) {
      return std::isalnum(letter) != 0 || letter == '-' || letter == '_' || letter == ':';
    });
    if (end == rest_.begin()) Fail("expected a name");
    return std::string(Take(end - rest_.begin()));
  }

  // With nothing but space left the search answers npos, which min turns into the remaining
  // length.
  void SkipSpace() { Take(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size())); }

  void SkipFiller() {
    for (SkipSpace(); rest_.starts_with("<!--") || rest_.starts_with("<?"); SkipSpace()) {
      Until(rest_.starts_with("<?") ? "?>" : "-->");
    }
  }

  std::string_view Until(std::string_view end) {
    const size_t length = rest_.find(end);
    if (length == std::string_view::npos) Fail("expected " + std::string(end));
    // Consumes the end mark too, but answers only what stands before it.
    return Take(length + end.size()).substr(0, length);
  }

  bool Accept(std::string_view token) {
    if (!rest_.starts_with(token)) return false;
    Take(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Accept(token)) Fail("expected " + std::string(token));
  }

  // The only place that shortens rest_, which keeps line_ in step with it. Callers must not ask
  // for more than is left.
  std::string_view Take(size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    line_ += std::ranges::count(taken, '\n');
    rest_.remove_prefix(length);
    return taken;
  }

  std::string Place() const { return file_name_ + ":" + std::to_string(line_); }
  [[noreturn]] void Fail(const std::string& problem) const { throw SourceError(Place(), problem); }

  std::string_view rest_;
  std::string file_name_;
  std::ptrdiff_t line_ = 1;
};

}  // namespace

// The pointer leads into this element and lasts only as long as its attributes stay unchanged;
// null means there is no such key.
const std::string* XmlElement::Attribute(std::string_view key) const {
  for (const auto& [attribute, value] : attributes) {
    if (attribute == key) return &value;
  }
  return nullptr;
}

// Looks at direct children only and answers the first of that name.
const XmlElement* XmlElement::Child(std::string_view child_name) const {
  const auto child = std::ranges::find(children, child_name, &XmlElement::name);
  return child == children.end() ? nullptr : &*child;
}

XmlElement ParseXml(std::string_view text, const std::string& file_name) {
  return Parser(text, file_name).Document();
}

XmlElement ReadXml(const std::filesystem::path& file) {
  const std::ifstream stream(file);
  if (!stream) throw SourceError(file.string(), "cannot be read");
  std::ostringstream text;
  // An empty file yields empty text, which the parser then refuses for lack of a root.
  text << stream.rdbuf();
  return ParseXml(text.str(), file.string());
}

}  // namespace featherfield
