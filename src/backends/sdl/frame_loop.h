#pragma once

namespace featherfield {

class Runtime;
class SdlAudio;
class SdlWindow;

// Plays the run in the window until the game, the player or the system ends it, then quits it.
// Minimised, the game saves and goes on unseen; sent to the background, it saves and stands still;
// without the focus, it draws fewer frames. Answers whether the quit saved everything.
bool RunFrameLoop(Runtime& runtime, SdlWindow& window, SdlAudio& audio);

}  // namespace featherfield
