/*
 * Plays the HUD's two announcements, the wave banner and the gained heart. The banner's sequences
 * and countdown all run under `tweenId`, so a new wave stops what is left of the last one. The
 * heart's three sequences run side by side under `heartAnimId` and meet only through their waits,
 * so a change to one duration has to be carried over to the others.
 */
#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "mission_ui/hud/player_hud.h"
#include "mission_ui/mission_rules.h"

namespace ww {
namespace {

constexpr int kWaveBonus = 100;
constexpr float kBonusSeconds = 1;
constexpr float kGrowSeconds = 0.5f;
constexpr float kBannerSeconds = 1.5f;
constexpr int kCountdownSeconds = 3;
constexpr Color kClearedGreen{0, 1, 0, 1};
constexpr float kWaveIconGap = 10;

// Measured from a box that hangs 20 below the top edge, so the heart stops 130 below it. The plus
// starts 80 to its right.
constexpr Vec2 kHeartStage{0, -110};
constexpr Vec2 kPlusStart{80, -110};

std::string WaveTitle() { return Format("WAVE - {}", globals.survivalModeWaveCounter); }

}  // namespace

void PlayerHud::OnWaveCleared() {
  PayWaveBonus();
  // The title reads the counter, so it is set before the counter goes up. After wave 3 the banner
  // says that 3 is cleared; the counter then becomes 4, which the later `ShowWaveTitle` announces
  // as incoming.
  ShowWaveTitle();
  waveStatusLabel->SetText("CLEARED!");
  waveStatusLabel->color = kClearedGreen;

  globals.wavesThisRun = ++globals.survivalModeWaveCounter;
  Log("New Wave{}", globals.wavesThisRun);
  RaiseRecord(keys::kTotalWavesSurvived, globals.wavesThisRun);
  PlaySound(AudioType::Menu, "waveCompleted");
  PlayWaveBanner();
}

// Paid at once, since the player may quit at any moment. Only the label counts up.
void PlayerHud::PayWaveBonus() {
  Save().coins += kWaveBonus;
  bonusNotShown = kWaveBonus;
  Interpolate(kWaveBonus, 0, kBonusSeconds, [this](float left) {
    // Rounded up, so the label never runs ahead: with 40.2 left, 41 coins are still held back, and
    // the full sum shows only when nothing is left.
    bonusNotShown = static_cast<int>(std::ceil(left));
    UpdateCoins();
  }).Play(*this);
}

void PlayerHud::ShowWaveTitle() {
  waveNumberLabel->SetText(WaveTitle());
  // The words are narrower than their label, which only keeps them from growing too wide.
  const Object& title = waveNumberLabel->object;
  const float words = std::min(waveNumberLabel->PreferredSize().x, title.Size().x);
  // Half the words, the gap and half the icon, leftwards from the title's centre. With a title at
  // 0, words 200 wide and an icon of 64, that is -100 - 10 - 32 = -142.
  waveIcon->SetLocalX(title.LocalPosition().x - words / 2 - kWaveIconGap - waveIcon->Size().x / 2);
}

void PlayerHud::PlayWaveBanner() {
  tweenId.Kill();
  for (Object* part : {waveIcon, &waveNumberLabel->object, &waveStatusLabel->object}) {
    Sequence(tweenId)
        .Then(ScaleTo(part, 1, kGrowSeconds))
        .Wait(kBannerSeconds)
        .Call([part] { part->SetScale(0); })
        .Wait(kBannerSeconds)
        .Loop(2);
  }
  // Timed to the loop above: the parts vanish after 0.5 + 1.5 = 2 seconds, the texts change while
  // nothing shows, and the sound comes at 3.5, as the parts grow again.
  Sequence(tweenId)
      .Wait(kGrowSeconds + kBannerSeconds)
      .Call([this] {
        Log("Wave{}", globals.survivalModeWaveCounter);
        ShowWaveTitle();
        waveStatusLabel->SetText("INCOMING");
        waveStatusLabel->color = kWhite;
      })
      .Wait(kBannerSeconds)
      .Call([] { PlaySound(AudioType::Menu, "upcomingWave"); });

  nextWaveTimerLabel->SetText("");
  // The label grows while empty, so the first number appears at full size. The extra second in the
  // wait lets the final 00 stay up as long as the others.
  Sequence(tweenId)
      .Then(ScaleTo(nextWaveTimerLabel, 1, 1))
      .Call([this] { UpdateNextWaveTimer(); })
      .Wait(kCountdownSeconds + 1)
      .Call([this] { nextWaveTimerLabel->object.SetScale(0); });
}

void PlayerHud::UpdateNextWaveTimer() {
  for (int elapsed = 0; elapsed <= kCountdownSeconds; ++elapsed) {
    // All four texts are scheduled at once, and each callback holds its own number: the one due
    // after 1 second shows 00:02.
    After(tweenId, static_cast<float>(elapsed), [this, left = kCountdownSeconds - elapsed] {
      nextWaveTimerLabel->SetText(Format("NEXT WAVE IN:\n00:{:02}", left));
    });
  }
}

// The heart drops in, a plus sign dives into it, and it swells and goes back up.
void PlayerHud::PlayHeartAddAnim() {
  // A killed animation can leave the parts halfway, so each starting position and scale is set
  // again.
  heartAnimId.Kill();
  addSymbol->SetLocalPosition(kPlusStart);
  addSymbol->SetActive(true);
  addSymbol->SetScale(0);
  heartIcon->SetScale(0);
  heartIcon->SetLocalPosition({});

  Sequence(heartAnimId)
      .Then(ScaleTo(heartIcon, 1, 0.5f).Ease(kInOutCubic))
      .With(MoveLocalTo(heartIcon, kHeartStage, 0.5f).Ease(kInOutBack))
      .Wait(0.2f)
      .Then(ScaleTo(addSymbol, 1, 0.2f).Ease(kInOutCubic))
      .Wait(0.1f)
      .Then(MoveLocalTo(addSymbol, kHeartStage, 0.25f).Ease(kInBack, 5))
      .Call([this] { addSymbol->SetActive(false); });
  // The plus lands at 0.5 + 0.2 + 0.2 + 0.1 + 0.25 = 1.25 seconds, so the heart begins to swell
  // just before. The count goes up at the peak of the swelling.
  Sequence(heartAnimId)
      .Wait(1.23f)
      .Then(ScaleTo(heartIcon, 1.4f, 0.1f).Ease(kInOutCubic))
      .Call([this] { UpdateHearts(); })
      .Then(ScaleTo(heartIcon, 1, 0.1f))
      .Wait(1)
      .Then(MoveLocalTo(heartIcon, {}, 0.5f).Ease(kInOutBack));
  Sequence(heartAnimId).Wait(2.4f).Then(ScaleTo(heartIcon, 0, 0.5f).Ease(kInOutCubic));
}

}  // namespace ww
