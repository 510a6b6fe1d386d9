/*
 * Reads JSON sources through nodes that carry their own place, and turns wrong values into
 * SourceErrors that name it. Parse makes the root, and operator[], Members and Elements step down
 * from it through Child, which extends the place, as in "pictures.hero.border[2]". Every node
 * shares ownership of the parsed document, so it may outlive the root it came from. Typed readings
 * check the kind with Expect before they touch the value. Mistakes wraps such readings, collects
 * what they throw and throws it again as one error at the end.
 */
#include "art/source_node.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "art/hex_color.h"
#include "job.h"

namespace ww::bake {
namespace {

using Json = nlohmann::ordered_json;

/// The position of the last character of the string or comment that starts at `start`; else `start` itself.
size_t EndOfToken(const std::string& text, size_t start) {
  if (text.compare(start, 2, "//") == 0) return std::min(text.find('\n', start), text.size());
  if (text.compare(start, 2, "/*") == 0) return std::min(text.find("*/", start + 2), text.size()) + 1;
  if (text[start] != '"') return start;
  size_t end = start + 1;
  while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
  return end;
}

void BlankTrailingCommas(std::string& text) {
  size_t previous = 0;
  for (size_t at = 0; at < text.size(); at = EndOfToken(text, at) + 1) {
    if ((text[at] == ']' || text[at] == '}') && text[previous] == ',') text[previous] = ' ';
    if (text[at] != '/' && !std::isspace(static_cast<unsigned char>(text[at]))) previous = at;
  }
}

}  // namespace

Node Node::Parse(std::string text) try {
  BlankTrailingCommas(text);
  Node root;
  root.document = std::make_shared<const Json>(Json::parse(text, nullptr, true, /*ignore_comments=*/true));
  root.value = root.document.get();
  return root;
} catch (const Json::exception& error) {
  // The library starts its messages with an id in brackets, such as
  // "[json.exception.parse_error.101] ", which is cut off here.
  const std::string message = error.what();
  throw SourceError(message.substr(message.find("] ") + 2));
}

bool Node::IsText() const { return value && value->is_string(); }
bool Node::IsFlag() const { return value && value->is_boolean(); }
bool Node::IsList() const { return value && value->is_array(); }
bool Node::IsObject() const { return value && value->is_object(); }

// A null is treated as if it were not there, so "pivot": null gets the same fallback as no pivot
// at all.
Node Node::Child(const Json* child, std::string childKey, std::string childPlace) const {
  Node node;
  node.document = document;
  node.value = child && !child->is_null() ? child : nullptr;
  node.key = std::move(childKey);
  node.place = std::move(childPlace);
  return node;
}

// Asking a list or a number for a member gives an absent node and no complaint; Members and Allow
// are what report the wrong kind.
Node Node::operator[](const std::string& member) const {
  const Json* child = IsObject() && value->contains(member) ? &value->at(member) : nullptr;
  return Child(child, member, place.empty() ? member : place + '.' + member);
}

std::vector<Node> Node::Members() const {
  std::vector<Node> members;
  if (!value) return members;
  Expect(IsObject(), "an object");
  for (auto member = value->begin(); member != value->end(); ++member) members.push_back((*this)[member.key()]);
  return members;
}

std::vector<Node> Node::Elements() const {
  std::vector<Node> elements;
  if (!value) return elements;
  Expect(IsList(), "a list");
  for (const Json& element : *value)
    elements.push_back(Child(&element, {}, fmt::format("{}[{}]", place, elements.size())));
  return elements;
}

void Node::Allow(std::initializer_list<std::string_view> names) const {
  for (const Node& member : Members()) {
    if (std::ranges::count(names, member.key) == 0)
      member.Fail(fmt::format("is not one of {}", fmt::join(names, ", ")));
  }
}

std::string Node::Text() const {
  Expect(IsText(), "a text");
  return value->get<std::string>();
}

float Node::Number() const {
  Expect(value && value->is_number(), "a number");
  return value->get<float>();
}

float Node::Positive() const {
  Expect(Number() > 0, "a number above 0");
  return Number();
}

bool Node::Flag() const {
  Expect(IsFlag(), "true or false");
  return value->get<bool>();
}

std::vector<float> Node::Numbers(size_t count) const {
  Expect(IsList() && value->size() == count, fmt::format("a list of {} numbers", count));
  std::vector<float> numbers;
  for (const Node& element : Elements()) numbers.push_back(element.Number());
  return numbers;
}

glm::vec2 Node::Point() const {
  const auto numbers = Numbers(2);
  return {numbers[0], numbers[1]};
}

// An absent node gives an empty list, since Elements does.
std::vector<std::string> Node::Texts() const {
  if (IsText()) return {Text()};
  std::vector<std::string> texts;
  for (const Node& element : Elements()) texts.push_back(element.Text());
  return texts;
}

std::array<float, 4> Node::Color() const {
  const auto rgba = ParseHexColor(Text());
  Expect(rgba.has_value(), "a colour such as \"#ffd23f\"");
  // Red sits in the highest byte and alpha in the lowest. The shift binds before the mask, so 0xff
  // in the top byte gives 255 / 255 = 1 for red.
  const auto part = [&](int shift) { return static_cast<float>(*rgba >> shift & 0xff) / 255; };
  return {part(24), part(16), part(8), part(0)};
}

int Node::Choice(std::span<const std::string_view> names) const {
  const auto found = std::ranges::find(names, Text());
  if (found == names.end()) Fail(fmt::format("\"{}\" is not one of {}", Text(), fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

void Node::Fail(std::string_view complaint) const { throw SourceError(fmt::format("{}: {}", place, complaint)); }

void Node::Expect(bool holds, std::string_view kind) const {
  // The value found is cut to 40 characters, lest a large object flood the message.
  if (!holds) Fail(fmt::format("expected {}, found {:.40}", kind, value ? value->dump() : "nothing"));
}

// Other exceptions pass through. A text already gathered is not added again, as when two readings
// trip over the same value.
void Mistakes::Try(const std::function<void()>& read) try { read(); } catch (const SourceError& error) {
  if (std::ranges::count(messages, std::string(error.what())) == 0) messages.emplace_back(error.what());
}

void Mistakes::TryEach(const Node& object, const std::function<void(const Node&)>& read) {
  // The outer Try catches Members itself failing on something that is not an object; the inner one
  // lets the next member be read after a failure.
  Try([&] {
    for (const Node& member : object.Members()) Try([&] { read(member); });
  });
}

void Mistakes::ThrowIfAny() const {
  if (!messages.empty()) throw SourceError(fmt::format("{}", fmt::join(messages, "\n")));
}

}  // namespace ww::bake
