/*
 * Lists what a cloud copy consists of: for each value its cloud group and key, its save key, the
 * value that stands in when the save lacks it, and its traits. The backup walks the list to write
 * a copy and the restore walks the same list to check and read one, so a change here alters both
 * directions. Each Add function queues rows in a TableBuilder and closes them into sections, whose
 * texts the restore reports on success. Some counts and durations come from the running game, so
 * the table is built anew for each use.
 */
#include "online/cloud_table.h"

#include <utility>

#include "core/hub/prefs.h"
#include "core/tables/resources_manager.h"
#include "field/burning/burning.h"
#include "field/creatures/creature_table.h"
#include "field/food/food_auto.h"
#include "field/season2_creatures/npc_levels.h"
#include "minigames/minigame_keys.h"
#include "online/online_keys.h"
#include "progression/progression_keys.h"
#include "shell/shell_keys.h"
#include "shop/dove_buy.h"
#include "shop/golden/gold_upgrades.h"
#include "shop/scenery/bgm_item.h"
#include "shop/scenery/picture_shop.h"
#include "shop/switch_shop.h"
#include "shop/upgrade_levels.h"

namespace featherfield {
namespace {

using enum CloudRow::Trait;

// How many members of each family a copy has, whatever the game offers today.
constexpr int kRepeatQuests = 7;
constexpr int kPictures = 15;
constexpr int kTracks = 2;
constexpr int kTreasures = 9;
constexpr int kTrophySlots = 8;

// Rows go to the group set last and wait until EndSection closes them. Rows that are never closed
// do not reach `sections`, so each Add function has to end with that call.
class TableBuilder {
 public:
  // The group stays in force after EndSection, which lets several sections in a row share one, as
  // those under kCloudData do.
  void Group(CloudGroup group) { group_ = group; }

  template <typename T>
  void Row(std::string key, const SaveKey<T>& local, unsigned traits = kOptional) {
    // The fallback does two jobs. It is the value carried when the save has none, and its type is
    // the one that stored and restored values must match.
    rows_.push_back({group_, std::move(key), std::string(local.name), T(local.fallback), traits});
  }
  // A row that has its save key's name.
  template <typename T>
  void Row(const SaveKey<T>& local, unsigned traits = kOptional) {
    Row(std::string(local.name), local, traits);
  }

  void EndSection(std::string_view line = {}, std::string_view logged = {}) {
    // The exchange leaves the queue empty, so the next section starts without these rows.
    sections.push_back({std::exchange(rows_, {}), line, logged});
  }

  std::vector<CloudSection> sections;

 private:
  CloudGroup group_;
  std::vector<CloudRow> rows_;
};

// For a key that the copy carries as something other than its default when the save lacks it.
template <typename T>
SaveKey<T> Absent(SaveKey<T> key, SaveFallback<T> carried) {
  // The key was passed by value, so the new fallback holds for this row alone and the game's own
  // reads keep theirs.
  key.fallback = carried;
  return key;
}

std::string Numbered(const char* prefix, int number) { return prefix + std::to_string(number); }

void AddGeneral(TableBuilder& table) {
  table.Group({"TUTORIAL"});
  // A required row that is missing makes the restore refuse the whole copy, so marking a new row
  // this way shuts out copies made before it.
  table.Row(kTutorialStep, kRequired);
  table.EndSection("/TUTORIAL 튜토리얼 데이터 확인 성공", "Restored the tutorial.");

  table.Group(kCloudData);
  table.Row(kCustomTitle);
  table.Row(kWhackCoolDown);
  table.Row(kWhackBest);
  table.Row(kDigCoolDown);
  // A held row survives the wipe of a restore: this device's value is written first, and the
  // copy's value, if there is one, goes over it.
  table.Row(kTotalPlaySeconds, kHeld);
  table.EndSection("/DATA 플레이타임 데이터 확인 성공", "Restored the play time.");

  // As a balance this takes in rewards still on their way, and it travels as a string of decimal
  // digits. The backup reads such rows as 64-bit integers, so kDigits needs a key of that type.
  table.Row(kFeathers, kRequired | kBalance | kDigits);
  table.Row(kDiamonds, kRequired | kBalance);
  table.Row(kSilverFeathers, kBalance | kDigits);
  table.Row("GOLD_COIN", kGoldenFeathers, kBalance);
  table.EndSection("/DATA 재화 데이터 확인 성공", "Restored the currencies.");

  table.Row("GPGS_GOLD", kGoldenFeathersEarned);
  table.Row("GPGS_PLAY_TIME", kPlayMinutes);
  // A save that lacks this count puts 1 into the copy instead of the key's own fallback.
  table.Row("GPGS_PLUS", Absent(kMergesMade, 1));
  table.Row("GPGS_DOVE_COUNT", kHighestDove);
  table.Row("GPGS_BUY", kFeatherPurchases);
  table.Row("GPGS_DIA_BUY", kDiamondPurchases);
  table.EndSection("/DATA 리더 보드 데이터 확인 성공", "Restored the leaderboard scores.");

  table.Row(kReviewed, kRequired);
  table.Row(kSocialPageVisited, kRequired);
  table.Row("GLIMMOR2_REWARD", kPromotionRewardTaken, kRequired);
  table.Row("GLIMMOR2_COUNT", kPromotionsShown, kRequired);
  table.Row("REVIEW_COUNT", kReviewPromptsShown, kRequired);
  table.Row("GOOD_COUNT", kSocialPromptsShown, kRequired);
  table.Row("EVENT_FREE_DIA", Absent(kTutorialGiftDue, false), kRequired);
  table.EndSection("/DATA 리뷰 데이터 확인 성공", "Restored the review.");

  for (int gift = 0; gift < SETTING_GIFT_COUNT; ++gift) {
    table.Row(Numbered("GIFT_", gift), kGiftClaimed(gift));
  }
  table.EndSection("/DATA 선물함 데이터 확인 성공", "Restored the gift box.");

  table.Row("IS_BGM", kMusicOn, kRequired);
  table.Row("IS_SFX", kEffectsOn, kRequired);
  table.EndSection("/DATA 사운드 옵션 데이터 확인 성공", "Restored the sound options.");
}

void AddAdverts(TableBuilder& table, const Modifiers& modifiers) {
  table.Group(kCloudData);
  table.Row("FREE_DIA", kFreeDiamondsTaken);
  table.Row("FREE_DIA_COOLTIME", kFreeDiamondsSeconds);
  // The third value is the length of the reward or cool-down. A timer missing from the save is
  // carried at its full length, which is also how the shop reads a missing one.
  for (const auto& [reward, seconds] :
       {std::pair{AdvertReward::kDoubleFeathers, modifiers.adsDouble},
        std::pair{AdvertReward::kDiamonds, kAdvertSeconds.fallback},
        std::pair{AdvertReward::kDoubleSilverFeathers, modifiers.SliverCoin_adsDouble}}) {
    const int kind = static_cast<int>(reward);
    table.Row(Numbered("ADS_", kind), kAdvertRunning(kind));
    table.Row(Numbered("ADS_TIME_COUNT_", kind), Absent(kAdvertSeconds(kind), seconds));
  }
  table.EndSection("/DATA 광고 시청 여부 데이터 확인 성공", "Restored the advert rewards.");
}

void AddRepeatQuest(TableBuilder& table) {
  table.Group(kCloudRepeatQuest);
  table.Row(kRepeatQuestPosition, kHeld);
  table.Row(kRepeatQuestLevel, kHeld);
  // The name may be null in a sound copy, when the special reward waits. The restore then writes
  // an empty name, which replaces the one held from this device.
  table.Row(kRepeatQuestName, kHeld);
  table.Row(kRepeatQuestProgress, kHeld);
  table.Row(kRepeatQuestType, kHeld);
  table.Row(kSpecialRewardClaimed, kHeld);
  for (int task = 0; task < kRepeatQuests; ++task) table.Row(kRepeatQuestClaimed(task), kHeld);
  table.EndSection("/REPEATQUEST 반복 퀘스트 데이터 확인 성공", "Restored the repeating quests.");
}

// The doves are numbered from 1 to lastDove inclusive, while some of their save keys start at 0.
void AddDoves(TableBuilder& table, int lastDove) {
  table.Group({"DOVE"});
  table.Row("DIA_RETURN", Absent(kDoveRefundDue, false));
  for (int dove = 1; dove <= lastDove; ++dove) {
    // The purchase counts are numbered one above their save keys.
    table.Row(Numbered("DOVE_BUY_COUNT_", dove), kDovesBoughtWithFeathers(dove - 1));
    table.Row(Numbered("DOVE_DIA_BUY_COUNT_", dove), kDovesBoughtWithDiamonds(dove - 1));
    // Here the numbers agree: BOOL_DOVE_1 belongs to kDoveFound(1), whereas DOVE_BUY_COUNT_1
    // belongs to key 0.
    table.Row(Numbered("BOOL_DOVE_", dove), kDoveFound(dove));
  }
  table.EndSection("/DOVE 비둘기 데이터 확인 성공", "Restored the doves.");

  // The dove map lies in this group too, but it is not a row: the backup and the restore handle it
  // by themselves.
  table.Group(kCloudField);
  table.Row("HAVE_DOVE_CNT", kDovesOnBothFields, kRequired);
  table.EndSection("/HAVE_DOVE 비둘기 데이터 확인 성공", "Restored the doves on the fields.");

  table.Group({"MUTANT_DOVE"});
  table.Row("IS_TUTO_MUTANT", kFirstMutantPending, kRequired);
  table.Row("GPGS_MUTANT", kMutantsFound, kRequired);
  for (int dove = 1; dove <= lastDove; ++dove) {
    // For a save without these keys dove 1 is carried as true and the others as false, here and in
    // the next row.
    table.Row(Numbered("MUTANT_OPEN_", dove), Absent(kMutantFound(dove), dove == 1));
    table.Row(Numbered("MUTANT_DOVE_", dove), Absent(kMutantLook(dove), dove == 1));
    // These two rows take the name of their save key, so their numbers start at 0 in the cloud as
    // well.
    table.Row(kBookRewardClaimed(dove - 1));
    table.Row(kMutantRewardClaimed(dove - 1));
  }
  table.EndSection("/MUTANT_DOVE 변종 비둘기 데이터 확인 성공", "Restored the mutant doves.");
}

void AddFood(TableBuilder& table) {
  // The ITEM group carries these three values again under the same save keys. A restore writes in
  // table order, so where the two differ the ITEM value stays. With no level saved, this group
  // carries 0 and ITEM the key's own fallback.
  table.Group({"FOOD"});
  table.Row("FOOD_COUNT", kFoodStock, kRequired);
  table.Row("FOOD_UPGRADE", Absent(kFoodLevel, 0), kRequired);
  table.Row("FOOD_CHANGE_COUNT", kFoodLook, kRequired);
  table.EndSection("/FOOD 먹이 데이터 확인 성공", "Restored the food.");
}

void AddScenery(TableBuilder& table, ScriptBridge& bus, int backgrounds) {
  table.Group({"BG"});
  table.Row(kPicturesRefunded);
  for (int picture = 0; picture < kPictures; ++picture) {
    // Picture 0 counts as bought when the save says nothing; the others do not.
    table.Row(Numbered("IS_BG_BUY_", picture), Absent(kPictureBought(picture), picture == 0));
  }
  for (int index = 0; index < backgrounds; ++index) {
    // There must be data for each index below the count, since the result is dereferenced
    // unchecked.
    const BackgroundData* background =
        bus.Basic_GetEvent<RESOURCES___BACKROUND__GET_DATA_FROM_NUMBER>(index);
    // The key is made from the sprite, not the index. The first background is left out of new
    // copies, yet a restore still reads its row from a copy that has one.
    table.Row(kBackgroundOwned(background->Basic_sprite), index == 0 ? kNeverWritten : kOptional);
  }
  table.Row("SELECT_BG", kSeason1Background, kRequired);
  table.Row(kSeason2Background);
  table.EndSection("/BG 배경 데이터 확인 성공", "Restored the backgrounds.");

  table.Group({"BGM"});
  table.Row("SELECT_BGM", kMusicTrack, kRequired);
  for (int track = 0; track < kTracks; ++track) {
    table.Row(Numbered("IS_BGM_BUY_", track), Absent(kTrackOwned(track), track == 0), kRequired);
  }
  // With no status line the player is shown nothing for the music; it is only logged.
  table.EndSection({}, "Restored the music.");
}

void AddItems(TableBuilder& table) {
  table.Group({"ITEM"});
  table.Row("FIRST_REWARD", Absent(kFirstFoodDue, false), kRequired);
  table.Row("DOVE_MAX_COUNT", kCapacity, kRequired);
  table.Row("DOVE_MAX_COUNT_PRICE", kCapacityLevel, kRequired);
  table.Row("EAT_SPEED", kPeckSeconds, kRequired);
  table.Row("EAT_SPEED_PRICE", kPeckLevel, kRequired);
  table.Row("FOOD_COUNT", kFoodStock, kRequired);
  table.Row("FOOD_MAX_COUNT", kFoodCap, kRequired);
  table.Row("FOOD_MAX_COUNT_PRICE", kFoodCapLevel, kRequired);
  table.Row("FOOD_TIME", kFoodSeconds, kRequired);
  table.Row("FOOD_TIME_PRICE", kFoodTimeLevel, kRequired);
  table.Row("FOOD_UPGRADE", kFoodLevel, kRequired);
  table.Row("FOOD_UPGRADE_PRICE", kFoodUpgradeLevel, kRequired);
  table.Row("FOOD_CHANGE_COUNT", kFoodLook, kRequired);
  table.Row("IS_FIRE_DOVE", kFireJumpOn, kRequired);
  table.Row("IS_FIRE_DOVE_PERCENT", kFireJumpPercent, kRequired);
  table.Row("IS_FIRE_DOVE_PRICE", kHamsterLevel, kRequired);
  table.Row("CUPID_PRICE", kCupidLevel, kRequired);
  table.Row("BEAVER_PRICE", kBeaverLevel, kRequired);
  table.Row("MIMIC_PRICE", kMimicLevel, kRequired);
  table.Row("MOVE_ON_OFF", kWanderingOn, kRequired);
  table.Row("MOVE_ON_OFF_BUY", kWanderSwitchOwned, kRequired);
  table.Row("PLUS_ON_OFF", kMergingOn, kRequired);
  table.Row("PLUS_ON_OFF_BUY", kMergeSwitchOwned, kRequired);
  table.Row("FOOD_AUTO_ON_OFF", kFeederOn, kRequired);
  table.Row("FOOD_AUTO_PRICE", kFeederLevel, kRequired);
  table.Row("FOOD_UPGRADE2_COUNT", kLowestHatch, kRequired);
  table.Row("FOOD_UPGRADE2_ON_OFF", kLowestHatchOn, kRequired);
  table.Row("MINI_GAME0", kMergeGameCoolingDown, kRequired);
  table.Row("MINI_GAME_TIME_COUNT", kMergeGameCoolDown, kRequired);
  table.Row("FACTORY_MAX", kChallengeStage, kRequired);
  // From here to the treasures the rows are optional. A copy without them is accepted, and as they
  // are not held, the wipe leaves their keys absent.
  table.Row(kMergeGameBest);
  table.Row(kMergeGamesPlayed);
  table.Row(kBurningSeconds);
  table.Row(kBurningPurchases);
  for (int treasure = 0; treasure < kTreasures; ++treasure) {
    table.Row(Numbered("TREASURE_", treasure), kTreasureOwned(treasure), kRequired);
  }
  table.EndSection("/ITEM 아이템 데이터 확인 성공", "Restored the items.");

  // Still the ITEM group, closed separately so that these upgrades get a line of their own in the
  // status.
  table.Row(kIncomeBonusPercent);
  table.Row(kExchangeYieldLevel);
  table.Row(kDiamondDoublingPercent);
  table.Row(kDoveDiscountLevel);
  table.Row(kChestWaitLevel);
  table.Row(kHamsterChanceLevel);
  table.EndSection("/ITEM 황금 깃털 아이템 데이터 확인 성공", "Restored the golden feather items.");
}

void AddTrophies(TableBuilder& table) {
  table.Group({"TROPHY"});
  table.Row("TRO_FOOD_COUNT", kTrophyFoodCount, kRequired);
  table.Row("TRO_FOOD_MAX_COUNT", kTrophyFoodTier, kRequired);
  table.Row("TRO_MONEY_MAX_COUNT", kTrophyMoneyTier, kRequired);
  table.Row("TRO_MIX_COUNT", kTrophyMixCount, kRequired);
  table.Row("TRO_MIX_MAX_COUNT", kTrophyMixTier, kRequired);
  table.Row("TRO_DANCE_COUNT", kTrophyDanceCount, kRequired);
  table.Row("TRO_DANCE_MAX_COUNT", kTrophyDanceTier, kRequired);
  table.Row("TRO_CUPID_COUNT", kTrophyCupidCount, kRequired);
  table.Row("TRO_CUPID_MAX_COUNT", kTrophyCupidTier, kRequired);
  table.Row("TRO_MIMIC_COUNT", kTrophyMimicCount, kRequired);
  table.Row("TRO_MIMIC_MAX_COUNT", kTrophyMimicTier, kRequired);
  table.Row("TRO_EGG_COUNT", kTrophyEggCount, kRequired);
  table.Row("TRO_EGG_MAX_COUNT", kTrophyEggTier, kRequired);
  table.Row("TRO_NEW_DOVE", kTrophyNewDoves, kRequired);
  // The slots run from 0 to 7, and a copy that lacks even one is refused.
  for (int slot = 0; slot < kTrophySlots; ++slot) {
    table.Row(Numbered("TROBTN_", slot), kTrophyClaimable(slot), kRequired);
  }
  table.EndSection("/TROPHY 업적 아이템 데이터 확인 성공", "Restored the trophies.");
}

// A copy from before the second season has none of these groups.
void AddSeason2(TableBuilder& table) {
  // `false` makes the group itself optional, and its absence outweighs kRequired on its rows.
  // Without SEASON2_NPC the three levels are skipped; with the group there but one level missing,
  // the copy is malformed.
  table.Group({"ATTENDANCE", false});
  table.Row(kAttendanceDue);
  table.Row(kAttendanceCount);

  table.Group({"SEASON2", false});
  table.Row(kSeason2Open);

  table.Group({"SEASON2_NPC", false});
  for (const NpcKind* kind : {&kLarva, &kOwl, &kVulture}) table.Row(kind->levelKey, kRequired);

  table.Group({"SEASON2_ITEM", false});
  for (const std::string_view item : kSeason2ItemNames)
    table.Row(kSeason2ItemLevel(item), kRequired);

  table.Group({"SEASON1_GUIDE_QUEST", false});
  table.Row(kGuideQuestsDone, kRequired);
  table.Row(kGuideQuestValue, kRequired);
  // One section closes all five groups, and with neither text given the restore reports nothing
  // about them.
  table.EndSection();
}

}  // namespace

// Answers nothing when the bus has no reply for either count. The restore turns that into a
// failure, while the backup takes the value outright and so must make sure of a running field
// first.
std::optional<std::vector<CloudSection>> CloudTable(Runtime& runtime) {
  ScriptBridge& bus = runtime.Shared<ScriptBridge>();
  const auto season2Doves = bus.Basic_GetEvent<RESOURCES___DOVE__GET_SEASON2_DATA_COUNT>();
  const auto backgrounds = bus.Basic_GetEvent<RESOURCES___BACKROUND__GET_DATA_COUNT>();
  if (!season2Doves || !backgrounds) return std::nullopt;
  const Handle<Prefs>& hub = runtime.Instance<Prefs>();

  TableBuilder table;
  AddGeneral(table);
  // Outside the main scene there may be no hub, and the durations then come from default
  // modifiers.
  AddAdverts(table, hub ? Modifiers(*hub) : Modifiers());
  AddRepeatQuest(table);
  // Season 2 doves are numbered on from the first season's, so the last number is the sum of the
  // two counts.
  AddDoves(table, MAX_DOVE_COUNT + *season2Doves);
  AddFood(table);
  AddScenery(table, bus, *backgrounds);
  AddItems(table);
  AddTrophies(table);
  AddSeason2(table);
  return std::move(table.sections);
}

}  // namespace featherfield
