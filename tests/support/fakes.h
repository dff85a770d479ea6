/*
 * Replaces the renderer, fonts, resources, save file and cloud with versions in memory that give
 * fixed answers, some of which also record what they are asked. In the renderer, rectangles,
 * sliced pictures and sectors all pass through DrawPicture(), which files each under the drawn or
 * the prepared pictures. BeginFrame() empties both lists, so tests read them after one frame and
 * before the next.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/services/cloud_database.h"
#include "platform/services/fonts.h"
#include "platform/services/renderer.h"
#include "platform/services/resources.h"
#include "platform/services/save_file.h"

namespace featherfield {

// Draws nothing and remembers the latest frame. Every picture is 120 by 60.
class FakeRenderer final : public Renderer {
 public:
  // What the latest frame prepared, and whether the time for it runs out.
  std::vector<std::string> prepared;
  bool runsOutOfTime = false;

  struct Drawn {
    std::string picture;  // Empty for a plain rectangle.
    Quad quad;
    Color tint;
    // The clip in force when it was drawn.
    Rect clip;
    Rect part = kUnitRect;
  };
  struct Captured {
    Rect area;
    std::vector<std::string> pictures;
  };

  Vec2 window{1080, 1920};
  std::vector<Drawn> drawn;
  std::map<std::string, Captured> captures;

  std::vector<std::string> Pictures() const {
    std::vector<std::string> pictures;
    for (const Drawn& each : drawn) pictures.push_back(each.picture);
    return pictures;
  }

  Vec2 WindowSize() const override { return window; }
  Vec2 PictureSize(std::string_view) override { return {120, 60}; }
  // Captures outlive the frame; the two lists and the clip start anew.
  void BeginFrame(Color, float) override {
    drawn.clear();
    prepared.clear();
    clip_ = {{}, window};
  }
  void SetClip(const Rect& clip) override { clip_ = clip; }
  // A plain rectangle is recorded too, under an empty name.
  void FillRect(const Rect& rect, Color color) override { DrawSliced("", rect, 0, 1, color); }
  void DrawPicture(std::string_view picture, const Quad& quad, Color tint,
                   const Rect& part) override {
    // Between BeginPreparing() and EndPreparing() only the name is kept, and nothing counts as
    // drawn.
    if (preparing_) {
      prepared.emplace_back(picture);
      return;
    }
    drawn.push_back({std::string(picture), quad, tint, clip_, part});
  }
  void DrawSliced(std::string_view picture, const Rect& rect, float, float, Color tint) override {
    DrawPicture(picture, {rect.Center(), rect.Size()}, tint, kUnitRect);
  }
  // Drops its float and records the full rectangle.
  void DrawSector(std::string_view picture, const Rect& rect, float, Color tint) override {
    DrawSliced(picture, rect, 0, 1, tint);
  }
  // Text leaves no record, so the lists of drawn pictures never hold any.
  void DrawGlyph(const Glyph&, Vec2, Color) override {}
  void Capture(std::string_view picture, const Rect& area) override {
    // Takes what the frame has drawn up to now; a later capture of the same name replaces it.
    captures[std::string(picture)] = {area, Pictures()};
  }
  void BeginPreparing(double) override { preparing_ = true; }
  bool EndPreparing() override {
    preparing_ = false;
    return !runsOutOfTime;
  }

 private:
  Rect clip_;
  bool preparing_ = false;
};

// Remembers the languages whose faces were asked for.
class FakeFonts final : public Fonts {
 public:
  std::set<Language> languages;

  // The same advance for each character in any language makes widths predictable.
  std::optional<float> Advance(char32_t, Language language) override {
    languages.insert(language);
    return 0.5f;
  }
};

// Every file exists and is empty.
class FakeResources final : public Resources {
 public:
  bool Exists(std::string_view) const override { return true; }
  std::string ReadText(std::string_view) const override { return ""; }
  StringMap<std::string> ReadTerms(std::string_view) const override { return {}; }
};

// Starts empty and remembers which keys each commit held.
class FakeSaveFile final : public SaveFile {
 public:
  std::vector<std::vector<std::string>> commits;

  // Commits are not read back: reading again still finds nothing.
  StringMap<SaveValue> ReadAll() override { return {}; }
  std::optional<SaveFailure> Commit(const SaveChanges& changes) override {
    // An empty commit still adds an entry. The values are not kept, and nullopt reports success.
    std::vector<std::string>& keys = commits.emplace_back();
    for (const SaveChanges::Change& change : changes.changes) keys.emplace_back(change.key);
    return std::nullopt;
  }
  SaveRecovery Recovery() const override { return SaveRecovery::kNone; }
};

// Never answers.
class NoCloudDatabase final : public CloudDatabase {
 public:
  Future<CloudAnswer> CheckDependencies() override { return {}; }
  Future<CloudAnswer> Read(std::string_view) override { return {}; }
  Future<CloudAnswer> Update(std::string_view, CloudChanges) override { return {}; }
  // The same key each time, so two pushes cannot be told apart by it.
  std::string PushKey() override { return "key"; }
};

}  // namespace featherfield
