/*
 * Plays the clip the first flight has reached, or the one asked for through globals.videoIndex,
 * and then loads the next scene. Start picks the clip, Play ties the player to the black cover,
 * and EndVideo chooses the way on. A finished clip, the skip button, Submit and Cancel all arrive
 * at EndVideo, where only the first counts.
 */
#include "frontend/video_player_scene_manager.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/globals.h"
#include "frontend/common/menu_support.h"
#include "frontend/settings/settings.h"
#include "frontend/title/main_menu.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

// During the first flight the requested index is ignored: the intro is due until introComplete is
// set, and the shot-down clip after that.
int DueClip() {
  if (!IsFirstFlight()) return globals.videoIndex;
  return globals.introComplete ? kShotDownClip : kIntroClip;
}

}  // namespace

VideoPlayerSceneManager& VideoPlayerSceneManager::Create() {
  Assembly assembly;
  Canvas& canvas = Canvas::Create("Video");
  auto& scene = canvas.object.Add<VideoPlayerSceneManager>();
  Box::Of(canvas).Children({
      Box("Clip").Stretch().With<VideoPlayer>().As(scene.videoPlayer),
      Box("Black").Stretch().Fill(kBlack).As(scene.blackScreen),
      Named("Skip", kit::PushButton({.text = MenuText("Mainmenu", "skip"),
                                     .icon = "kit/next",
                                     .color = theme::kPurple,
                                     .size = {130, 44},
                                     .action = [&scene] { scene.SkipVideo(); }}))
          .At(anchor::kTopRight, {-85, -40}),
  });
  return scene;
}

void VideoPlayerSceneManager::Start() {
  Audio().StopMusic();
  Audio().StopAllSoundEffects();
  inputActions.OnPress("Submit", [this] { EndVideo(); });
  inputActions.OnPress("Cancel", [this] { EndVideo(); });
  inputActions.Enable();

  // The first flight counts as flown from here, should the player quit before the title screen.
  if (DueClip() == kShotDownClip && settings::kFirstLaunch.IsOn()) MainMenu::FirstLaunch();

  switch (DueClip()) {
    case kIntroClip: return Play("clip_intro");
    case kShotDownClip: return Play("clip_shot_down");
    case kEndingClip: PlayMusicIfAllowed(Track::endMusic, 1); return Play("clip_ending");
    // An index without a clip, such as kNoReplay, moves on without playing.
    default: return EndVideo();
  }
}

void VideoPlayerSceneManager::Play(std::string_view clip) {
  // The callbacks are in place before the clip is prepared, so that neither event can be missed.
  videoPlayer->onFirstFrame = [this] { blackScreen->SetActive(false); };
  videoPlayer->onEnd = [this] {
    blackScreen->SetActive(true);
    EndVideo();
  };
  // Asked at once, it shows its first shot a frame sooner than when asked on being prepared.
  videoPlayer->Prepare(clip);
  videoPlayer->Play();
}

void VideoPlayerSceneManager::EndVideo() {
  if (hasEnded) return;
  hasEnded = true;
  // Until the intro is complete, the first flight comes next. Otherwise -1 leads to the title,
  // while a requested clip, such as the ending at 3, is reset to -1 and leads to the map.
  if (IsFirstFlight() && !globals.introComplete) return LoadScene(kGameplayScene);
  if (globals.videoIndex == kNoReplay) return LoadScene(kTitleScene);
  globals.videoIndex = kNoReplay;
  LoadScene(kMapScene);
}

}  // namespace ww
