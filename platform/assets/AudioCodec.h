#pragma once
// Audio file decoding into clips: WAV (PCM 8/16/24/32-bit and 32-bit float), Ogg Vorbis
// (libvorbisfile) and MP3 (LAME's decoder; the clip keeps the encoder's delay and padding, as that
// decoder gives them). Broken or oversized data is an InvalidDataException.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/AudioClip.h"

namespace Engine {

enum class AudioType { Unknown = 0, Wav, OggVorbis, Mpeg };

class AudioCodec {
 public:
  // Decoded clips hold at most this many floats (all channels).
  static constexpr int64_t kMaxDecodedSamples = 48000LL * 2 * 60 * 20;

  static AudioType Detect(std::span<const uint8_t> bytes);
  static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, std::string name,
                                           AudioType type = AudioType::Unknown);
  static std::shared_ptr<AudioClip> DecodeWav(std::span<const uint8_t> bytes, std::string name);
  static std::shared_ptr<AudioClip> DecodeOgg(std::span<const uint8_t> bytes, std::string name);
  static std::shared_ptr<AudioClip> DecodeMp3(std::span<const uint8_t> bytes, std::string name);

  // 16-bit PCM WAV of the whole clip.
  static std::vector<uint8_t> EncodeWav(const AudioClip& clip);
  static std::vector<uint8_t> EncodeWav(std::span<const float> interleaved, int channels, int frequency);
  // One complete Ogg Vorbis file (headers included); quality -0.1..1 (variable bit rate).
  static std::vector<uint8_t> EncodeOgg(std::span<const float> interleaved, int channels, int frequency,
                                        float quality = 0.4f);
  // MP3 (LAME) at a constant bit rate; mono or stereo. The file keeps the clip's rate when MP3 has
  // it (8 to 48 kHz; LAME resamples others) and starts with LAME's information frame, so decoders
  // that read it give back exactly the clip's samples. The frame must hold that information: at
  // 64 kbps and above it always does; at lower rates only for the lower sample rates.
  static std::vector<uint8_t> EncodeMp3(std::span<const float> interleaved, int channels, int frequency,
                                        int kbps = 96);
};

}  // namespace Engine
