#pragma once

// Saved games hold the numbers of the difficulty and of the equipment: add to those, never reorder them.
namespace ww {

/// Ordinary missions are training games; boss missions are arena games.
enum class GameType { Training, Arena, Dungeon, Survival };
enum class GamePlayMode { Easy, Medium, Hard };

enum class FrontGunType { MachineGun, MultiCanon, Laser, Plasma, Rocket };
enum class RearGunType { FlameThrower, ProtonCanon, RearBackFire };
enum class PlaneType { TheRedDevil, SuperSonic, BubbleWrap, Gravatron, ShadowBlitz };
enum class SidekickType { ZidEdaru, Rockem, Fixit, Strummel, Zapper, Katlando };

/// The screen on which the shop scene opens.
enum class MainScreenType { Shop, Sidekick };

/// For `LoadScene` and `ActiveScene`.
enum SceneIndex { kSplashScene, kTitleScene, kMapScene, kShopScene, kGameplayScene, kVideoScene, kSurvivalScene };

}  // namespace ww
