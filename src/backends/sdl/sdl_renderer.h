#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/services/renderer.h"

struct SDL_Color;
struct SDL_Rect;

namespace featherfield {

class RasterStore;
class SdlFonts;
struct Raster;
struct RenderTarget;
struct SdlDraw;
struct ComposedSlices;

// Draws the SVG pictures below `resources`/art. Whatever is upright and at rest is copied pixel for
// pixel from a raster of its own size. Where the target keeps its pixels from one frame to the
// next, as a window does in software, a frame draws again only where it differs from the last.
class SdlRenderer final : public Renderer {
 public:
  // Draws into memory and needs no display. Every frame is exact, whatever came before it, unless
  // `asInWindow`: then pictures are rasterised as in a window, where another size stands in for
  // one that is still changing. `redrawsOnlyChanges` draws as a window in software does.
  SdlRenderer(const std::filesystem::path& resources, SdlFonts& fonts, int width, int height,
              bool asInWindow = false, bool redrawsOnlyChanges = false);
  // Draws into a window's target, which must outlive the renderer.
  SdlRenderer(const std::filesystem::path& resources, SdlFonts& fonts, RenderTarget& window);
  ~SdlRenderer() override;

  Vec2 WindowSize() const override;
  Vec2 PictureSize(std::string_view picture) override;

  void BeginFrame(Color background, float canvasScale) override;
  void EndFrame() override { DrawNow(); }
  void SetClip(const Rect& clip) override;

  void FillRect(const Rect& rect, Color color) override;
  void DrawPicture(std::string_view picture, const Quad& quad, Color tint,
                   const Rect& wanted) override;
  void DrawSliced(std::string_view picture, const Rect& rect, float border, float scale,
                  Color tint) override;
  void DrawSector(std::string_view picture, const Rect& rect, float turns, Color tint) override;
  void DrawGlyph(const Glyph& glyph, Vec2 pen, Color color) override;

  void Capture(std::string_view picture, const Rect& area) override;

  void BeginPreparing(double seconds) override;
  bool EndPreparing() override;

  // Both read what has been drawn so far. SavePng throws FatalError when it cannot write.
  Color PixelAt(int x, int y);
  void SavePng(const std::filesystem::path& file);
  // Waits until what has been drawn is in the pixels, for a frame that is timed.
  void Finish();

  // For measuring what this class adds to SDL's own work. Between the two, every call to SDL is
  // also kept, with the textures it names; ReplayRecording makes those calls again, and nothing
  // else. The textures must still be there, so draw nothing between recording and replaying.
  void StartRecording();
  // Answers how many calls were kept.
  std::size_t StopRecording();
  void ReplayRecording();

 private:
  Rect WindowRect() const { return {{}, WindowSize()}; }
  // `source` is in the raster's pixels.
  void Copy(const Raster& raster, Color tint, Rect source, Rect destination);
  void Fill(const SDL_Rect& pixels, SDL_Color color);
  bool FillFlatCell(const Raster& raster, SDL_Color tint, const Rect& source,
                    const Rect& destination, const Rect& visible);
  void DrawCells(const Raster& raster, const SdlDraw& draw, const Rect& box, Vec2 rim,
                 Vec2 sourceRim);
  const Raster* Composed(const Raster& raster, Vec2 size, Vec2 rim, Vec2 sourceRim);
  void Record(const SdlDraw& draw);
  // Draws now, or keeps for DrawWhatChanged.
  void Submit(const SdlDraw& draw);
  // Brings the pixels up to what has been asked of the frame so far.
  void DrawNow();
  void DrawWhatChanged();
  void Redraw(const SDL_Rect& region, const SDL_Rect& window);
  // The frame's clear waits for its first draw, which often covers the whole window: a backdrop.
  void ClearIfDue();
  void ClearUnlessCovered(const Rect& destination, bool opaque);
  // While preparing, whether the time is up, so that nothing more is rasterised.
  bool IsOutOfTime();

  std::unique_ptr<RenderTarget> ownTarget_;
  RenderTarget& target_;
  std::unique_ptr<RasterStore> rasters_;
  Rect clip_;
  float canvasScale_ = 1;
  bool isPreparing_ = false;
  bool wasOutOfTime_ = false;
  bool isUnfinished_ = false;  // A picture was left partly rasterised.
  std::chrono::steady_clock::time_point frameStart_;
  std::chrono::steady_clock::time_point deadline_;
  Rect clipBeforePreparing_;
  std::optional<Color> dueClear_;  // The background, until the window has been cleared.
  bool isRecording_ = false;
  std::vector<SdlDraw> recording_;

  // Their serials are told apart from those of the pictures and glyphs.
  static constexpr std::uint64_t kComposedSerials = std::uint64_t{1} << 63;
  // Nine-slices at one size, each drawn once into a picture of its own.
  std::unordered_map<std::uint64_t, std::unique_ptr<ComposedSlices>> composed_;
  std::uint64_t composedCount_ = 0;
  std::size_t composedBytes_ = 0;
  std::int64_t frameNumber_ = 0;
  std::vector<SdlDraw>* capture_ = nullptr;  // Where a draw goes in place of the frame.

  // Tiles of this many pixels; beyond so many rectangles to draw again, one around them all.
  static constexpr int kTile = 16;
  static constexpr std::size_t kMostRegions = 32;
  bool redrawsOnlyChanges_ = false;
  std::vector<SdlDraw> frame_;  // What this frame has asked to draw, in order.
  bool hasUndrawn_ = false;     // Some of it is not in the pixels yet.
  std::vector<std::uint64_t> tiles_;
  std::vector<std::uint64_t> drawnTiles_;  // What the pixels show.
  int drawnWidth_ = 0;
};

}  // namespace featherfield
