/*
 * Gives each message between features a type of its own, made of a number and a function
 * signature, so that the side that sends and the side that answers are held by the compiler to the
 * same arguments and result. The header holds no state and runs nothing; the bus behind the keys
 * comes from script_bridge.h. Two keys with the same number and the same signature would be one
 * and the same type, so a new key needs a number that no other key here uses.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/script_bridge.h"
#include "core/panel_name.h"
#include "core/season.h"
#include "platform/base/geometry.h"

// Every key of the event bus, by owner. A key's number is its place on the bus; the numbers need
// not follow one another.

namespace featherfield {

// The types from here on are only declared, since the signatures below use them in ways that need
// no definition. That keeps the headers of the features that own them out of every file that
// includes the keys. A file that looks inside one of these types has to include its definition
// itself.
class DogamButton;
// Signatures take a node by reference, so the caller must have one in hand, and answer one by
// pointer, which leaves room for null. Neither form hands over ownership by its type.
class Node;
// A scoped enum declared without a base has int beneath it, so it is complete enough here to be
// passed by value. The definition must keep int as its base, or the two declarations will clash.
enum class Background_CONDITION_TYPE;
// The lookups by number and by name answer a const pointer, while the purchase popup takes a
// reference. Code that passes a lookup's answer on to the popup must therefore rule out null
// before it dereferences the pointer.
struct BackgroundData;
// One key answers a pointer to a whole vector of these. Naming that pointer type does not
// instantiate the vector, so the declaration is enough here, but code that walks the vector needs
// the full struct.
struct BackgroundSynergyData;
// Shared by the larva, owl and vulture lookups, which each take a level and answer a const
// pointer, so callers can read the entry but not change it through the bus.
struct Basic_Data;

// The data tables (ResourcesManager).
using RESOURCES___DOVE__GET_SEASON2_DATA_COUNT = ScriptBridge_EVENT<2, int()>;
using RESOURCES___DOVE__GPGS_MUTANT = ScriptBridge_EVENT<3, void()>;
using RESOURCES___BACKROUND__GET_DATA_COUNT = ScriptBridge_EVENT<4, int()>;
using RESOURCES___BACKROUND__GET_DATA_FROM_NUMBER =
    ScriptBridge_EVENT<5, const BackgroundData*(int index)>;
using RESOURCES___BACKROUND__GET_DATA_FROM_NAME =
    ScriptBridge_EVENT<6, const BackgroundData*(std::string_view name)>;
using RESOURCES___BACKROUND__GET_DATAS_FROM_TYPE =
    ScriptBridge_EVENT<7, std::vector<int>(Background_CONDITION_TYPE)>;
using RESOURCES___BACKROUND_SYNERGY__GET_DATAS =
    ScriptBridge_EVENT<8, const std::vector<BackgroundSynergyData>*()>;
using RESOURCES___BACKROUND_SYNERGY__GET_DATA_FROM_BACKGROUND =
    ScriptBridge_EVENT<9, const BackgroundSynergyData*(std::string_view name)>;
using RESOURCES___BACKROUND__SEASON2_OPEN = ScriptBridge_EVENT<10, void()>;
using RESOURCES___TRANSLATE__COUNT =
    ScriptBridge_EVENT<11, std::string(std::int64_t count, bool lineBreak)>;

// Making doves (DoveManager). Points are in the world.
using DOVE_MANAGER___BASIC__DOVE_LOAD = ScriptBridge_EVENT<13, void()>;
using DOVE_MANAGER___BASIC__NEW_DOVE = ScriptBridge_EVENT<14, void(Node& food, int doveNumber)>;
using DOVE_MANAGER___BASIC__NEW_DOVE2 = ScriptBridge_EVENT<15, Node*(int doveNumber, Vec2)>;
using DOVE_MANAGER___BASIC__BUY_DOVE = ScriptBridge_EVENT<16, Node*(int doveNumber, Vec2)>;
using DOVE_MANAGER___BASIC__DOVE_MIX = ScriptBridge_EVENT<17, Node*(int doveNumber, Vec2)>;
using DOVE_MANAGER___BASIC__MINI_GAME_DOVE = ScriptBridge_EVENT<18, Node*(int doveIndex, Vec2)>;
using DOVE_MANAGER___PARADISE__NEW_DOVE = ScriptBridge_EVENT<19, Node*(int doveIndex, Vec2)>;
using DOVE_MANAGER___PARTICLE__INSTANTIATE = ScriptBridge_EVENT<20, void(Vec2)>;

// The fields (FieldManager), from its second frame on.
using FIELD_MANAGER___BASIC__GET_FIELD_POSITION = ScriptBridge_EVENT<21, Vec2(SEASON)>;
using FIELD_MANAGER___BASIC__GET_SEASON = ScriptBridge_EVENT<22, SEASON()>;
using FIELD_MANAGER___BASIC__ACTIVE_FIELD = ScriptBridge_EVENT<23, void(SEASON)>;
using FIELD_MANAGER___BASIC__BACKGROUND_CHANGE_SPRITE = ScriptBridge_EVENT<24, void()>;

// The collection book (DogamManager, MutantDove).
using DOGAM_MANAGER___NORMAL__GET_BUTTON = ScriptBridge_EVENT<25, DogamButton*(int index)>;
using DOGAM_MANAGER___MUTANT__GET_BUTTON = ScriptBridge_EVENT<26, DogamButton*(int index)>;
using DOGAM_MANAGER___SEASON2_NORMAL__GET_BUTTON =
    ScriptBridge_EVENT<27, DogamButton*(int season2Index)>;
using MUTANT_DOVE___BASIC__IS_INITIAL = ScriptBridge_EVENT<28, bool()>;
using MUTANT_DOVE___POP_UP__DOGAM_POP_UP = ScriptBridge_EVENT<29, void(int doveIndex)>;
using MUTANT_DOVE___DOGAM__TOP_MARK = ScriptBridge_EVENT<30, void()>;

// Panels and popups (Panels).
using PANELS___PANEL__ACTIVE_PANEL = ScriptBridge_EVENT<31, void(PANEL_NAME)>;
using PANELS___PANEL__DEACTIVE_PANEL = ScriptBridge_EVENT<32, void(PANEL_NAME)>;
using PANELS___PANEL__ALL_PANEL_ACTIVE_FALSE = ScriptBridge_EVENT<33, void()>;
using PANELS___CHANGE_SCENE_SETTING = ScriptBridge_EVENT<34, void(bool isRight)>;
using PANELS___ATTENDANCE_CHECK__VALUE_IS_ON = ScriptBridge_EVENT<35, bool()>;
using PANELS___ATTENDANCE_CHECK__ON = ScriptBridge_EVENT<36, void()>;
using PANELS___BACKGROUND_BUY__POP_UP_ON = ScriptBridge_EVENT<37, void(const BackgroundData&)>;
using PANELS___LOADING__GET_UI_ACTIVE = ScriptBridge_EVENT<38, bool()>;

// Merging (DoveMove).
using DOVE_MOVE___BASIC__DOVE_FUSION = ScriptBridge_EVENT<41, void(Node& first, Node& second)>;

// The golden-feather shop (GoldItem).
using GOLD_ITEM___GOLD_COUNT_CREATE = ScriptBridge_EVENT<42, void()>;
using GOLD_ITEM___SEASON2__DOVE_FAIL_START = ScriptBridge_EVENT<43, void()>;
using GOLD_ITEM___AWAKING__BUTTON_ACTIVE_CHECK = ScriptBridge_EVENT<44, void()>;
using GOLD_ITEM___LAST_DOVE_TO_GOLD = ScriptBridge_EVENT<45, void()>;
using GOLD_ITEM___LAST_DOVE_TO_GOLD__SELECT = ScriptBridge_EVENT<46, void(Node& dove)>;

// The season-2 tutorial (TutorialNew).
using TUTORIAL___SEASON2__VALUE_PHASE = ScriptBridge_EVENT<47, int(std::optional<int> newPhase)>;
using TUTORIAL___SEASON2__GET_IS_ON = ScriptBridge_EVENT<48, bool()>;
using TUTORIAL___SEASON2__SWITCH = ScriptBridge_EVENT<49, void()>;

// The season-2 creatures (NPC_Manager). No amount hides the reward.
using NPC_MANAGER___SEASON2_LARVA__GET_DATA = ScriptBridge_EVENT<50, const Basic_Data*(int level)>;
using NPC_MANAGER___SEASON2_OWL__GET_DATA = ScriptBridge_EVENT<51, const Basic_Data*(int level)>;
using NPC_MANAGER___SEASON2_OWL__REWARD_PRINT =
    ScriptBridge_EVENT<52, void(std::optional<std::int64_t> amount)>;
using NPC_MANAGER___SEASON2_VULTURE__GET_DATA =
    ScriptBridge_EVENT<53, const Basic_Data*(int level)>;
using NPC_MANAGER___SEASON2_VULTURE__REWARD_PRINT =
    ScriptBridge_EVENT<54, void(std::optional<int> amount)>;

// Advert rewards (AdsHelper).
using ADS_HELPER___BASIC__TEXT_CREATE = ScriptBridge_EVENT<55, void(int button)>;

// The season-2 mini games' bonuses (WhackAMole). Each adds, then answers the sum; adding 0 only
// asks.
using WHACK_A_MOLE___BASIC__VALUE_COOL_TIME_DIS_COUNT =
    ScriptBridge_EVENT<56, float(float seconds)>;
using WHACK_A_MOLE___GAME__VALUE_PLUS_DIA = ScriptBridge_EVENT<57, int(int diamonds)>;
using WHACK_A_MOLE___GAME__VALUE_PLUS_RESPAWN =
    ScriptBridge_EVENT<58, int(int doveKind, int weight)>;

// The shop's background list.
using ITEM___BACKGROUND__COVER_CHECK = ScriptBridge_EVENT<61, void()>;
using ITEM___BACKGROUND__SETTING = ScriptBridge_EVENT<62, void()>;

// The attendance check.
using PREFS___ATTENDANCE_CHECK__GET_SAVE_DATE_TIME = ScriptBridge_EVENT<63, std::string()>;
using PREFS___ATTENDANCE_CHECK__GET_REWARD = ScriptBridge_EVENT<64, int(int day)>;
using PREFS___ATTENDANCE_CHECK__GET_LEVEL = ScriptBridge_EVENT<65, int()>;
using PREFS___ATTENDANCE_CHECK__GET_EXP = ScriptBridge_EVENT<66, int()>;
using PREFS___ATTENDANCE_CHECK__CHECK = ScriptBridge_EVENT<67, void()>;

}  // namespace featherfield
