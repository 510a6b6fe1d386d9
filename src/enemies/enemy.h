#pragma once

#include <optional>
#include <string_view>

#include "core/data/attributes.h"
#include "engine/engine.h"
#include "stage/explosion_type.h"

namespace ww {

class HealthBar;
class PlayerController;

enum class PINGTYPE { ENEMY_ALERT, MISSION_AHEAD };

/// The parts that nearly every enemy's template has.
struct EnemyBody {
  std::string_view rig;
  /// Looped from the start, if given.
  std::string_view animation = {};
  std::string_view skin = {};
  float scale = 1;
  /// Where the health bar hangs from the root. An enemy without one takes no damage and draws no aim assist.
  std::optional<Vec2> healthBarAt = {};
  float healthBarScale = 1;
  /// Within the enemies' layer. Structures stand below 0, behind whatever flies.
  int sortingOrder = 0;
};

/// The stats of that boss record in the design data.
Attributes BossStats(int bossNumber);

/// How a shot is tested against a hit shape: the shape itself, or the upright box round it.
enum class HitTest { kExact, kBounds };

/// Whatever the player can shoot: planes, walkers, towers, mission targets, wrecks and bosses.
///
/// A kind is a template, a `SetUp` and usually a `Tick`. Its weapons are in attacks/enemy_fire.h, and ways to move in
/// steering.h. Give it a row in enemy_templates.cpp so that it can be spawned by name.
///
///     Mortar& Mortar::Create() {
///       Assembly assembly;
///       Mortar& mortar = NewObject("Mortar").Add<Mortar>();
///       mortar.BuildBody({.rig = "mortar", .animation = "idle", .healthBarAt = Vec2{0, 2}});
///       mortar.UseHitShape("box", HitTest::kBounds);
///       return mortar;
///     }
///
///     void Mortar::SetUp() {
///       SetStats({.health = 2400, .xp = 50, .bulletDamage = 55, .coinAwarded = 10});
///       OnAnimationEvent("shoot", [this] { Shoot(); });
///     }
class Enemy : public Component {
 public:
  static constexpr float ENEMY_RELOCATE_DISTANCE = 30;
  /// The factors on health and damage that nearly every kind takes from the difficulty.
  static constexpr float kEasyFactor = 0.275f;
  static constexpr float kHardFactor = 2;

  /// Joins the live list, hides the health bar and runs `SetUp`. Only the first call does anything.
  virtual void Init();
  void InitWithPosition(std::optional<Vec2> position);

  /// Whether a shot at that point hits: the hit shape if it has one, else a circle round the skeleton.
  virtual bool CheckCollision(Vec2 point);
  /// Always the circle, grown by `radius`.
  virtual bool CheckCollision(Vec2 point, float radius);
  /// A box outside which no shot hits, which spares the hit resolver most of its tests. The default is the whole world;
  /// kinds that come in crowds give `UsualHitBounds`.
  virtual Rect HitBounds() const;
  /// True when the health is below 0 afterwards, so also on every further hit: killers test and set `isDestroyed`.
  virtual bool TakeHit(float damage);
  /// Removes it at the end of the frame, also while it is inactive. Kinds play their death first and then call this.
  virtual void Destroy();
  /// Adjusts the stats that `SetEnemyLevel` has just read.
  virtual void SetEnemySpecialAttributes() {}

  /// Takes its stats from that kind's design data, then applies the difficulty. A negative level changes nothing.
  void SetEnemyLevel(int level, std::string_view enemyType);
  /// Scales health and damage from `baseStats`, so calls do not compound. Nothing on Medium, or without base stats.
  void SetEnemyDifficulty(float easy = kEasyFactor, float hard = kHardFactor);
  /// From now on it takes no room from the enemy queue.
  void isAFillerEnemy();
  /// The burst of one to three explosions that marks a kill.
  void GenerateExplosion() const;
  /// Moves to `distance` to the left or the right of the plane, at random.
  void EnterBesidePlayer(float distance, float y);
  /// Comes back to the plane's side if it was left far behind.
  void Relocate();
  /// Checks for that on a timer of the caller's choosing, until cancelled.
  void IRelocate(float initialWait, float interval);
  void CancelRelocate() { relocationTimer.Kill(); }
  /// Has no effect: markers look after themselves.
  void SetAllowPing(bool /*allowed*/, PINGTYPE /*type*/) {}

  /// While it is listed, shots and the aim assist find it. It leaves by itself when it is removed or its object goes.
  void JoinEnemyList();
  void LeaveEnemyList();
  float HealthFraction() const { return Fraction(stats.health, stats.maxHealth); }

  Attributes stats;
  /// Before the difficulty. Left empty by kinds that ignore it.
  Attributes baseStats;
  /// The drawing, a child of the root: the root moves, the skeleton turns and flips. May be null.
  Skeleton* enemySprite = nullptr;
  HealthBar* healthBar = nullptr;
  /// Set by `Init`.
  PlayerController* player = nullptr;

  float enemyCollisionRadius = 1;
  /// The world point for the aim assist, unless it is zero.
  Vec2 offset;
  ExplosionType explosionType = ExplosionTypeAir1;
  /// Sizes the explosions of a building, and the friendly tower's zap.
  float _jsonScale = 1;
  /// Seconds by which the default `Tick` hurries the animation on.
  float enemySchedulerSpeed = 0.041f;
  /// A scratch mark for chain attacks.
  int Tag = 0;

  bool initialized = false;
  /// Set by whoever handles the kill, so that it is paid once.
  bool isDestroyed = false;
  bool scheduleUpdate = false;
  bool takeDamage = true;
  /// A candidate for the aim point.
  bool isDestructable = true;
  /// The kill counts for objectives, totals and survival waves.
  bool _allowKillPoint = true;
  bool _isInteractable = true;
  /// Must be set before `Init` to take effect; may be cleared at any time.
  bool allowRelocate = false;
  bool allowFollow = false;
  bool allowDeathParticles = false;
  bool allowPushBack = false;
  bool allowStack = true;
  bool allowLessFrames = true;

  bool isBoss = false;
  bool isTripodBoss = false;
  bool isOktoBoss = false;
  bool isSentinelBoss = false;
  bool isTutorialTower = false;
  bool isLaserBase = false;
  bool isLittleSpider = false;

  /// Raised once, as `Destroy` removes it.
  Signal<> additionalOnDestroy;
  TweenId tweenId;
  TweenId schedulerId;

 protected:
  /// The kind's own start: stats, place, timers and listeners.
  virtual void SetUp() {}
  /// Each step from `Init` on, except while the game is paused. The default hurries the animation on while
  /// `scheduleUpdate` is set.
  virtual void Tick();
  /// An override must call this one.
  void OnDestroy() override;

  // For templates.
  void BuildBody(const EnemyBody& body);
  /// Makes a slot of the skeleton the hit shape.
  Collider& UseHitShape(std::string_view slot, HitTest test);
  /// Null brings the circle back.
  void UseHitShape(const Collider* shape, HitTest test);

  /// The box round what this class's own `CheckCollision` tests.
  Rect UsualHitBounds() const;

  // For `SetUp`.
  /// Sets the live and the base stats alike. `maxHealth` is the health, unless it is given.
  void SetStats(Attributes values);
  /// For the few kinds that have no numbers of their own.
  Attributes StockStats() const;
  void OnAnimationEvent(std::string_view name, Callback handler);
  /// A red arrow at the screen's edge that points at it for as long as it lives.
  void AddEdgeMarker();

  // The steps of `TakeHit`, for kinds that have their own.
  /// Shows the health bar until three seconds after the last call.
  void RevealHealthBar();
  /// Lowers the health, updates the bar and flashes the skeleton.
  void LoseHealth(float damage);
  /// Turns red and blends back.
  static void Flash(Tinted* target);
  /// Whether the health is below 0. For a boss that also ends boss mode and clears `scheduleUpdate`.
  bool ReportIfDead();

  /// Where a bone of the skeleton is in the world.
  Vec2 BonePosition(std::string_view bone) const;
  /// Explosions without rubble, `spread` apart.
  static void Explode(ExplosionType type, Vec2 at, float scale = 1, int count = 1, float spread = 0);

 private:
  void Update() final;
  void RemoveEnemy();

  const Collider* hitShape = nullptr;
  HitTest hitTest = HitTest::kExact;
  TweenId healthBarTimer;
  TweenId relocationTimer;
  bool _isFiller = false;
  bool removalPending = false;
};

}  // namespace ww
