#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace ww {

class Enemy;

/// An enemy that queues, missions and bosses ask for by name. `create` builds it without calling `Init`.
struct EnemyData {
  std::string_view name;
  Enemy& (*create)();
};

/// Any other object that is asked for by name.
struct TemplateData {
  std::string_view name;
  Object& (*create)();
};

/// A row for a class with a `static T& Create()`: `EnemyTemplate<Turret>("TURRET")`.
template <class T>
constexpr EnemyData EnemyTemplate(std::string_view name) {
  return {name, []() -> Enemy& { return T::Create(); }};
}

template <class T>
constexpr TemplateData ObjectTemplate(std::string_view name) {
  return {name, []() -> Object& { return T::Create().object; }};
}

// The tables of the enemy and boss folders, which the gameplay scene registers with its director.
std::span<const EnemyData> EnemyTemplates();
std::span<const TemplateData> EnemyObjectTemplates();
std::span<const EnemyData> BossTemplates();
std::span<const TemplateData> BossObjectTemplates();

/// A named list of templates that belongs to one user, such as the parts of a dialogue.
struct TemplatesContainer {
  using Template = std::function<Object&(ObjectRef parent)>;

  struct TemplateInfo {
    std::string name;
    Template templateObject;
  };

  /// The first of that name, or null.
  const Template* GetObject(std::string_view name) const {
    const auto found = std::ranges::find(templates, name, &TemplateInfo::name);
    return found == templates.end() ? nullptr : &found->templateObject;
  }

  std::vector<TemplateInfo> templates;
};

}  // namespace ww
