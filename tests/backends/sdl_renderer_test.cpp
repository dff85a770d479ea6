/*
 * Draws small SVG pictures through the software-readable path of the real renderer and reads the
 * pixels back, mostly as rows of letters that can be compared with a string. The fixture writes
 * the pictures into a temporary folder and opens a black frame, so a test can draw at once and
 * begins a new frame only to start afresh. Pictures are placed by centre and size, but slices,
 * fills, sectors and clips by two corners, which matters when working out an expected row. Several
 * tests draw the same thing by a plain way and by a quicker one, such as preparing, partial
 * redrawing or cached slices, and require the same pixels.
 */
#include "backends/sdl/sdl_renderer.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "backends/sdl/sdl_fonts.h"
#include "backends/sdl/texture_cache.h"
#include "platform/widgets/text_layout.h"
#include "support/expectations.h"
#include "support/temp_folder.h"

namespace featherfield {
namespace {

constexpr Color kBlue{0, 0, 1, 1};

class SdlRendererTest : public testing::Test {
 protected:
  // All are 20 pixels square. "halves" is red on the left and blue on the right, "disc" reaches 8
  // of the 10 pixels from its centre to the edge, and "frame" has a red rim 4 pixels wide around
  // blue.
  SdlRendererTest() {
    AddPicture("halves", R"(<path d="M0 0h10v20H0z" fill="#f00"/>
                            <path d="M10 0h10v20H10z" fill="#00f"/>)");
    AddPicture("disc", R"(<circle cx="10" cy="10" r="8" fill="#fff"/>)");
    AddPicture("frame", R"(<path d="M0 0h20v20H0z" fill="#f00"/>
                           <path d="M4 4h12v12H4z" fill="#00f"/>)");
    renderer_.BeginFrame(kBlack, 1);
  }

  void AddPicture(const std::string& name, const std::string& shapes) {
    // No stroke colour is set, so the stroke width draws nothing. It stands before the real width,
    // so the size must not be taken from the first text that ends in "width".
    folder_.Write("art/" + name + ".svg",
                  R"(<svg stroke-width="3" width="20" height="20">)" + shapes + "</svg>");
  }

  // A letter for each pixel in a row: red, blue, white, "." for black and "?" for anything else.
  std::string RowAt(int y, int from, int to) {
    std::string row;
    for (int x = from; x < to; ++x) {
      const Color c = renderer_.PixelAt(x, y);
      const auto is = [&](Color other) {
        // The three channels share the tolerance, so a colour may be off by about 12 of 255 levels
        // in total, and a blended edge shows as "?".
        return std::abs(c.r - other.r) + std::abs(c.g - other.g) + std::abs(c.b - other.b) < 0.05f;
      };
      row += is(kRed) ? 'r' : is(kBlue) ? 'b' : is(kWhite) ? 'w' : is(kBlack) ? '.' : '?';
    }
    return row;
  }

  TempFolder folder_;
  SdlFonts fonts_;
  // Declared last because it is built from the folder and the fonts.
  SdlRenderer renderer_{folder_.Path(), fonts_, 100, 100};
};

TEST_F(SdlRendererTest, EachNarrowBandOfAPictureShowsItsOwnRows) {
  renderer_.DrawPicture("frame", {{10, 2}, {20, 4}}, kWhite, {{0, 0}, {1, 0.2f}});
  // This band covers rows 10 to 14 and shows the picture's rows 14 to 18. The blue ends at the
  // picture's row 16, so window row 11 still crosses it and row 12 is all rim.
  renderer_.DrawPicture("frame", {{10, 12}, {20, 4}}, kWhite, {{0, 0.7f}, {1, 0.9f}});
  EXPECT_EQ(RowAt(3, 0, 8), "rrrrrrrr");
  EXPECT_EQ(RowAt(11, 0, 8), "rrrrbbbb");
  EXPECT_EQ(RowAt(12, 0, 8), "rrrrrrrr");
}

TEST_F(SdlRendererTest, PreparingShowsNothingAndStopsWhenTheTimeIsUp) {
  // Sixty is ample time here. Until the matching end, draws only get their pictures ready, and
  // even a plain fill must leave no mark.
  renderer_.BeginPreparing(60);
  renderer_.DrawPicture("halves", {{10, 10}, {20, 20}}, kWhite, kUnitRect);
  renderer_.FillRect({{0, 0}, {20, 20}}, kWhite);
  EXPECT_TRUE(renderer_.EndPreparing());
  EXPECT_EQ(RowAt(10, 0, 20), "....................");
  renderer_.DrawPicture("halves", {{10, 10}, {20, 20}}, kWhite, kUnitRect);
  EXPECT_EQ(RowAt(10, 0, 20), "rrrrrrrrrrbbbbbbbbbb");

  // With no time at all, a picture not used before cannot be made ready, and the result says so.
  renderer_.BeginPreparing(0);
  renderer_.DrawPicture("disc", {{50, 50}, {20, 20}}, kWhite, kUnitRect);
  EXPECT_FALSE(renderer_.EndPreparing());
}

TEST_F(SdlRendererTest, ALargePictureIsPreparedOverSeveralPassesAndDrawsWhole) {
  // 300 pixels square, in two bands; the window shows rows 210 to 310 of it.
  const Quad quad{{50, -60}, {300, 300}};
  int passes = 0;
  do {
    // A budget too small for the whole picture, so each pass must keep what the earlier ones
    // finished or the loop would run to its limit.
    renderer_.BeginPreparing(0.0001);
    renderer_.DrawPicture("frame", quad, kWhite, kUnitRect);
    ++passes;
  } while (!renderer_.EndPreparing() && passes < 100);
  EXPECT_GT(passes, 1);
  EXPECT_EQ(RowAt(5, 0, 20), "....................");

  renderer_.DrawPicture("frame", quad, kWhite, kUnitRect);
  // Window row y shows row y + 210 of the picture, which is enlarged 15 times. The blue ends at 16
  // * 15 = 240, so at window row 30, and the picture ends at 300, so at row 90.
  for (const int y : {0, 7, 8, 29}) EXPECT_EQ(RowAt(y, 0, 20), std::string(20, 'b')) << y;
  for (const int y : {30, 89}) EXPECT_EQ(RowAt(y, 0, 20), std::string(20, 'r')) << y;
  EXPECT_EQ(RowAt(90, 0, 20), "....................");
}

TEST_F(SdlRendererTest, PicturesAreCrispWhenStretchedMirroredCutOrBetweenPixels) {
  struct Case {
    Quad quad;
    Rect part;
    std::string row;
  };
  // A centre of 5 and a width of 8 fill columns 1 to 8, and an offset of 0.3 must settle on the
  // same ones. A part of 0.75 keeps 10 red and 5 blue columns, which become 4 and 2 in a width of
  // 6. The picture 90000 wide has its colour change at column 9000, so the window sees red alone.
  // A width of zero draws nothing.
  const Case cases[] = {
      {{{5, 20}, {8, 30}}, kUnitRect, ".rrrrbbbb."},
      {{{5.3f, 20.4f}, {8, 3}}, kUnitRect, ".rrrrbbbb."},
      {{{5, 20}, {8, 8}, 0, true}, kUnitRect, ".bbbbrrrr."},
      {{{5, 20}, {8, 8}, 180}, kUnitRect, ".bbbbrrrr."},
      {{{4, 20}, {6, 8}}, {{0, 0}, {0.75f, 1}}, ".rrrrbb..."},
      {{{4, 20}, {6, 8}, 0, true}, {{0, 0}, {0.75f, 1}}, ".bbrrrr..."},
      {{{9000, 20}, {90000, 90000}}, kUnitRect, "rrrrrrrrrr"},
      {{{5, 20}, {0, 8}}, kUnitRect, ".........."},
  };
  for (const Case& c : cases) {
    renderer_.BeginFrame(kBlack, 1);
    renderer_.DrawPicture("halves", c.quad, kWhite, c.part);
    EXPECT_EQ(RowAt(20, 0, 10), c.row);
  }
}

TEST_F(SdlRendererTest, ATurnedPictureHasNoDarkFringe) {
  renderer_.BeginFrame(kWhite, 1);
  // White on white: if the turned edge were blended with the dark of transparent pixels, it would
  // show as something other than "w".
  renderer_.DrawPicture("disc", {{20, 20}, {30, 30}, 30}, kWhite, kUnitRect);
  for (int y = 0; y < 40; ++y) EXPECT_EQ(RowAt(y, 0, 40), std::string(40, 'w'));
}

TEST_F(SdlRendererTest, SlicesKeepTheirRimAndMeetWithoutSeamsUnderAnyClip) {
  // The rim of 6 at a scale of 0.5 takes 3 pixels, 2 red and 1 blue. The corners 1.2 and 13.3
  // settle on 1 and 13, so a row has 2 red, 8 blue and 2 red pixels between the black ones.
  renderer_.DrawSliced("frame", {{1.2f, 1.2f}, {13.3f, 99}}, 6, 0.5f, kWhite);
  EXPECT_EQ(RowAt(2, 0, 14), ".rrrrrrrrrrrr.");
  for (int y = 3; y < 97; ++y) EXPECT_EQ(RowAt(y, 0, 14), ".rrbbbbbbbbrr.");

  renderer_.BeginFrame(kBlack, 1);
  // A single row of the window, deep inside a slice that reaches far beyond it above and below.
  renderer_.SetClip({{0, 50}, {100, 51}});
  renderer_.DrawSliced("frame", {{1, -900}, {13, 900}}, 6, 0.5f, kWhite);
  // The second corner lies before the first, so this clip is empty and the white fill must not
  // show.
  renderer_.SetClip({{5, 5}, {0, 0}});
  renderer_.FillRect({{0, 0}, {100, 100}}, kWhite);
  EXPECT_EQ(RowAt(50, 0, 14), ".rrbbbbbbbbrr.");
  EXPECT_EQ(RowAt(51, 0, 14), "..............");
}

// The flat parts of a slice are filled rather than stretched, and must blend as the copy would.
TEST_F(SdlRendererTest, ASliceBlendsItsTintAndKeepsItsRowsUnderAClip) {
  AddPicture("rings", R"(<path d="M0 0h20v20H0z" fill="#f00"/>
                         <path d="M2 2h16v16H2z" fill="#0f0"/>
                         <path d="M4 4h12v12H4z" fill="#00f"/>)");
  renderer_.BeginFrame(kWhite, 1);
  // Hides rows and columns 0 and 1, where the red ring would be, so the expected list starts with
  // white.
  renderer_.SetClip({{2, 2}, {100, 100}});
  renderer_.DrawSliced("rings", {{0, 0}, {40, 60}}, 4, 1, kWhite.WithAlpha(0.5f));
  // Half of 255 rounds to 128, which SDL blends as 128 + 127 * 255 / 255.
  const auto bytes = [this](int x, int y) {
    const Color c = renderer_.PixelAt(x, y);
    return std::array{std::lround(c.r * 255), std::lround(c.g * 255), std::lround(c.b * 255)};
  };
  using Bytes = std::array<long, 3>;
  const Bytes red{255, 127, 127}, green{127, 255, 127}, blue{127, 127, 255}, white{255, 255, 255};
  const std::vector<Bytes> down{white, white, green, green, blue, blue, green, green, red, red};
  for (int i = 0; i < 10; ++i) {
    // Steps 0 to 5 read the near edge and 6 to 9 the last four pixels of the far one: rows 56 to
    // 59 of 60, and likewise columns 36 to 39 of 40.
    const int y = i < 6 ? i : 50 + i;
    EXPECT_EQ(bytes(20, y), down[i]) << "row " << y;
    EXPECT_EQ(bytes(i < 6 ? i : 30 + i, 30), down[i]) << "column " << i;
  }
}

TEST_F(SdlRendererTest, ASectorSweepsClockwiseFromTwelve) {
  renderer_.DrawSector("disc", {{0, 0}, {100, 100}}, 0.7f, kRed);
  // The sweep starts at column 50, so just right of it is covered while just left of it belongs to
  // the last, unswept part of the turn.
  EXPECT_EQ(RowAt(30, 48, 52), "..rr");
  EXPECT_EQ(RowAt(70, 25, 75), std::string(50, 'r'));
  // This point lies at about 0.74 of a turn, just past the hand at 0.7.
  EXPECT_EQ(RowAt(52, 20, 24), "....");
}

// In each quarter the hand can be in, a point just behind it is swept and one just ahead is not.
TEST_F(SdlRendererTest, ASectorStopsAtItsHandInEveryQuarter) {
  for (const float turns : {0.1f, 0.2f, 0.3f, 0.45f, 0.6f, 0.7f, 0.85f, 0.95f}) {
    renderer_.BeginFrame(kBlack, 1);
    renderer_.DrawSector("disc", {{0, 0}, {100, 100}}, turns, kRed);
    // At a radius of 30, within the disc's 40, 0.03 of a turn is nearly 6 pixels, far enough from
    // the hand to miss its soft edge. No sum of the two leaves the range from 0 to 1, so none
    // wraps round.
    for (const float past : {-0.03f, 0.03f}) {
      const float angle = (turns + past) * 2 * std::numbers::pi_v<float>;
      const int x = static_cast<int>(std::lround(50 + 30 * std::sin(angle)));
      // Subtracted because rows count downwards while twelve o'clock is up.
      const int y = static_cast<int>(std::lround(50 - 30 * std::cos(angle)));
      EXPECT_EQ(RowAt(y, x, x + 1), past < 0 ? "r" : ".") << turns << " at " << x << "," << y;
    }
  }
}

TEST_F(SdlRendererTest, ACaptureIsAPictureUntilItIsReplaced) {
  // The second round captures under the same name, so blue must have replaced red by the time it
  // is drawn.
  for (const Color color : {kRed, kBlue}) {
    renderer_.BeginFrame(kBlack, 0.5f);
    renderer_.FillRect({{10, 0}, {12, 10}}, color);
    renderer_.Capture("view", {{10, 0}, {14, 10}});
  }
  // At half a unit per pixel, the captured 4 by 10 units become 8 by 20 pixels.
  EXPECT_EQ(renderer_.PictureSize("view"), (Vec2{8, 20}));
  renderer_.BeginPreparing(60);
  renderer_.DrawPicture("view", {{3, 5}, {4, 10}}, kWhite, kUnitRect);
  EXPECT_TRUE(renderer_.EndPreparing());
  renderer_.BeginFrame(kWhite, 0.5f);
  renderer_.DrawPicture("view", {{3, 5}, {4, 10}}, kWhite, kUnitRect);
  // The row is read in the frame's units. The picture spans units 1 to 5: the first two are the
  // blue fill and the next two the black it was captured with.
  EXPECT_EQ(RowAt(5, 0, 6), "wbb..w");
}

// The clear waits for the frame's first draw, and is left out only when that covers the window.
TEST_F(SdlRendererTest, EachFrameShowsItsBackgroundWhereItsPicturesLeaveRoom) {
  renderer_.DrawPicture("halves", {{50, 50}, {100, 100}}, kWhite, kUnitRect);
  EXPECT_EQ(RowAt(50, 48, 52), "rrbb");
  renderer_.BeginFrame(kWhite, 1);
  renderer_.DrawPicture("halves", {{50, 50}, {20, 20}}, kWhite, kUnitRect);
  // The right half alone, stretched over the whole window, so its blue replaces all that was drawn
  // before.
  renderer_.DrawPicture("halves", {{50, 50}, {100, 100}}, kWhite, {{0.5f, 0}, {1, 1}});
  EXPECT_EQ(RowAt(50, 0, 4), "bbbb");
  renderer_.BeginFrame(kWhite, 1);
  renderer_.FillRect({{0, 0}, {100, 50}}, kRed);
  renderer_.EndFrame();
  EXPECT_EQ(RowAt(49, 0, 2) + RowAt(50, 0, 2), "rrww");
  // Nothing is drawn in this frame, so ending it must do the clear, or the red and white of the
  // last frame would remain.
  renderer_.BeginFrame(kBlack, 1);
  renderer_.EndFrame();
  EXPECT_EQ(RowAt(0, 0, 2) + RowAt(99, 98, 100), "....");
}

// A window in software keeps its pixels and draws again only where a frame differs from the last.
// Whatever moves, grows, turns, sweeps or is clipped anew, each frame must come out as if drawn
// whole: a picture scaled or turned under a tighter clip would sample other pixels.
TEST_F(SdlRendererTest, DrawingOnlyWhatChangedLeavesWhatDrawingWholeDoes) {
  AddPicture("stripes", R"(<path d="M0 0h5v20H0z" fill="#f80"/><path d="M5 0h5v20H5z" fill="#0c4"/>
                           <path d="M10 0h5v20h-5z" fill="#48f"/><circle cx="16" cy="6" r="3"/>)");
  // Given one more flag than the renderer below, and that is the only difference between the two.
  SdlRenderer changes{folder_.Path(), fonts_, 100, 100, true, true};
  // The frame number alone decides what is drawn, so both renderers get the same calls. Some
  // things change at each step, others just once: the background at 6, the slice's tint at 3, its
  // width at 9 and the fill's height from 8 on.
  const auto frame = [](Renderer& renderer, int i) {
    const auto f = static_cast<float>(i);
    renderer.BeginFrame(i < 6 ? kBlack : kBlue, 1);
    renderer.DrawPicture("stripes", {{50, 50}, {100, 100}}, kWhite, kUnitRect);
    renderer.DrawPicture("disc", {{10 + 7 * f, 30}, {20, 20}}, kWhite, kUnitRect);
    renderer.DrawPicture("stripes", {{70, 70}, {20 + 3 * f, 17 + f}}, kWhite.WithAlpha(0.7f),
                         kUnitRect);
    renderer.DrawPicture("halves", {{25, 75}, {30, 30}, i % 4 * 20.f}, kWhite, kUnitRect);
    renderer.SetClip({{0, 40 + f}, {100, 60}});
    renderer.DrawPicture("stripes", {{50, 50}, {60 - f, 40}}, kWhite, kUnitRect);
    renderer.SetClip({{0, 0}, {100, 100}});
    // The sweep grows by about a twelfth each frame, and at the last one, 0.1 + 0.0833 * 11, it is
    // just over a full turn.
    renderer.DrawSector("disc", {{40, 2}, {98, 60}}, 0.1f + 0.0833f * f, kRed.WithAlpha(0.8f));
    renderer.DrawSliced("frame", {{5, 5}, {45 - (i == 9 ? 10.f : 0.f), 25}}, 6, 1,
                        i == 3 ? kRed : kWhite);
    renderer.FillRect({{80, 90 - (i > 7 ? 20.f : 0.f)}, {95, 98}}, kRed.WithAlpha(0.5f));
    // A faint wash over the whole window in one frame only, so the next frame has to renew every
    // part of it.
    if (i == 5) renderer.FillRect({{0, 0}, {100, 100}}, kWhite.WithAlpha(0.1f));
    renderer.EndFrame();
  };
  SdlRenderer whole{folder_.Path(), fonts_, 100, 100, true};
  for (int i = 0; i < 12; ++i) {
    // The second time nothing differs from the frame before, and the picture must still be
    // complete.
    for (const int repeat : {0, 1}) {
      frame(whole, i);
      frame(changes, i);
      whole.SavePng(folder_ / "whole.png");
      changes.SavePng(folder_ / "changes.png");
      // Both files come from the same encoder, so equal bytes stand for equal pixels.
      EXPECT_EQ(folder_.Read("changes.png"), folder_.Read("whole.png"))
          << "frame " << i << (repeat ? ", drawn again" : "");
    }
  }
}

// What is wholly transparent about a picture is left out of its copy, and what is left must land
// where it would have, mirrored or not, whole or cut by the clip.
TEST_F(SdlRendererTest, APictureCopiedWithoutItsTransparentMarginLandsWhereItWould) {
  AddPicture("corner", R"(<path d="M12 4h4v4h-4z" fill="#f00"/>)");
  // Entirely transparent, so nothing is left to copy, and drawing it must still work.
  AddPicture("blank", "");
  renderer_.DrawPicture("blank", {{50, 50}, {20, 20}}, kWhite, kUnitRect);
  renderer_.DrawPicture("corner", {{50, 50}, {20, 20}}, kWhite, kUnitRect);
  renderer_.DrawPicture("corner", {{50, 70}, {20, 20}, 0, true}, kWhite, kUnitRect);
  renderer_.SetClip({{0, 0}, {24, 100}});
  // The red square would fill columns 22 to 25 here, and the clip ends at 24, so two of its four
  // columns remain.
  renderer_.DrawPicture("corner", {{20, 50}, {20, 20}}, kWhite, kUnitRect);
  EXPECT_EQ(RowAt(43, 40, 60), "....................");
  for (const int y : {44, 47}) {
    EXPECT_EQ(RowAt(y, 40, 60), "............rrrr....") << y;
    // Mirrored, the square's columns 12 to 16 become 4 to 8, and this copy lies 20 rows lower.
    EXPECT_EQ(RowAt(y + 20, 40, 60), "....rrrr............") << y;
    EXPECT_EQ(RowAt(y, 10, 30), "............rr......") << y;
  }
  EXPECT_EQ(RowAt(48, 40, 60), "....................");
}

// A nine-slice that keeps its size is drawn once into a picture of its own, then copied whole:
// it must look as its cells did, tinted, clipped and moved.
TEST_F(SdlRendererTest, ANineSliceThatKeepsItsSizeLooksAsItsCellsDid) {
  const auto frame = [&](Vec2 at, Color tint) {
    renderer_.BeginFrame(kBlack, 1);
    renderer_.SetClip({{0, 0}, {40, 100}});
    renderer_.DrawSliced("frame", {at, at + Vec2{45, 25}}, 6, 1, tint);
    renderer_.EndFrame();
    std::string rows;
    // Rows above, on and below both rims of a slice that runs from row 5 to 30 when drawn at {5,
    // 5}.
    for (const int y : {0, 3, 5, 8, 15, 27, 29, 31}) rows += RowAt(y, 0, 60) + "\n";
    return rows;
  };
  // These first frames come before the slice has kept its size for long enough, so they record how
  // its separate cells look.
  const std::string asCells = frame({5, 5}, kWhite);
  const std::string blueAsCells = frame({5, 5}, kBlue);
  // Twice the number of frames needed to settle, so the frames that follow are drawn from the
  // slice's own picture.
  for (int i = 0; i < 2 * TextureCache::kFramesToSettle; ++i) frame({5, 5}, kWhite);
  EXPECT_EQ(frame({5, 5}, kWhite), asCells);
  // The tint is changed on the settled slice, so it must apply to the copy as it did to the cells.
  EXPECT_EQ(frame({5, 5}, kBlue), blueAsCells);
  const std::string moved = frame({0, 2}, kWhite);
  EXPECT_EQ(moved.substr(0, 61), RowAt(0, 0, 60) + "\n");
  // Moved to {0, 2}, the slice has its top rim in row 2. It is 45 wide, and the clip cuts it at
  // 40.
  EXPECT_EQ(RowAt(2, 0, 60), "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr....................");
}

TEST_F(SdlRendererTest, AMissingOrBrokenPictureIsFatal) {
  folder_.Write("art/empty.svg", "");
  // Has a width attribute without a value, so no size can be read from it.
  folder_.Write("art/sizeless.svg", "<svg width=></svg>");
  for (const char* name : {"absent", "empty", "sizeless"}) {
    EXPECT_THAT([&] { renderer_.PictureSize(name); }, FailsSaying(name));
  }
}

TEST_F(SdlRendererTest, AnOutlineSurroundsItsGlyph) {
  // The outlined glyph goes first, as the plain one must cover its middle. Both are drawn at the
  // same point, which leaves the red showing evenly on either side.
  renderer_.DrawGlyph({U'l', Language::kEnglish, 80, 5}, {20, 80}, kRed);
  renderer_.DrawGlyph({U'l', Language::kEnglish, 80}, {20, 80}, kWhite);
  // The row crosses the stem of the letter. The optional "?" allows for one blended pixel at each
  // edge.
  EXPECT_THAT(RowAt(50, 0, 60), testing::ContainsRegex(R"(\.\??r{4,5}\??w{6,}\??r{4,5}\??\.)"));
}

TEST_F(SdlRendererTest, ALineInEachLanguageDrawsWithoutAMissingGlyph) {
  const std::map<Language, std::string> lines{
      {Language::kKorean, "비둘기가 깃털을 모았어요!"},
      {Language::kEnglish, "It’s 1,280 feathers — “wow”… ×2 → ★"},
      {Language::kJapanese, "鳩がパンを食べました。"},
      {Language::kChineseSimplified, "鸽子们获得了钻石！"},
      {Language::kChineseTraditional, "鴿子們獲得了鑽石！"},
      {Language::kGerman, "Größere „Täubchen“ für Österreich"},
      {Language::kFrench, "« Œuf » reçu à Noël, déjà prêt"},
      {Language::kSpanish, "¡Añade más! ¿Pingüino?"},
      {Language::kItalian, "Più piume, perché è così"},
      {Language::kRussian, "Голубь съел ещё хлеба"},
      {Language::kTurkish, "İki güvercin yağmurda ıslanmış Ğ Ş"},
  };
  // A language offered without a line above makes at() throw, so adding a language calls for a
  // line here too.
  for (const OfferedLanguage& offered : kOfferedLanguages) {
    const Language language = offered.language;
    const TextLayout layout = LayOutText(lines.at(language), {}, {}, fonts_, language);
    EXPECT_FALSE(layout.lacksGlyph) << offered.name;
    for (const PlacedGlyph& glyph : layout.glyphs) {
      // Each glyph is drawn alone on black, so one that leaves no pixel is caught even if the
      // layout reported nothing missing.
      renderer_.BeginFrame(kBlack, 1);
      renderer_.DrawGlyph({glyph.character, language, 10}, {2, 12}, kWhite);
      std::string pixels;
      for (int y = 0; y < 16; ++y) pixels += RowAt(y, 0, 14);
      EXPECT_NE(pixels.find_first_not_of('.'), pixels.npos) << int(glyph.character);
    }
  }
  // A private-use character at the very end of Unicode, for which the fonts must report no width
  // rather than make one up.
  EXPECT_FALSE(fonts_.Advance(U'\U0010FFFD', Language::kEnglish));
  // One code point whose customary shape differs between Japanese and Simplified Chinese, so the
  // language must have a say in which font draws it.
  EXPECT_NE(fonts_.Render(U'骨', Language::kJapanese, 40).coverage,
            fonts_.Render(U'骨', Language::kChineseSimplified, 40).coverage);
}

}  // namespace
}  // namespace featherfield
