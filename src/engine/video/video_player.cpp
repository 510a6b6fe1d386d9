#include "engine/video/video_player.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/signal.h"
#include "engine/scene/services.h"
#include "engine/ui/box.h"

namespace ww {
namespace {

constexpr Vec2 kStageSize{1280, 720};
/// A shot sinks into black within this long, and the next rises from it. The first is there at once.
constexpr float kDipSeconds = 0.25f;

constexpr TextStyle kCaptionStyle{.font = Font::kSpeech, .size = 28, .outline = 0.09f, .wrap = true};
constexpr Color kBandColor = Color::Hex(0x24163a, 0.55f);
constexpr float kBandHeight = 84;
constexpr Vec2 kCaptionRoom{760, 72};

std::string ShotName(int number) { return Format("shot{}", number); }

}  // namespace

void VideoPlayer::Build() {
  Assembly assembly;
  Box("Clip").In(object).Stretch().Children({
      Box("Scene").With<Skeleton>().As(scene),
      Box("CaptionBand")
          .Size({0, kBandHeight})
          .Anchors(anchor::kBottomLeft, anchor::kBottomRight)
          .Pivot(anchor::kBottom)
          .Fill(kBandColor)
          .As(captionBand)
          .Children({
              Box("Caption").Size(kCaptionRoom).Text("", kCaptionStyle).As(caption),
          }),
      Box("Curtain").Stretch().Fill(kBlack).As(curtain),
      Box("Music").With<AudioSource>().As(music),
      Box("Sounds").With<AudioSource>().As(sounds),
  });
  scene->unscaledTime = true;
  scene->OnEvent(*this, [this](const SkeletonEvent& event) { Cue(event.name); });
}

void VideoPlayer::Prepare(std::string_view clip) {
  if (!scene) Build();
  Stop();
  scene->SetRig(clip);
  state = State::kPreparing;
}

void VideoPlayer::Play() { playWhenReady = state == State::kPreparing || state == State::kReady; }

void VideoPlayer::Stop() {
  playWhenReady = false;
  if (!scene) return;
  if (state != State::kPreparing) state = State::kReady;
  scene->ResetToRest();
  curtain->color = kBlack;
  ShowCaption("");
  music->Stop();
  sounds->Stop();
}

bool VideoPlayer::IsPlaying() const { return playWhenReady || state == State::kPlaying; }

void VideoPlayer::Update() {
  if (state == State::kIdle) return;
  music->mute = muteMusic;
  sounds->mute = muteSounds;
  const Vec2 screen = object.Size();
  // The whole width of the stage stays in view: a narrow screen shows what lies above and below it instead of cutting
  // off its sides, and a wide one crops its top and bottom.
  scene->object.SetScale(screen.x / kStageSize.x);

  if (state == State::kPreparing) {
    state = State::kReady;
    // Asked to play while it was preparing, it starts at once; asked now, in the next step.
    const bool wasAsked = playWhenReady;
    CallIfSet(onPrepared);
    if (!wasAsked) return;
  }
  if (std::exchange(playWhenReady, false)) {
    state = State::kPlaying;
    BeginShot(1);
    CallIfSet(onFirstFrame);
  } else if (state == State::kPlaying) {
    AdvanceShot();
  }
}

void VideoPlayer::BeginShot(int number) {
  shot = number;
  scene->ResetToRest();
  scene->Play(ShotName(shot));
  curtain->color.a = shot > 1 ? 1 : 0;
  ShowCaption("");
}

void VideoPlayer::AdvanceShot() {
  if (!scene->IsFinished()) {
    const float left = scene->Duration(ShotName(shot)) - scene->TrackTime();
    const float fromBlack = shot > 1 ? std::min(scene->TrackTime(), left) : left;
    curtain->color.a = Clamp01(1 - fromBlack / kDipSeconds);
  } else if (scene->HasAnimation(ShotName(shot + 1))) {
    BeginShot(shot + 1);
  } else {
    Stop();
    CallIfSet(onEnd);
  }
}

void VideoPlayer::Cue(std::string_view event) {
  const std::string_view kind = event.substr(0, event.find(':') + 1);
  const std::string_view argument = event.substr(kind.size());
  if (kind == "say:") {
    ShowCaption(argument);
  } else if (kind == "sound:") {
    sounds->PlayOneShot(argument);
  } else if (kind == "music:") {
    music->loop = true;
    music->SetClip(argument);
    music->Play();
  } else {
    ReportMiss("clip event", event);
  }
}

void VideoPlayer::ShowCaption(std::string_view text) {
  caption->SetText(text);
  captionBand->SetActive(!text.empty());
}

}  // namespace ww
