#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

namespace ww::bake {

/// A value in a JSON source that knows its own place, so that every complaint can name it. A reading of the wrong
/// kind throws SourceError. A member that is not there is an absent node, which tests false and has no members.
class Node {
 public:
  /// Comments and trailing commas are allowed.
  static Node Parse(std::string text);

  explicit operator bool() const { return value != nullptr; }
  bool IsText() const;
  bool IsFlag() const;
  bool IsList() const;
  bool IsObject() const;

  /// Its name in the object that holds it.
  const std::string& Key() const { return key; }
  Node operator[](const std::string& member) const;
  /// In the order written.
  std::vector<Node> Members() const;
  std::vector<Node> Elements() const;
  /// Fails on a member with any other name.
  void Allow(std::initializer_list<std::string_view> names) const;

  std::string Text() const;
  float Number() const;
  float Positive() const;
  bool Flag() const;
  std::vector<float> Numbers(size_t count) const;
  glm::vec2 Point() const;
  /// A list of texts, or a lone one.
  std::vector<std::string> Texts() const;
  /// Red, green, blue and alpha from "#rgb", "#rrggbb" or "#rrggbbaa".
  std::array<float, 4> Color() const;
  /// The index of its text among `names`.
  int Choice(std::span<const std::string_view> names) const;

  std::string TextOr(const std::string& fallback) const { return value ? Text() : fallback; }
  float NumberOr(float fallback) const { return value ? Number() : fallback; }
  float PositiveOr(float fallback) const { return value ? Positive() : fallback; }
  bool FlagOr(bool fallback) const { return value ? Flag() : fallback; }
  glm::vec2 PointOr(glm::vec2 fallback) const { return value ? Point() : fallback; }

  [[noreturn]] void Fail(std::string_view complaint) const;

 private:
  Node Child(const nlohmann::ordered_json* child, std::string childKey, std::string childPlace) const;
  void Expect(bool holds, std::string_view kind) const;

  std::shared_ptr<const nlohmann::ordered_json> document;
  const nlohmann::ordered_json* value = nullptr;
  std::string key;
  std::string place;
};

/// Gathers the mistakes in one source, so that the first does not hide the others.
class Mistakes {
 public:
  void Try(const std::function<void()>& read);
  /// Tries `read` on each member of `object`.
  void TryEach(const Node& object, const std::function<void(const Node&)>& read);
  void ThrowIfAny() const;

 private:
  std::vector<std::string> messages;
};

}  // namespace ww::bake
