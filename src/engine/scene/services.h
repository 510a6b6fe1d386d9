#pragma once

#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/math.h"

// What game code asks of the running world.
namespace ww {

class Store;

constexpr int kStepsPerSecond = 60;
constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

/// Scaled length of this step, fixed when the step began.
float DeltaTime();
constexpr float UnscaledDeltaTime() { return kStepSeconds; }
/// Scaled seconds since the world began.
double Now();
double UnscaledNow();
int FrameCount();
/// Survives scene loads. Never negative; may exceed 1.
float TimeScale();
void SetTimeScale(float scale);

// The random source of the rules: the same seed and input give the same run.
/// Within [0, 1).
float RandomValue();
float RandomRange(float from, float to);
/// Within [from, upTo).
int RandomInt(int from, int upTo);

/// Takes effect at the end of the step; the last request wins. The old scene is destroyed before the new one is built.
void LoadScene(int index);
void LoadScene(std::string_view name);
int ActiveScene();
/// Owner of timed work that must outlast whoever starts it: it ends with the scene.
const Tracked& SceneOwner();
/// Ends the program after this step.
void Quit();

/// In pixels.
Vec2 ScreenSize();

/// Progress and settings.
Store& Saved();

/// Reads a file of the data folder, such as "GameData.plist". Throws `DataError` when it cannot.
std::string ReadDataFile(std::string_view name);
bool HasDataFile(std::string_view name);

/// Notes that something asked for by name does not exist. Logged once; play goes on, and a playtest fails.
void ReportMiss(std::string_view kind, std::string_view name);

}  // namespace ww
