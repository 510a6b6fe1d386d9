/*
 * Gathers the findings of four content checks, prints each on its own line, and fails if there are
 * any.
 */
#include "commands/commands.h"
#include "content/findings.h"

namespace ww {

Result CheckContent(Session& session) {
  Findings findings;
  CheckAssets(findings);
  CheckListShapes(findings);
  CheckRules(findings);
  RehearseMissions(session, findings);
  for (const std::string& line : findings.lines) fmt::print("{}\n", line);
  return findings.lines.empty() ? Result::kOk : Result::kFailed;
}

}  // namespace ww
