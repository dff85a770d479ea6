#pragma once

#include <string_view>

#include "core/game_component.h"
#include "platform/services/audio.h"

namespace featherfield {

inline constexpr int BGM_COUNT = 2;

// A scene's music and effects, under the player's two switches.
class SoundManager : public GameComponent {
 public:
  // The settings' two switches.
  void BGMBtn();
  void SFXBtn();

  // The chosen track, kept inside the list.
  int ChosenTrack() const;
  // From its start; paused at once while the music is off.
  void PlayChosenTrack();
  // To the beaver's track, or back to the chosen one.
  void Beaver(bool isBeaver);

  void BTN() { Play("btn"); }
  void BuyBTN() { Play("buy"); }
  void Smoke() { Play("smoke"); }
  void Cupid() { Play("cupid"); }
  void Dia() { Play("dia"); }
  void EGG() { Play("egg"); }
  void MimicOpen() { Play("mimic_open"); }
  void MimicWave() { Play("mimic_wave"); }
  void BeaverText() { Play("beaver_text"); }
  void Cushion() { Play("cushion"); }

 private:
  void Start() override { PlayChosenTrack(); }
  void OnDestroy() override { audio().StopMusic(); }

  Audio& audio() const { return runtime().services().audio; }
  void Play(std::string_view effect);
};

}  // namespace featherfield
