#pragma once

#include "core/data/file_handler.h"
#include "session.h"

// The tool's commands. Those that play throw `Stuck` when they cannot go on.
namespace ww {

/// From the difficulty screen to the end screen; the first flight goes on to the title. Played `times` times in a
/// row, each from the same save, unless one is not won.
Result PlayMission(Session& session, int mission, int times);
Result PlaySurvival(Session& session, int waves);

struct CampaignPlan {
  int lastMission = kLastMission;
  /// Receives the save with which each mission is first flown.
  std::string presetFolder;
};
/// From an empty save, or on from a preset, through the real menus. Prints a line for each mission and survival run.
Result PlayCampaign(Session& session, const CampaignPlan& plan);

/// Random input on all devices, with pads coming and going, resizing and restarts.
Result PlayMonkey(Session& session, float minutes);
/// Prints a line for each fault in the lists, presets, templates, rigs, pictures and sounds.
Result CheckContent(Session& session);

/// Opens every screen, tab and pop-up, and saves a picture of each.
Result TakeTour(Session& session);

}  // namespace ww
