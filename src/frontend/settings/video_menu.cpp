/*
 * Builds a pop-up window with a row of cards, one for each entry of `kOffers`, and hands their
 * buttons to the menu's button cycle. Pressing an unlocked card stores its clip in
 * `globals.videoIndex` and then loads the video scene. Locks are worked out once, from the
 * missions completed when the window is built.
 */
#include "frontend/settings/video_menu.h"

#include "core/data/game_data.h"
#include "core/globals.h"
#include "frontend/common/menu_support.h"
#include "frontend/video_player_scene_manager.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

struct Offer {
  StoryClip clip;
  std::string_view still;
  int missionsNeeded;
};

// An entry's place counts: from 1 it numbers the button, picks the caption's text key and sets the
// card's position. The middle card, 2, sits at x 0, and its neighbours at -240 and 240.
constexpr Offer kOffers[] = {
    {kIntroClip, "clip_stills/intro", 0},
    {kShotDownClip, "clip_stills/shot-down", 0},
    {kEndingClip, "clip_stills/ending", 31},
};

constexpr float kPitch = 240;
constexpr Vec2 kStillSize{200, 150};

void Replay(StoryClip clip) {
  globals.videoIndex = clip;
  LoadScene(kVideoScene);
}

CustomButton& AddOffer(ObjectRef window, const Offer& offer, int number) {
  // With 31 needed, 30 completed missions still lock the card and 31 open it. A need of 0 leaves
  // it open from the start.
  const bool locked = Save().missionsCompleted < offer.missionsNeeded;
  // The action keeps a reference to `offer`, so the entry must outlive the button, as those of the
  // static `kOffers` do.
  Box card =
      Named(Numbered("Video", number),
            kit::PushButton({.color = theme::kPurple, .size = {220, 214}, .action = [&offer] { Replay(offer.clip); }}));
  auto& button = card.In(window).At({kPitch * static_cast<float>(number - 2), -8}).Get<CustomButton>();
  Box::Of(button.mainImage)
      .Children({
          Box("Still").At({0, 22}).Size(kStillSize).Image(offer.still, locked ? theme::kInk : kWhite),
          kit::Text(MenuText("SettingsMenuMobile", Numbered("clip", number)), theme::Display(24), {196, 34})
              .At({0, -76}),
      });
  Box("Lock").In(card).At({0, 16}).Scale(0.5f).Rig("padlock", "idle").Hidden(!locked);
  button.SetInteractable(!locked);
  return button;
}

}  // namespace

VideoMenu& VideoMenu::Create(ObjectRef canvas) {
  Assembly assembly;
  auto& menu = Overlay("VideoMenu", kSubPanelOrder).In(canvas).With<VideoMenu>().Get<VideoMenu>();
  const Box window = menu.BuildWindow(MenuText("SettingsMenuMobile", "videos"), {790, 330});
  std::vector<CustomButton*> cards;
  for (const Offer& offer : kOffers) cards.push_back(&AddOffer(window, offer, static_cast<int>(cards.size()) + 1));
  menu.buttons.Assign(std::move(cards));
  return menu;
}

void VideoMenu::HandleAnimEvent(const SkeletonEvent& event) const {
  // An object that was not supplied is passed over, so a listener may set just some of the three
  // handles.
  if (event.name == "end" && videoPlayer) videoPlayer->SetActive(false);
  if (event.name == "FULL_SCREEN_EXPLOSION" && explosionTransition) explosionTransition->SetActive(true);
  if (event.name == "BLUE_EFFECT" && electricTransition) electricTransition->SetActive(true);
}

}  // namespace ww
