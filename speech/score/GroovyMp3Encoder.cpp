/*
 * Turns a clip into one MP3 stream with LAME: it reads the samples, cuts the silent tail, sets up
 * a fresh LAME handle, encodes in a single call and flushes. A new handle for each call keeps one
 * recording's encoder state out of the next; only the settings in encoder_ are shared between
 * calls.
 */
#include "speech/score/GroovyMp3Encoder.h"

#include <lame/lame.h>

#include <limits>
#include <string>

#include "platform/runtime/Errors.h"

namespace VeskSpeechModule {

GroovyMp3Encoder::GroovyMp3Encoder(std::shared_ptr<LameEncoder> encoder) : encoder_(std::move(encoder)) {
  // Refused here because EncodeMp3 reads encoder_ without a check.
  if (!encoder_) throw Engine::ArgumentNullException("encoder");
}

std::pair<std::vector<std::uint8_t>, int> GroovyMp3Encoder::EncodeMp3(const Engine::AudioClip* audio) {
  if (!audio || audio->IsDestroyed() || audio->samples() <= 0)
    throw Engine::Exception("Could not get audio data");
  std::vector<float> samples(static_cast<std::size_t>(audio->samples()) *
                             static_cast<std::size_t>(audio->channels()));
  if (!audio->GetData(samples, 0)) throw Engine::Exception("Could not get audio data");
  // Trailing exact zeros are left out; zeros before the last sound stay.
  std::size_t kept = samples.size();
  while (kept > 0 && samples[kept - 1] == 0.0f) --kept;
  const int channels = audio->channels();
  kept -= kept % static_cast<std::size_t>(channels);
  if (kept == 0)
    throw Engine::InvalidOperationException("The recording holds nothing but silence to encode.");
  // Keeps the output size within an int for LAME's size arguments: at the limit of 1073741823
  // samples the buffer below takes 1342184478 bytes.
  if (kept > static_cast<std::size_t>(std::numeric_limits<int>::max() / 2))
    throw Engine::ArgumentOutOfRangeException("audio", std::to_string(kept));

  lame_t lame = lame_init();
  if (!lame) throw Engine::InvalidOperationException("The MP3 encoder could not start.");
  // Closes the handle on the throws below as well as on the normal return.
  struct Closer {
    lame_t l;
    ~Closer() { lame_close(l); }
  } closer{lame};
  lame_set_num_channels(lame, channels);
  lame_set_in_samplerate(lame, audio->frequency());
  // Same rate in and out, so LAME does not resample and the decoded clip has the recording's rate.
  lame_set_out_samplerate(lame, audio->frequency());
  lame_set_quality(lame, encoder_->quality);
  lame_set_VBR(lame, encoder_->variableBitRate ? vbr_default : vbr_off);
  if (channels > 2 || lame_init_params(lame) < 0)
    throw Engine::ArgumentException("LAME refuses " + std::to_string(channels) + " channels at " +
                                        std::to_string(audio->frequency()) + " Hz.",
                                    "audio");

  // LAME counts samples per channel: 16000 kept stereo samples are 8000 frames.
  const int frames = static_cast<int>(kept / static_cast<std::size_t>(channels));
  // LAME's own bound for one call plus its flush: 1.25 x samples + 7200 bytes.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(1.25 * static_cast<double>(kept)) + 7200);
  int encoded = channels == 2 ? lame_encode_buffer_interleaved_ieee_float(
                                    lame, samples.data(), frames, out.data(), static_cast<int>(out.size()))
                              : lame_encode_buffer_ieee_float(lame, samples.data(), nullptr, frames,
                                                              out.data(), static_cast<int>(out.size()));
  if (encoded < 0)
    throw Engine::InvalidOperationException("LAME failed to encode: " + std::to_string(encoded));
  // The flush writes behind the bytes already encoded and may use only the room left.
  int flushed = lame_encode_flush(lame, out.data() + encoded, static_cast<int>(out.size()) - encoded);
  if (flushed < 0)
    throw Engine::InvalidOperationException("LAME failed to flush: " + std::to_string(flushed));
  // The buffer is not shrunk; the sum tells how much of it is the stream.
  return {std::move(out), encoded + flushed};
}

}  // namespace VeskSpeechModule
