/*
 * Encodes a chunk of interleaved floats into a self-contained Ogg Vorbis stream with libvorbis and
 * libogg. Data passes from the analysis buffer through Vorbis blocks and packets into Ogg pages,
 * whose bytes are appended to the output. Codec state is built afresh for each call, so nothing
 * carries over between chunks.
 */
#include "speech/recognition/ManagedPcmEncoder.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <random>
#include <string>

#include "platform/runtime/Errors.h"

namespace VeskSpeechModule::SpeechRecognition {
namespace {

// Owns the libvorbis and libogg state of one call. It must stay in place, because the block points
// at dsp and dsp points at info. The flags tell the destructor which parts were set up, so a
// refused format clears only info and comment.
struct Codec {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  bool dspReady = false, streamReady = false;
  Codec() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Codec() {
    if (streamReady) ogg_stream_clear(&stream);
    // The block goes before the dsp state it refers to, and both go before info.
    if (dspReady) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

// Copies at once, because a page only points into the stream's own memory, which later stream
// calls may reuse.
void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

void MovePackets(Codec& c, std::vector<std::uint8_t>& out) {
  ogg_packet packet;
  ogg_page page;
  while (vorbis_analysis_blockout(&c.dsp, &c.block) == 1) {
    // No packet is taken here; the bitrate manager receives the block and hands its packets out
    // below.
    vorbis_analysis(&c.block, nullptr);
    vorbis_bitrate_addblock(&c.block);
    while (vorbis_bitrate_flushpacket(&c.dsp, &packet) == 1) {
      ogg_stream_packetin(&c.stream, &packet);
      while (ogg_stream_pageout(&c.stream, &page) != 0) Append(out, page);
    }
  }
}

}  // namespace

std::vector<std::uint8_t> ManagedPcmEncoder::Encode(std::span<const float> pcmSamples, int channelCount,
                                                    int sampleRate) {
  if (pcmSamples.empty()) return {};
  if (channelCount <= 0)
    throw Engine::ArgumentOutOfRangeException("channelCount", std::to_string(channelCount));
  const std::size_t frames = pcmSamples.size() / static_cast<std::size_t>(channelCount);
  // Rounds down to whole blocks: 5000 stereo samples are 2500 frames, so 2048 are kept and the
  // last 452 dropped.
  const std::size_t kept = frames / WriteBufferSize * WriteBufferSize;

  Codec c;
  if (vorbis_encode_init_vbr(&c.info, channelCount, sampleRate, 0.5f) != 0)
    throw Engine::InvalidOperationException("The Vorbis encoder refused " + std::to_string(channelCount) +
                                            " channels at " + std::to_string(sampleRate) + " Hz.");
  vorbis_analysis_init(&c.dsp, &c.info);
  vorbis_block_init(&c.dsp, &c.block);
  c.dspReady = true;
  std::random_device random;
  // Ogg identifies a logical stream by its serial number; the mask keeps it non-negative.
  ogg_stream_init(&c.stream, static_cast<int>(random() & 0x7fffffff));
  c.streamReady = true;

  std::vector<std::uint8_t> out;
  ogg_packet identification, comments, setup;
  vorbis_analysis_headerout(&c.dsp, &c.comment, &identification, &comments, &setup);
  // Vorbis requires the three headers in this order. The flush after them closes their page, so
  // audio starts on a new one.
  ogg_stream_packetin(&c.stream, &identification);
  ogg_stream_packetin(&c.stream, &comments);
  ogg_stream_packetin(&c.stream, &setup);
  ogg_page page;
  while (ogg_stream_flush(&c.stream, &page) != 0) Append(out, page);

  // Runs one pass beyond the last block: with 2048 kept, offsets 0 and 1024 write audio and 2048
  // ends the stream.
  for (std::size_t offset = 0; offset <= kept; offset += WriteBufferSize) {
    if (offset == kept) {
      // Writing zero frames marks the end of the stream and lets the encoder release what it still
      // holds.
      vorbis_analysis_wrote(&c.dsp, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&c.dsp, WriteBufferSize);
      for (int i = 0; i < WriteBufferSize; ++i)
        for (int ch = 0; ch < channelCount; ++ch) {
          float x = pcmSamples[(offset + i) * channelCount + ch];
          // NaN and infinity become silence, so they never enter the encoder's analysis.
          buffer[ch][i] = std::isfinite(x) ? x : 0.0f;
        }
      vorbis_analysis_wrote(&c.dsp, WriteBufferSize);
    }
    MovePackets(c, out);
  }
  while (ogg_stream_flush(&c.stream, &page) != 0) Append(out, page);
  return out;
}

}  // namespace VeskSpeechModule::SpeechRecognition
