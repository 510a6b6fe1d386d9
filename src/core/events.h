/*
 * Gives the code one spelling for each event name, as string views over literals that last for the
 * whole run. Using the constant both where an event is raised and where it is awaited turns a
 * typing slip into a compile error, while design data, which writes the text itself, gets no such
 * check. The constants can therefore be renamed within the code alone, but the quoted text is
 * shared with that data. The texts mix several styles of case and underscores, so copy one from
 * here rather than deriving it from its constant.
 */
#pragma once

#include <string_view>

// The names that travel over the `Observer` bus. Design data raises some of them, so their spelling is fixed.
namespace ww::events {

// The course of a mission.
inline constexpr std::string_view kGameStart = "GAMESTART";
// Case counts when string views are compared: "Set_Difficulty" would be a different event from
// this one.
inline constexpr std::string_view kSetDifficulty = "SET_DIFFICULTY";
inline constexpr std::string_view kNewWave = "newWave";
// An event name, not to be mixed up with the store key "PlayerHearts", under which a value is
// kept.
inline constexpr std::string_view kAddPlayerHeart = "Add_Player_Heart";
inline constexpr std::string_view kComboEnd = "ComboEnd";
inline constexpr std::string_view kUnlockComplete = "UnlockComplete";
inline constexpr std::string_view kHeal = "Heal";
inline constexpr std::string_view kStartTimerInvestigateSignal = "start_timer_investigate_signal";

// Structures. Enemy queues may raise these too.
inline constexpr std::string_view kActivateTurret = "activateTurret";
// The text is "activeLaser", although the turret's event just above begins with "activate". Enemy
// queues have to use this exact form.
inline constexpr std::string_view kActiveLaser = "activeLaser";
// Pairs with "activeLaser" and likewise has no "ate" in the middle: "deactiveLaser".
inline constexpr std::string_view kDeactiveLaser = "deactiveLaser";
inline constexpr std::string_view kGeneratorDestroyed = "GeneratorDestroyed";

// Dialogues.
inline constexpr std::string_view kSpawnStartingDialogues = "SpawnStartingDialogues";
// The starting, middle and ending dialogues have separate names, so the moment is chosen by the
// name itself.
inline constexpr std::string_view kSpawnMidDialogues = "SpawnMidDialogues";
inline constexpr std::string_view kSpawnEndingDialogues = "SpawnEndingDialogues";

// Bosses.
inline constexpr std::string_view kInitBossHud = "InitBossHud";
inline constexpr std::string_view kChangeBossState = "ChangeBossState";
// `keys::kDashTutorial` has the same identifier and the same text, but names a stored value. Keep
// the `events::` or `keys::` qualifier, because importing both namespaces makes the bare name
// ambiguous.
inline constexpr std::string_view kDashTutorial = "DashTutorial";
// Contains the whole of "DashTutorial", so a substring test for that event would accept this one
// too.
inline constexpr std::string_view kEndControllerDashTutorial = "EndControllerDashTutorial";
inline constexpr std::string_view kStartBackgroundRain = "START_BACKGROUND_RAIN";
// Names one particular boss, as the next constant does. Code that cares about both deaths needs
// both names.
inline constexpr std::string_view kTurboDead = "TURBO_DEAD";
inline constexpr std::string_view kSparkyDead = "SPARKY_DEAD";
inline constexpr std::string_view kRiverFire = "RIVER_FIRE";
inline constexpr std::string_view kStuckPlayer = "stuck_player";

// The first flight.
inline constexpr std::string_view kTutorialComplete = "TutorialComplete";
inline constexpr std::string_view kGunCoolDown = "Gun_Cool_Down";
// Begins with the whole of "Gun_Cool_Down". Equality still tells them apart, since 13 characters
// never equal 20, but a prefix test would not.
inline constexpr std::string_view kGunCoolDownSecond = "Gun_Cool_Down_Second";
inline constexpr std::string_view kHealthRegenComplete = "Health_Regen_Complete";
inline constexpr std::string_view kStartRearShoot = "start_rear_shoot";
inline constexpr std::string_view kDestroyTowerOnSkipTutorial = "Destroy_Tower_On_Skip_Tutorial";
inline constexpr std::string_view kMoveSkipButtonDown = "Move_Skip_Button_Down";
inline constexpr std::string_view kMoveSkipButtonUp = "Move_Skip_Button_Up";
// The text has FTUE in capitals where the constant has Ftue. The next two names follow the same
// pattern.
inline constexpr std::string_view kSpawnMafiaKittyFtue = "Spawn_MafiaKitty_FTUE";
inline constexpr std::string_view kSpawnZadavaRezFtue = "Spawn_ZadavaRez_FTUE";
// Extends the name above by "_Dialogues", so the spawn and its dialogue can be raised separately.
inline constexpr std::string_view kSpawnZadavaRezFtueDialogues = "Spawn_ZadavaRez_FTUE_Dialogues";
inline constexpr std::string_view kDeathControlsInit = "DeathControlsInit";
inline constexpr std::string_view kKatStarFocus = "KatStarFocus";
inline constexpr std::string_view kWhiteScreen = "WhiteScreen";
// A different string from "MOUSE_POINTER_HIDE" in the menu group; neither can stand in for the
// other.
inline constexpr std::string_view kHideCursor = "hide_cursor";

// The heads-up display.
inline constexpr std::string_view kShowPlayerHud = "show_player_hud";
inline constexpr std::string_view kHidePlayerHud = "hide_player_hud";
// This pair capitalises its words while the player's pair above is all lower case, so a name built
// by joining "show_" to a subject would miss it.
inline constexpr std::string_view kShowSpecialAbilityHud = "Show_SpecialAbility_Hud";
inline constexpr std::string_view kHideSpecialAbilityHud = "Hide_SpecialAbility_Hud";

// The on-screen controls.
inline constexpr std::string_view kEnableMovement = "enable_movement";
// Movement, rotation, shooting and dash each have an enable and a disable name. The wanted state
// is picked by the name, so no flag has to travel with it.
inline constexpr std::string_view kDisableMovement = "disable_movement";
inline constexpr std::string_view kEnableRotation = "enable_rotation";
inline constexpr std::string_view kDisableRotation = "disable_rotation";
inline constexpr std::string_view kEnableShooting = "enable_shooting";
inline constexpr std::string_view kDisableShooting = "disable_shooting";
inline constexpr std::string_view kEnableDash = "enable_dash";
inline constexpr std::string_view kDisableDash = "disable_dash";
inline constexpr std::string_view kShowMovementDpad = "show_movement_dpad";
// Showing or hiding a control has its own names, apart from enabling or disabling it:
// "hide_movement_dpad" is not "disable_movement".
inline constexpr std::string_view kHideMovementDpad = "hide_movement_dpad";
inline constexpr std::string_view kShowRotationDpad = "show_rotation_dpad";
inline constexpr std::string_view kHideRotationDpad = "hide_rotation_dpad";
inline constexpr std::string_view kShowShootButton = "show_shoot_button";
inline constexpr std::string_view kHideShootButton = "hide_shoot_button";
// The plural form has no plain "show_dpads" beside it. The names that show a pad are the separate
// ones above and the joystick one below.
inline constexpr std::string_view kHideDpads = "hide_dpads";
inline constexpr std::string_view kShowDpadsWhenJoystickConnected = "show_dpads_when_joystick_connected";
inline constexpr std::string_view kActivateControllerControls = "Activate_Controller_Controls";
// "DeActivate" has a capital A in the text as well as in the constant, here and in the two names
// like it below.
inline constexpr std::string_view kDeActivateControllerControls = "DeActivate_Controller_Controls";
inline constexpr std::string_view kActivateMobileAssistControls = "Activate_Mobile_Assist_Controls";
inline constexpr std::string_view kDeActivateMobileAssistControls = "DeActivate_Mobile_Assist_Controls";
inline constexpr std::string_view kActivateMobileTouchControls = "Activate_Mobile_Touch_Controls";
inline constexpr std::string_view kDeActivateMobileTouchControls = "DeActivate_Mobile_Touch_Controls";

// Menus.
inline constexpr std::string_view kBackFromOptions = "backFromOptions";
inline constexpr std::string_view kMousePointerShow = "MOUSE_POINTER_SHOW";
// The menu pair is in capitals with the verb last, unlike "hide_cursor" above.
inline constexpr std::string_view kMousePointerHide = "MOUSE_POINTER_HIDE";
inline constexpr std::string_view kShowSettingsAccessibilityMenu = "SHOW_SETTINGS_ACCESSIBILITY_MENU";

// The headquarters and the world map.
inline constexpr std::string_view kOnEnableHq = "ON_ENABLE_HQ";
// Pairs with "ON_ENABLE_HQ"; the two differ only in the middle word.
inline constexpr std::string_view kOnDisableHq = "ON_DISABLE_HQ";
inline constexpr std::string_view kBackToMap = "BACK_TO_MAP";
inline constexpr std::string_view kFocusMission = "FOCUS_MISSION";
inline constexpr std::string_view kShowMissionInfo = "SHOW_MISSION_INFO";
inline constexpr std::string_view kShowCurrentMissionKit = "SHOW_CURRENT_MISSION_KIT";
inline constexpr std::string_view kHideCurrentMissionKit = "HIDE_CURRENT_MISSION_KIT";
inline constexpr std::string_view kExitNewIsland = "Exit_New_Island";
inline constexpr std::string_view kEnableMapMenuOnController = "Enable_Map_Menu_On_Controller";
// Here "hq" is in lower case, while the texts for the back button below keep "HQ" in capitals.
inline constexpr std::string_view kActivateControllerSupportHq = "activate_controller_support_hq";
inline constexpr std::string_view kEnteredMissionselect = "entered_missionselect";
// "Left" is the past of "leave" and answers "entered" above; it is not a direction.
inline constexpr std::string_view kLeftMissionselect = "left_missionselect";
inline constexpr std::string_view kCallFocusButton = "call_focus_button";
inline constexpr std::string_view kOnFocusButton = "on_focus_button";
// Ends with the whole of "on_focus_button", so the two must be told apart by the full text and not
// by the ending.
inline constexpr std::string_view kNotOnFocusButton = "not_on_focus_button";
inline constexpr std::string_view kShowBackToHqButton = "show_back_to_HQ_button";
// The capitals of "HQ" sit inside an otherwise lower-case name, and its "show" partner has them
// too.
inline constexpr std::string_view kHideBackToHqButton = "hide_back_to_HQ_button";
inline constexpr std::string_view kShowTakeOffButton = "show_take_off_button";
inline constexpr std::string_view kHideTakeOffButton = "hide_take_off_button";

}  // namespace ww::events
