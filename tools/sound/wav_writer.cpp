/*
 * Builds a whole WAV image in one string, the header and then left and right samples interleaved,
 * and sends it to the stream in a single write, with the sizes worked out from the frame count
 * beforehand.
 */
#include "sound/wav_writer.h"

#include <algorithm>
#include <string>

namespace featherfield::sound {
namespace {

constexpr int kChannels = 2;
constexpr int kSampleBytes = 2;
constexpr int kFrameBytes = kChannels * kSampleBytes;
constexpr int kHeaderBytes = 44;
constexpr int kChunkHeaderBytes = 8;
constexpr int kFormatBytes = 16;
constexpr int kPcm = 1;

// Shifting puts the low byte first on any host; 300 in two bytes becomes 0x2C, 0x01.
void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

void AppendSample(std::string& bytes, float sample) {
  // Clamping first keeps loud samples from wrapping round in 16 bits: 1.5 gives 32767, -1.5 gives
  // -32767.
  const long value = std::lrint(std::clamp(sample, -1.0f, 1.0f) * 32767);
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(value), kSampleBytes);
}

}  // namespace

void WriteWav(const Audio& audio, std::ostream& out) {
  const auto data_bytes = static_cast<std::uint32_t>(audio.size() * kFrameBytes);
  std::string bytes = "RIFF";
  bytes.reserve(kHeaderBytes + data_bytes);
  // The RIFF size leaves out its own 8-byte chunk header, so one frame gives 36 + 4 = 40.
  AppendLittleEndian(bytes, kHeaderBytes - kChunkHeaderBytes + data_bytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, kFormatBytes, 4);
  AppendLittleEndian(bytes, kPcm, 2);
  AppendLittleEndian(bytes, kChannels, 2);
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * kFrameBytes, 4);
  AppendLittleEndian(bytes, kFrameBytes, 2);
  AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
  bytes += "data";
  AppendLittleEndian(bytes, data_bytes, 4);
  for (const Frame& frame : audio) {
    AppendSample(bytes, frame.left);
    AppendSample(bytes, frame.right);
  }
  out << bytes;
}

}  // namespace featherfield::sound
