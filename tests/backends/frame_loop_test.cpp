/*
 * Plays short scripted runs of the real frame loop and compares the story they leave behind. A
 * component in the scene writes a word for each frame, pause and quit, and with each word pushes
 * the next scripted SDL event, so script and loop advance in step. The fixture assembles a whole
 * runtime over SDL's dummy drivers, and its members are declared in the order they depend on each
 * other. The later tests use the same runtime without the loop, sending input and stepping by
 * hand, or try the audio alone.
 */
#include "backends/sdl/frame_loop.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <chrono>
#include <vector>

#include "backends/adverts/stand_in_adverts.h"
#include "backends/desktop/desktop_device.h"
#include "backends/desktop/file_resources.h"
#include "backends/desktop/system_clock.h"
#include "backends/game_services/local_game_services.h"
#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_fonts.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "backends/sqlite/sqlite_save_file.h"
#include "platform/scene/runtime.h"
#include "platform/services/random.h"
#include "platform/services/save_store.h"
#include "platform/services/settings.h"
#include "platform/widgets/text_input.h"
#include "support/expectations.h"
#include "support/fakes.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace featherfield {
namespace {

// Notes what it is told, and pushes the next of its events each frame and each pause.
class Witness : public Component {
 public:
  Witness(std::string& story, std::vector<SDL_Event> events)
      : story_(story), events_(std::move(events)) {}

 private:
  void Update() override { Note("frame"); }
  // The music's state at this moment tells a suspension, which silences it before the game hears
  // of the pause, from a plain pause.
  void OnPause() override { Note(Mix_PausedMusic() ? "silent-pause" : "pause"); }
  void OnQuit() override { Note("quit"); }

  // One event goes out per word, so the nth event is pushed while the nth word is written. With
  // {minimised, user, quit} the first frame pushes minimised, the pause pushes the user event, the
  // second frame pushes the quit, and the quit finds nothing left to push.
  void Note(const std::string& what) {
    story_ += what + ' ';
    if (next_ < events_.size()) SDL_PushEvent(&events_[next_++]);
  }

  // Belongs to the fixture, so it can still be read after the quit has destroyed the scene.
  std::string& story_;
  std::vector<SDL_Event> events_;
  std::size_t next_ = 0;
};

// Notes when each frame played.
class FrameTimes : public Component {
 public:
  explicit FrameTimes(std::vector<double>& seconds) : seconds_(seconds) {}

 private:
  void Update() override {
    seconds_.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
  }

  std::vector<double>& seconds_;
};

// The real window, renderer and mixer, on SDL's drivers that show and sound nothing.
class FrameLoopTest : public testing::Test {
 protected:
  // Returns only once the loop ends, so the events must finish with SDL_QUIT. Music is started
  // first, since otherwise there would be nothing for a suspension to pause.
  std::string Play(std::vector<SDL_Event> events) {
    runtime_.root().AddChild("Witness").Add<Witness>(story_, std::move(events));
    audio_.PlayMusic("music_field_0");
    RunFrameLoop(runtime_, window_, audio_);
    return story_;
  }

  // SDL reads these variables when its video and audio start, so they must be declared before the
  // window and the audio.
  ScopedVariable video_{"SDL_VIDEODRIVER", "dummy"};
  ScopedVariable sound_{"SDL_AUDIODRIVER", "dummy"};
  ScopedVariable noOpenGl_{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
  TempFolder folder_;
  FileResources resources_;
  Settings settings_;
  SqliteSaveFile file_{folder_.Path()};
  SaveStore store_{file_};
  SdlFonts fonts_;
  SdlWindow window_{"Test", resources_.Folder() / "art/title/app_icon.svg"};
  SdlRenderer renderer_{resources_.Folder(), fonts_, window_.target()};
  SdlAudio audio_{resources_.Folder()};
  DesktopDevice device_{folder_.Path(), [] {}};
  SystemClock clock_;
  SeededRandom random_{1};
  NoCloudDatabase cloud_;
  PlaceholderAdverts firstAdverts_{settings_};
  UnfilledPlacements secondAdverts_;
  LocalGameServices gameServices_{settings_, ""};
  std::string story_;
  // Last, because it is given nearly everything above and must be destroyed before them. Its only
  // scene builds nothing, so each test adds its own nodes to the root.
  Runtime runtime_{{renderer_, fonts_, audio_, clock_, random_, device_, resources_, settings_,
                    store_, cloud_, firstAdverts_, secondAdverts_, gameServices_},
                   {{"Empty", [](Node&) {}}}};
};

TEST_F(FrameLoopTest, AMinimisedGamePausesOnceAndGoesOn) {
  const SDL_Event minimised{
      .window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
  EXPECT_EQ(Play({minimised, {SDL_USEREVENT}, {SDL_QUIT}}), "frame pause frame quit ");
}

TEST_F(FrameLoopTest, InTheBackgroundTheGameIsSilentAndStandsStill) {
  // Unlike a minimised game, this one plays no frame between the pause and the quit.
  EXPECT_EQ(Play({{SDL_APP_WILLENTERBACKGROUND}, {SDL_QUIT}}), "frame silent-pause quit ");
}

TEST_F(FrameLoopTest, ComingBackResumesTheMusicUnlessTheGamePausedIt) {
  EXPECT_EQ(Play({{SDL_APP_WILLENTERBACKGROUND}, {SDL_APP_DIDENTERFOREGROUND}, {SDL_QUIT}}),
            "frame silent-pause frame quit ");
  EXPECT_FALSE(Mix_PausedMusic());
  // The game's own pause comes first here, and the end of a suspension must not undo it.
  audio_.PauseMusic();
  audio_.SetSuspended(true);
  audio_.SetSuspended(false);
  EXPECT_TRUE(Mix_PausedMusic());
}

TEST_F(FrameLoopTest, WithoutTheFocusTheGameDrawsFewerFramesAndPlaysOn) {
  std::vector<double> seconds;
  runtime_.root().AddChild("Times").Add<FrameTimes>(seconds);
  const auto windowEvent = [](SDL_WindowEventID event) {
    // The field is a Uint8, and braces do not allow the enumerator to be narrowed without a cast.
    return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(event)}};
  };
  // The user events only carry the script on by a frame each. The focus is lost after seconds[0]
  // and regained after seconds[3], and no pause is noted in between.
  EXPECT_EQ(Play({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                  {SDL_USEREVENT},
                  {SDL_USEREVENT},
                  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                  {SDL_USEREVENT},
                  {SDL_QUIT}}),
            "frame frame frame frame frame frame quit ");
  ASSERT_EQ(seconds.size(), 6U);
  // A tenth of a second or more apart, from the frame after the focus was lost until it came back.
  for (int frame = 2; frame < 4; ++frame) {
    EXPECT_GE(seconds[frame] - seconds[frame - 1], 0.1) << "frame " << frame;
  }
  EXPECT_LT(seconds[5] - seconds[4], 0.1);
}

// Counts into the test's own number, since the quit destroys the question with its scene.
class AlwaysAsks : public Component, public QuitQuestion {
 public:
  explicit AlwaysAsks(int& asked) : asked_(asked) {}
  // Counts and says yes in one expression, as the count is above zero from the first call on.
  bool AskBeforeQuitting() override { return ++asked_ > 0; }

 private:
  int& asked_;
};

TEST_F(FrameLoopTest, ClosingTheWindowIsAskedAboutButASignalQuitsAtOnce) {
  int asked = 0;
  runtime_.quitQuestion = runtime_.root().AddChild("Question").Add<AlwaysAsks>(asked);
  const SDL_Event close{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_CLOSE}};
  // The close request is answered by the question, so frames go on. SDL_QUIT, which SDL also sends
  // on an interrupt or terminate signal, ends the loop without asking again.
  EXPECT_EQ(Play({close, {SDL_USEREVENT}, {SDL_QUIT}}), "frame frame frame quit ");
  EXPECT_EQ(asked, 1);
}

TEST_F(FrameLoopTest, ATextInputTakesKeysOnlyWhileItHasTheFocus) {
  Node& field = runtime_.root().AddCanvas("Canvas", 0).AddChild("Field", Centered(400, 100));
  Text& label = field.Add<Text>("", TextStyle{});
  TextInput& input = field.Add<TextInput>(label, "Number");
  int submitted = 0;
  input.onSubmit.Add({"Count", input, [&] { ++submitted; }});
  // A step after each event lets it take effect before the next one arrives.
  const auto send = [&](std::vector<InputEvent> events) {
    for (InputEvent& event : events) {
      runtime_.Send(std::move(event));
      runtime_.Step(0.01);
    }
  };
  const auto tap = [&](Vec2 point) {
    send({PointerEvent{PointerEvent::Kind::kPress, point},
          PointerEvent{PointerEvent::Kind::kRelease, point}});
  };

  // No tap has given the field the focus yet, so the letter is dropped and the placeholder stays.
  send({TypedText{"x"}});
  EXPECT_EQ(label.text(), "Number");
  tap(renderer_.WindowSize() / 2);
  // The first backspace finds nothing to delete. The second must remove the Korean letter whole,
  // though it is three bytes in UTF-8, leaving "7" for the "2" to follow. The bar is the caret.
  send({Key::kBackspace, TypedText{"7비"}, Key::kBackspace, TypedText{"2"}});
  EXPECT_EQ(label.text(), "72|");
  // The first Enter submits and gives up the focus, so the letter and the second Enter go nowhere.
  send({Key::kEnter, TypedText{"x"}, Key::kEnter});
  tap(renderer_.WindowSize() / 2);
  // A tap outside also takes the focus away but submits nothing, so the count stays at one.
  tap({5, 5});
  send({TypedText{"x"}});
  EXPECT_EQ(input.text(), "72");
  EXPECT_EQ(submitted, 1);
}

TEST(SdlAudio, WithoutADeviceIsSilentButStillRefusesAMissingSound) {
  // SDL has no driver of this name, so the audio cannot open and the calls below must be harmless.
  const ScopedVariable driver("SDL_AUDIODRIVER", "none-such");
  SdlAudio audio(FileResources().Folder());
  audio.PlayMusic("music_field_0");
  audio.PauseMusic();
  audio.PlayEffect("btn");
  EXPECT_THAT([&] { audio.PlayEffect("kazoo"); }, FailsSaying("kazoo.wav"));
}

}  // namespace
}  // namespace featherfield
