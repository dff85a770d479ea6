/*
 * Checks what a SaveStore reads and when it writes, against a file kept in memory. Setting a value
 * changes only the store; EndFrame() commits once a save was asked for, and Commit() does so
 * directly. The file notes the size of each attempt, and its contents show what got through.
 */
#include "platform/services/save_store.h"

#include <gmock/gmock.h>

namespace featherfield {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

constexpr SaveKey<int> kFood{"FOOD", 5};
constexpr SaveKey<std::string> kName{"NAME", "Dove"};
// A number goes between the two parts: kPlace(7) is "DOVE7POS".
constexpr SaveKeyFamily<Vec2> kPlace{"DOVE", {}, "POS"};
constexpr double kFrame = 1.0 / 60;
const SaveFailure kFull{SaveFailure::Cause::kNoSpace, "disk full"};

struct RecordingFile : SaveFile {
  StringMap<SaveValue> ReadAll() override { return values; }
  SaveRecovery Recovery() const override { return SaveRecovery::kNone; }
  std::optional<SaveFailure> Commit(const SaveChanges& pending) override {
    // Noted before the failure below, so that failed attempts count too.
    commitSizes.push_back(pending.changes.size());
    if (full) return kFull;
    if (pending.wipeFirst) values.clear();
    for (const auto& [key, value] : pending.changes) {
      // emplace() doesn't overwrite, so the old value goes first. A change without a value is a
      // removal and ends here.
      values.erase(std::string(key));
      if (value) values.emplace(key, *value);
    }
    return std::nullopt;
  }

  StringMap<SaveValue> values;
  std::vector<std::size_t> commitSizes;
  bool full = false;
};

TEST(SaveStore, AnAbsentOrMistypedValueReadsAsItsDefault) {
  RecordingFile file;
  file.values = {{"FOOD", std::int64_t{9}}, {"DOVE7POS", Vec2{1, 2}}};
  const SaveStore store(file);
  // A 64-bit 9 is stored, but the key asks for an int, so the default is used.
  EXPECT_EQ(store.Get(kFood), 5);
  EXPECT_EQ(store.Get(kFood, 8), 8);
  EXPECT_EQ(store.Get(kName), "Dove");
  EXPECT_EQ(store.Get(kPlace(7)), (Vec2{1, 2}));
}

TEST(SaveStore, AllThatChangedIsOneCommitAtTheEndOfAFrameThatAskedForIt) {
  RecordingFile file;
  SaveStore store(file);
  store.Set(kName, "Pip");
  // Nobody has asked for a save, so the name waits and goes along with the next commit.
  store.EndFrame(kFrame);
  store.SetAndSave(kFood, 1);
  store.SetAndSave(kFood, 2);
  store.Set(kPlace(1), {3, 4});
  EXPECT_THAT(file.commitSizes, ElementsAre());

  store.EndFrame(kFrame);
  EXPECT_THAT(file.values, UnorderedElementsAre(Pair("NAME", SaveValue("Pip")), Pair("FOOD", 2),
                                                Pair("DOVE1POS", Vec2{3, 4})));

  store.SetAndSave(kFood, 2);  // No change, so no commit.
  store.EndFrame(kFrame);
  store.Remove("NAME");
  EXPECT_TRUE(store.Commit());
  // Name, food and place first, then the removal alone.
  EXPECT_THAT(file.commitSizes, ElementsAre(3, 1));
  EXPECT_FALSE(file.values.contains("NAME"));
}

TEST(SaveStore, AFailedCommitKeepsItsChangesAndItsWipeAndIsTriedAgainEachSecond) {
  RecordingFile file;
  file.values = {{"OLD", 1}, {"FOOD", 3}};
  file.full = true;
  SaveStore store(file);
  // Set before the wipe, so it must not reach the file.
  store.Set(kPlace(1), {3, 4});
  store.Wipe();
  for (int frame = 0; frame < 90; ++frame) {
    // The file still holds the same 3, but after a wipe it has to be written again.
    store.SetAndSave(kFood, 3);
    store.EndFrame(kFrame);
  }
  // 90 frames are 1.5 seconds: one try at the start and one a second later, although a save is
  // asked for in each frame.
  EXPECT_EQ(file.commitSizes.size(), 2);
  EXPECT_EQ(store.Failure(), kFull);
  EXPECT_EQ(store.Find("OLD"), nullptr);

  file.full = false;
  store.EndFrame(1);
  EXPECT_EQ(store.Failure(), std::nullopt);
  store.Set(kName, "Pip");
  store.Commit();
  // FOOD is still there, so the wipe was not repeated by the second commit.
  EXPECT_THAT(file.values, UnorderedElementsAre(Pair("FOOD", 3), Pair("NAME", SaveValue("Pip"))));
}

}  // namespace
}  // namespace featherfield
