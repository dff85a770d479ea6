/*
 * Feeds hand-made SDL events to the input translator and checks the game's own events that come
 * out, on a window with twice as many pixels as points each way.
 */
#include "backends/sdl/sdl_input.h"

#include <gtest/gtest.h>

namespace featherfield {
namespace {

using Kind = PointerEvent::Kind;

class SdlInputTest : public testing::Test {
 protected:
  SdlInputTest() { input_.SetWindowSize({100, 200}, {200, 400}); }

  std::optional<InputEvent> Click(Uint8 button) {
    return input_.Translate(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = 10, .y = 20}});
  }
  PointerEvent Finger(Uint32 type, SDL_FingerID id) {
    // SDL gives finger positions as fractions of the window: 0.5 of 200 and 0.25 of 400 pixels
    // both come to 100.
    const SDL_Event event{.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.25f}};
    return std::get<PointerEvent>(input_.Translate(event).value());
  }

  SdlInput input_;
};

TEST_F(SdlInputTest, TheMouseAndItsWheelLandOnPixelsOfADenseDisplay) {
  EXPECT_FALSE(Click(SDL_BUTTON_RIGHT));
  EXPECT_EQ(std::get<PointerEvent>(Click(SDL_BUTTON_LEFT).value()).position, (Vec2{20, 40}));
  // The wheel event carries no position, so the expected one comes from the click before it. SDL's
  // sign is turned round.
  const auto wheel = std::get<WheelEvent>(
      input_.Translate({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}}).value());
  EXPECT_EQ(wheel.position, (Vec2{20, 40}));
  EXPECT_EQ(wheel.steps, 2);
}

TEST_F(SdlInputTest, EachFingerKeepsItsOwnNumberUntilItLiftsOrIsCancelled) {
  const PointerEvent first = Finger(SDL_FINGERDOWN, 0);
  // An id beyond 32 bits: cut short it would be 0, the same as the first finger's.
  const PointerEvent second = Finger(SDL_FINGERDOWN, 1LL << 40);
  EXPECT_EQ(first.position, (Vec2{100, 100}));
  EXPECT_NE(first.pointer, 0);
  EXPECT_NE(first.pointer, second.pointer);
  EXPECT_EQ(Finger(SDL_FINGERUP, 0).pointer, first.pointer);

  // Only the second finger is still down. Once cancelled, its later lift yields nothing.
  const std::vector<PointerEvent> cancels = input_.CancelAll();
  ASSERT_EQ(cancels.size(), 1u);
  EXPECT_EQ(cancels[0].kind, Kind::kCancel);
  EXPECT_EQ(cancels[0].pointer, second.pointer);
  EXPECT_FALSE(input_.Translate({.tfinger = {.type = SDL_FINGERUP, .fingerId = 1LL << 40}}));
}

TEST_F(SdlInputTest, AHeldEscapeGoesBackOnce) {
  SDL_Event escape{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
  EXPECT_EQ(std::get<Key>(input_.Translate(escape).value()), Key::kBack);
  // SDL marks the further presses of a held key as repeats.
  escape.key.repeat = 1;
  EXPECT_FALSE(input_.Translate(escape));
}

}  // namespace
}  // namespace featherfield
