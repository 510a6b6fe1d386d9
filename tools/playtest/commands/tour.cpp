/*
 * Leads one guide through the front end and then the missions.
 */
#include "commands/commands.h"
#include "tour/guide.h"

namespace ww {

Result TakeTour(Session& session) {
  Guide guide(session);
  TourFrontEnd(guide);
  TourMissions(guide);
  return Result::kOk;
}

}  // namespace ww
