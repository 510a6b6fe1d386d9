#include "core/templates.h"

namespace ww {

std::span<const EnemyData> BossTemplates() { return {}; }

std::span<const TemplateData> BossObjectTemplates() { return {}; }

}  // namespace ww
