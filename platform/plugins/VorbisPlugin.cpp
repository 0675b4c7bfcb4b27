#include "platform/plugins/VorbisPlugin.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <random>

namespace {

// Owns the encoder's state so every path out releases it.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  bool dspReady = false;
  bool streamReady = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (streamReady) ogg_stream_clear(&stream);
    if (dspReady) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

bool WritePage(std::FILE* file, const ogg_page& page) {
  return std::fwrite(page.header, 1, page.header_len, file) == static_cast<size_t>(page.header_len) &&
         std::fwrite(page.body, 1, page.body_len, file) == static_cast<size_t>(page.body_len);
}

// Moves every finished packet into the stream and writes full pages.
bool DrainPackets(Encoder& e, std::FILE* file) {
  ogg_packet packet;
  ogg_page page;
  while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
    if (vorbis_analysis(&e.block, nullptr) != 0) return false;
    if (vorbis_bitrate_addblock(&e.block) != 0) return false;
    while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
      ogg_stream_packetin(&e.stream, &packet);
      while (ogg_stream_pageout(&e.stream, &page) != 0)
        if (!WritePage(file, page)) return false;
    }
  }
  return true;
}

int32_t Encode(std::FILE* file, const float* samples, int32_t length, int32_t channels, int32_t frequency,
               float quality, int32_t step) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, channels, frequency, quality) != 0) return VorbisPluginEncoderInit;
  if (vorbis_analysis_init(&e.dsp, &e.info) != 0) return VorbisPluginEncoderInit;
  vorbis_block_init(&e.dsp, &e.block);
  e.dspReady = true;
  std::random_device random;
  ogg_stream_init(&e.stream, static_cast<int>(random() & 0x7fffffff));
  e.streamReady = true;

  ogg_packet identification, comments, setup;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &identification, &comments, &setup);
  ogg_stream_packetin(&e.stream, &identification);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &setup);
  ogg_page page;
  while (ogg_stream_flush(&e.stream, &page) != 0)
    if (!WritePage(file, page)) return VorbisPluginFileWrite;

  const int32_t frames = length / channels;
  const int32_t framesPerStep = std::max(1, step / channels);
  for (int32_t at = 0; at < frames; at += framesPerStep) {
    int32_t n = std::min(framesPerStep, frames - at);
    float** buffer = vorbis_analysis_buffer(&e.dsp, n);
    for (int32_t i = 0; i < n; ++i)
      for (int32_t c = 0; c < channels; ++c) {
        float x = samples[(at + i) * channels + c];
        // NaN or infinities would poison the encoder's analysis.
        buffer[c][i] = std::isfinite(x) ? x : 0.0f;
      }
    if (vorbis_analysis_wrote(&e.dsp, n) != 0) return VorbisPluginEncode;
    if (!DrainPackets(e, file)) return VorbisPluginEncode;
  }
  vorbis_analysis_wrote(&e.dsp, 0);
  if (!DrainPackets(e, file)) return VorbisPluginEncode;
  while (ogg_stream_flush(&e.stream, &page) != 0)
    if (!WritePage(file, page)) return VorbisPluginFileWrite;
  return VorbisPluginOk;
}

}  // namespace

extern "C" int32_t WriteAllPcmDataToFile(const char* filePath, const float* samples, int32_t samplesLength,
                                         int32_t channels, int32_t frequency, float base_quality,
                                         int32_t samplesToRead) {
  if (!filePath || !*filePath || !samples || samplesLength <= 0 || channels <= 0 || channels > 255 ||
      samplesLength % channels != 0 || frequency <= 0 || samplesToRead <= 0 ||
      !(base_quality >= -0.1f && base_quality <= 1.0f))
    return VorbisPluginInvalidArgument;
  std::FILE* file = std::fopen(filePath, "wb");
  if (!file) return VorbisPluginFileOpen;
  int32_t status = Encode(file, samples, samplesLength, channels, frequency, base_quality, samplesToRead);
  if (std::fclose(file) != 0 && status == VorbisPluginOk) status = VorbisPluginFileWrite;
  if (status != VorbisPluginOk) std::remove(filePath);
  return status;
}
