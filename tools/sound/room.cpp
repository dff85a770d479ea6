#include "sound/room.h"

#include <array>

namespace featherfield::sound {
namespace {

// In frames. Primes, so that the echoes never line up into a pitch.
constexpr std::array<std::size_t, 8> kEchoDelays = {887, 1117, 1361, 1613, 1871, 2179, 2503, 2819};
constexpr std::array<std::size_t, 3> kDiffuserDelays = {113, 241, 379};
constexpr float kDiffusion = 0.6f;
constexpr float kBrightness = 0.55f;  // 1 would keep all the treble at every echo.
constexpr float kOutputLevel = 0.3f;

class Delay {
 public:
  explicit Delay(std::size_t frames) : samples_(frames) {}

  float Read() const { return samples_[next_]; }
  void Write(float sample) {
    samples_[next_] = sample;
    if (++next_ == samples_.size()) next_ = 0;
  }

 private:
  std::vector<float> samples_;
  std::size_t next_ = 0;
};

struct Echo {
  Delay delay;
  float feedback;
  float heard = 0;
};

}  // namespace

// A feedback delay network: every echo is fed to all the others, so they thicken as they fade.
void AddRoom(const std::vector<float>& send, Audio& audio) {
  std::vector<Delay> diffusers(kDiffuserDelays.begin(), kDiffuserDelays.end());
  std::vector<Echo> echoes;
  for (const std::size_t frames : kEchoDelays) {
    const double feedback = FromDecibels(-60.0 * frames / (kRoomSeconds * kSampleRate));
    echoes.push_back({Delay(frames), static_cast<float>(feedback)});
  }

  for (std::size_t i = 0; i < send.size(); ++i) {
    float input = send[i];
    for (Delay& diffuser : diffusers) {
      const float stored = input + kDiffusion * diffuser.Read();
      input = diffuser.Read() - kDiffusion * stored;
      diffuser.Write(stored);
    }

    float sum = 0;
    for (Echo& echo : echoes) {
      echo.heard += kBrightness * (echo.feedback * echo.delay.Read() - echo.heard);
      sum += echo.heard;
    }
    const float reflected = 2 * sum / kEchoDelays.size();
    for (std::size_t e = 0; e < echoes.size(); ++e) {
      Echo& echo = echoes[e];
      echo.delay.Write(echo.heard - reflected + (e % 4 < 2 ? input : -input));
      (e % 2 == 0 ? audio[i].left : audio[i].right) += kOutputLevel * echo.heard;
    }
  }
}

}  // namespace featherfield::sound
