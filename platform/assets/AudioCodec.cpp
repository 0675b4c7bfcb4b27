#include "platform/assets/AudioCodec.h"

#include <lame.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/runtime/Errors.h"

namespace Engine {

namespace {

uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void CheckDecodedSize(int64_t floats) {
  if (floats > AudioCodec::kMaxDecodedSamples)
    throw InvalidDataException("The audio is longer than " + std::to_string(AudioCodec::kMaxDecodedSamples) +
                               " samples.");
}

// libvorbisfile reads through these from memory.
struct MemoryReader {
  std::span<const uint8_t> bytes;
  size_t pos = 0;
};

size_t OggRead(void* ptr, size_t size, size_t count, void* source) {
  auto* r = static_cast<MemoryReader*>(source);
  size_t want = size * count;
  size_t n = std::min(want, r->bytes.size() - r->pos);
  std::memcpy(ptr, r->bytes.data() + r->pos, n);
  r->pos += n;
  return size ? n / size : 0;
}

int OggSeek(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<MemoryReader*>(source);
  int64_t base = whence == SEEK_SET   ? 0
                 : whence == SEEK_CUR ? static_cast<int64_t>(r->pos)
                                      : static_cast<int64_t>(r->bytes.size());
  int64_t target = base + offset;
  if (target < 0 || target > static_cast<int64_t>(r->bytes.size())) return -1;
  r->pos = static_cast<size_t>(target);
  return 0;
}

long OggTell(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->pos); }

// Length of an ID3v2 tag at the start, 0 when there is none.
size_t Id3Length(std::span<const uint8_t> b) {
  if (b.size() < 10 || b[0] != 'I' || b[1] != 'D' || b[2] != '3') return 0;
  size_t size =
      (size_t(b[6] & 0x7F) << 21) | (size_t(b[7] & 0x7F) << 14) | (size_t(b[8] & 0x7F) << 7) | (b[9] & 0x7F);
  size_t total = 10 + size + ((b[5] & 0x10) ? 10 : 0);
  return std::min(total, b.size());
}

// The sample rates an MPEG-1, 2 or 2.5 layer III stream can carry.
bool IsMpegRate(int rate) {
  for (int r : {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000})
    if (rate == r) return true;
  return false;
}

// A layer III frame is at most 1441 bytes (320 kbps at 32 kHz, padded).
constexpr size_t kMaxTagFrame = 2880;

bool IsMpegSync(std::span<const uint8_t> b, size_t at) {
  return b.size() >= at + 2 && b[at] == 0xFF && (b[at + 1] & 0xE0) == 0xE0 && ((b[at + 1] >> 1) & 3) != 0;
}

}  // namespace

AudioType AudioCodec::Detect(std::span<const uint8_t> b) {
  if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0)
    return AudioType::Wav;
  if (b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0) return AudioType::OggVorbis;
  size_t id3 = Id3Length(b);
  if (id3 > 0 || IsMpegSync(b, 0)) return AudioType::Mpeg;
  return AudioType::Unknown;
}

std::shared_ptr<AudioClip> AudioCodec::Decode(std::span<const uint8_t> bytes, std::string name,
                                              AudioType type) {
  if (type == AudioType::Unknown) type = Detect(bytes);
  switch (type) {
    case AudioType::Wav:
      return DecodeWav(bytes, std::move(name));
    case AudioType::OggVorbis:
      return DecodeOgg(bytes, std::move(name));
    case AudioType::Mpeg:
      return DecodeMp3(bytes, std::move(name));
    case AudioType::Unknown:
      break;
  }
  throw InvalidDataException("The data is not a WAV, Ogg Vorbis or MP3 file.");
}

std::shared_ptr<AudioClip> AudioCodec::DecodeWav(std::span<const uint8_t> b, std::string name) {
  if (Detect(b) != AudioType::Wav) throw InvalidDataException("The data is not a WAV file.");
  size_t pos = 12;
  int format = 0, channels = 0, rate = 0, bits = 0, blockAlign = 0;
  bool haveFormat = false;
  while (pos + 8 <= b.size()) {
    const uint8_t* chunk = b.data() + pos;
    uint32_t size = ReadU32(chunk + 4);
    size_t body = pos + 8;
    size_t available = b.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || available < 16) throw InvalidDataException("The WAV format chunk is too short.");
      format = ReadU16(b.data() + body);
      channels = ReadU16(b.data() + body + 2);
      rate = static_cast<int>(ReadU32(b.data() + body + 4));
      blockAlign = ReadU16(b.data() + body + 12);
      bits = ReadU16(b.data() + body + 14);
      // WAVE_FORMAT_EXTENSIBLE keeps the real format in its sub-format GUID.
      if (format == 0xFFFE && size >= 26 && available >= 26) format = ReadU16(b.data() + body + 24);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) throw InvalidDataException("The WAV data chunk comes before its format chunk.");
      bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
      bool ieee = format == 3 && bits == 32;
      if (!pcm && !ieee)
        throw InvalidDataException("The WAV encoding " + std::to_string(format) + "/" + std::to_string(bits) +
                                   " bits is not supported.");
      if (channels <= 0 || rate <= 0 || blockAlign != channels * (bits / 8))
        throw InvalidDataException("The WAV format chunk is inconsistent.");
      // A data size past the end (streams written without a final size) reads what is there.
      size_t bytes = std::min<size_t>(size, available);
      size_t frames = bytes / blockAlign;
      if (frames == 0) throw InvalidDataException("The WAV file holds no samples.");
      CheckDecodedSize(static_cast<int64_t>(frames) * channels);
      std::vector<float> out(frames * channels);
      const uint8_t* p = b.data() + body;
      for (size_t i = 0; i < out.size(); ++i) {
        switch (bits) {
          case 8:
            out[i] = (p[0] - 128) / 128.0f;
            break;
          case 16:
            out[i] = static_cast<int16_t>(ReadU16(p)) / 32768.0f;
            break;
          case 24: {
            int32_t v = (p[0] << 8) | (p[1] << 16) | (int32_t(p[2]) << 24);
            out[i] = static_cast<float>(v / 2147483648.0);
            break;
          }
          case 32:
            if (ieee) {
              uint32_t u = ReadU32(p);
              float f;
              std::memcpy(&f, &u, 4);
              out[i] = f;
            } else {
              out[i] = static_cast<float>(static_cast<int32_t>(ReadU32(p)) / 2147483648.0);
            }
            break;
        }
        p += bits / 8;
      }
      return AudioClip::FromSamples(std::move(name), std::move(out), channels, rate);
    }
    pos = body + size + (size & 1);
  }
  throw InvalidDataException("The WAV file has no data chunk.");
}

std::shared_ptr<AudioClip> AudioCodec::DecodeOgg(std::span<const uint8_t> bytes, std::string name) {
  MemoryReader reader{bytes};
  OggVorbis_File file;
  ov_callbacks callbacks{OggRead, OggSeek, nullptr, OggTell};
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
    throw InvalidDataException("The data is not an Ogg Vorbis stream.");
  struct Closer {
    OggVorbis_File* f;
    ~Closer() { ov_clear(f); }
  } closer{&file};
  vorbis_info* info = ov_info(&file, -1);
  if (!info || info->channels <= 0 || info->rate <= 0)
    throw InvalidDataException("The Ogg Vorbis header is invalid.");
  int channels = info->channels;
  int rate = static_cast<int>(info->rate);
  ogg_int64_t total = ov_pcm_total(&file, -1);
  if (total > 0) CheckDecodedSize(total * channels);
  std::vector<float> out;
  if (total > 0) out.reserve(static_cast<size_t>(total) * channels);
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    long frames = ov_read_float(&file, &pcm, 4096, &section);
    if (frames == 0) break;
    if (frames < 0) {
      if (frames == OV_HOLE) continue;
      throw InvalidDataException("The Ogg Vorbis stream is corrupt.");
    }
    // Chained streams with another layout are not one clip.
    vorbis_info* now = ov_info(&file, section);
    if (!now || now->channels != channels)
      throw InvalidDataException("The Ogg Vorbis stream changes its channels.");
    CheckDecodedSize(static_cast<int64_t>(out.size()) + frames * channels);
    for (long i = 0; i < frames; ++i)
      for (int c = 0; c < channels; ++c) out.push_back(pcm[c][i]);
  }
  if (out.empty()) throw InvalidDataException("The Ogg Vorbis stream holds no samples.");
  return AudioClip::FromSamples(std::move(name), std::move(out), channels, rate);
}

std::shared_ptr<AudioClip> AudioCodec::DecodeMp3(std::span<const uint8_t> bytes, std::string name) {
  hip_t hip = hip_decode_init();
  if (!hip) throw InvalidOperationException("The MP3 decoder could not start.");
  struct Closer {
    hip_t h;
    ~Closer() { hip_decode_exit(h); }
  } closer{hip};
  // LAME reports stream errors through these; keep them off the console.
  hip_set_errorf(hip, [](const char*, va_list) {});
  hip_set_debugf(hip, [](const char*, va_list) {});
  hip_set_msgf(hip, [](const char*, va_list) {});

  size_t pos = Id3Length(bytes);
  std::vector<short> left(1152 * 4), right(1152 * 4);
  std::vector<float> out;
  int channels = 0, rate = 0;
  mp3data_struct mp3{};
  auto take = [&](int n) {
    if (n <= 0) return;
    if (channels == 0) {
      channels = mp3.stereo;
      rate = mp3.samplerate;
      if (channels < 1 || channels > 2 || rate <= 0) throw InvalidDataException("The MP3 header is invalid.");
    }
    CheckDecodedSize(static_cast<int64_t>(out.size()) + int64_t(n) * channels);
    for (int i = 0; i < n; ++i) {
      out.push_back(left[i] / 32768.0f);
      if (channels == 2) out.push_back(right[i] / 32768.0f);
    }
  };
  auto decode = [&](const uint8_t* data, size_t len) {
    int n = hip_decode1_headers(hip, const_cast<unsigned char*>(data), len, left.data(), right.data(), &mp3);
    if (n < 0) throw InvalidDataException("The MP3 stream is corrupt.");
    take(n);
    return n;
  };
  // Each call decodes at most one frame; frames left in the decoder are taken by later calls.
  constexpr size_t kFeed = 4096;
  while (pos < bytes.size()) {
    size_t len = std::min(kFeed, bytes.size() - pos);
    int n = decode(bytes.data() + pos, len);
    pos += len;
    while (n > 0) n = decode(nullptr, 0);
  }
  // At the end every buffered frame is drained. Some calls use up a frame and give no samples
  // (the encoder's information frame, a frame whose bit reservoir is missing), so a single 0 does
  // not mean the decoder is empty; a decoder without a whole frame left answers 0 every time.
  constexpr int kEmptyCalls = 4;
  for (int empty = 0; empty < kEmptyCalls;) empty = decode(nullptr, 0) > 0 ? 0 : empty + 1;
  if (out.empty() || channels == 0) throw InvalidDataException("The data holds no MP3 frames.");
  return AudioClip::FromSamples(std::move(name), std::move(out), channels, rate);
}

std::vector<uint8_t> AudioCodec::EncodeWav(const AudioClip& clip) {
  return EncodeWav(clip.AllSamples(), clip.channels(), clip.frequency());
}

std::vector<uint8_t> AudioCodec::EncodeWav(std::span<const float> samples, int channels, int frequency) {
  if (channels <= 0) throw ArgumentOutOfRangeException("channels", std::to_string(channels));
  if (frequency <= 0) throw ArgumentOutOfRangeException("frequency", std::to_string(frequency));
  uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataSize);
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
  };
  tag("RIFF");
  u32(36 + dataSize);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(frequency));
  u32(static_cast<uint32_t>(frequency * channels * 2));
  u16(static_cast<uint16_t>(channels * 2));
  u16(16);
  tag("data");
  u32(dataSize);
  for (float f : samples) {
    float c = std::clamp(f, -1.0f, 1.0f);
    u16(static_cast<uint16_t>(static_cast<int16_t>(std::lrint(c * 32767.0f))));
  }
  return out;
}

std::vector<uint8_t> AudioCodec::EncodeOgg(std::span<const float> samples, int channels, int frequency,
                                           float quality) {
  if (channels <= 0) throw ArgumentOutOfRangeException("channels", std::to_string(channels));
  if (frequency <= 0) throw ArgumentOutOfRangeException("frequency", std::to_string(frequency));
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, frequency, std::clamp(quality, -0.1f, 1.0f)) != 0) {
    vorbis_info_clear(&vi);
    throw ArgumentException("The Vorbis encoder does not take " + std::to_string(channels) + " channels at " +
                            std::to_string(frequency) + " Hz.");
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  std::vector<uint8_t> out;
  auto pages = [&](bool flush) {
    ogg_page og;
    while (flush ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
      out.insert(out.end(), og.header, og.header + og.header_len);
      out.insert(out.end(), og.body, og.body + og.body_len);
    }
  };
  auto drain = [&] {
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        pages(false);
      }
    }
  };
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  pages(true);
  size_t frames = samples.size() / channels;
  for (size_t at = 0; at < frames; at += 4096) {
    int n = static_cast<int>(std::min<size_t>(4096, frames - at));
    float** buffer = vorbis_analysis_buffer(&vd, n);
    for (int i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(at + i) * channels + c];
    vorbis_analysis_wrote(&vd, n);
    drain();
  }
  vorbis_analysis_wrote(&vd, 0);
  drain();
  pages(true);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

std::vector<uint8_t> AudioCodec::EncodeMp3(std::span<const float> samples, int channels, int frequency,
                                           int kbps) {
  if (channels != 1 && channels != 2) throw ArgumentOutOfRangeException("channels", std::to_string(channels));
  if (frequency <= 0) throw ArgumentOutOfRangeException("frequency", std::to_string(frequency));
  lame_t lame = lame_init();
  if (!lame) throw InvalidOperationException("The MP3 encoder could not start.");
  struct Closer {
    lame_t l;
    ~Closer() { lame_close(l); }
  } closer{lame};
  lame_set_num_channels(lame, channels);
  lame_set_in_samplerate(lame, frequency);
  // Left alone, LAME picks the output rate from the bit rate (44.1 kHz at 96 kbps becomes 32 kHz).
  if (IsMpegRate(frequency)) lame_set_out_samplerate(lame, frequency);
  lame_set_mode(lame, channels == 1 ? MONO : JOINT_STEREO);
  // The information frame lets decoders trim the encoder's delay and padding.
  lame_set_bWriteVbrTag(lame, 1);
  lame_set_brate(lame, kbps);
  if (lame_init_params(lame) < 0) throw ArgumentException("The MP3 encoder refuses these settings.");
  size_t frames = samples.size() / channels;
  std::vector<short> left(frames), right(frames);
  for (size_t i = 0; i < frames; ++i) {
    left[i] = static_cast<short>(std::lrint(std::clamp(samples[i * channels], -1.0f, 1.0f) * 32767));
    right[i] =
        static_cast<short>(std::lrint(std::clamp(samples[i * channels + channels - 1], -1.0f, 1.0f) * 32767));
  }
  // The encoder's own bound: 1.25 x samples + 7200 bytes.
  std::vector<uint8_t> out(frames * 5 / 4 + 7200);
  int n = lame_encode_buffer(lame, left.data(), channels == 2 ? right.data() : nullptr,
                             static_cast<int>(frames), out.data(), static_cast<int>(out.size()));
  if (n < 0) throw InvalidOperationException("The MP3 encoder failed (" + std::to_string(n) + ").");
  int m = lame_encode_flush(lame, out.data() + n, static_cast<int>(out.size()) - n);
  if (m < 0) throw InvalidOperationException("The MP3 encoder failed (" + std::to_string(m) + ").");
  out.resize(static_cast<size_t>(n + m));
  // The first frame was written blank; the finished information frame takes its place.
  std::vector<uint8_t> tag(kMaxTagFrame);
  size_t tagSize = lame_get_lametag_frame(lame, tag.data(), tag.size());
  size_t at = Id3Length(out);
  if (tagSize > 0 && tagSize <= tag.size() && at + tagSize <= out.size())
    std::memcpy(out.data() + at, tag.data(), tagSize);
  return out;
}

}  // namespace Engine
