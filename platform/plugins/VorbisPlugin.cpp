/*
 * Encodes interleaved floats to an Ogg Vorbis file and decodes such files back, whole or in steps.
 * Writing runs from WriteAllPcmDataToFile through Encode, which feeds libvorbis block by block
 * while DrainPackets moves the finished packets into Ogg pages and onto the file. Both ways of
 * reading share Open and Read; the whole-file call closes its stream itself, while a stream from
 * OpenReadFileStream stays with the caller until CloseFileStream. Exported calls return status
 * codes, negated in ReadFromFileStream because its positive results are sample counts.
 */
#include "platform/plugins/VorbisPlugin.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Owns the encoder's state so every path out releases it.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // These flags record how far setup got, since Encode can return before dsp, block or stream is
  // initialised.
  bool dspReady = false;
  bool streamReady = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    // Teardown reverses setup: the block refers to dsp and dsp to info, so info is cleared last.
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
    // No packet is taken here: the block goes through bitrate management, and the flush loop below
    // collects the packets.
    if (vorbis_analysis(&e.block, nullptr) != 0) return false;
    if (vorbis_bitrate_addblock(&e.block) != 0) return false;
    while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
      ogg_stream_packetin(&e.stream, &packet);
      // Gives a page only once enough data has gathered; the rest waits in the stream for later
      // packets or Encode's final flush.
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
  // The serial number identifies the logical stream within Ogg; the mask keeps it non-negative.
  ogg_stream_init(&e.stream, static_cast<int>(random() & 0x7fffffff));
  e.streamReady = true;

  ogg_packet identification, comments, setup;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &identification, &comments, &setup);
  ogg_stream_packetin(&e.stream, &identification);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &setup);
  ogg_page page;
  // Flushing forces the three headers out now, so that audio starts on a fresh page as Vorbis
  // requires.
  while (ogg_stream_flush(&e.stream, &page) != 0)
    if (!WritePage(file, page)) return VorbisPluginFileWrite;

  // For 8000 floats, 2 channels and a step of 1024 this gives 4000 frames at 512 per step: seven
  // full steps and a last one of 416.
  const int32_t frames = length / channels;
  // At least one frame, or a step smaller than the channel count would never advance the loop.
  const int32_t framesPerStep = std::max(1, step / channels);
  for (int32_t at = 0; at < frames; at += framesPerStep) {
    int32_t n = std::min(framesPerStep, frames - at);
    // libvorbis wants one array per channel, so the loop below splits the interleaved frames.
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
  // Zero frames marks the end of the input; the drain after it collects the remaining packets, the
  // last one flagged as end of stream.
  vorbis_analysis_wrote(&e.dsp, 0);
  if (!DrainPackets(e, file)) return VorbisPluginEncode;
  while (ogg_stream_flush(&e.stream, &page) != 0)
    if (!WritePage(file, page)) return VorbisPluginFileWrite;
  return VorbisPluginOk;
}

// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf8Of(const char16_t* text) {
  std::string out;
  for (; *text; ++text) {
    char32_t cp = *text;
    // Reading text[1] stays within the string: at worst it is the terminator, which is no low
    // surrogate.
    if (cp >= 0xD800 && cp <= 0xDBFF && text[1] >= 0xDC00 && text[1] <= 0xDFFF) {
      // For D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra increment below skips
      // the second unit.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[1] - 0xDC00);
      ++text;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      // Three bytes, for example U+20AC becomes E2 82 AC.
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

struct ReadStream {
  OggVorbis_File file;
  int channels = 0;
};

// Returns a stream the caller must clear and delete, or null with the outputs untouched; either
// output pointer may be null.
ReadStream* Open(const std::string& path, int32_t* channels, int32_t* frequency) {
  auto* stream = new ReadStream;
  if (path.empty() || ov_fopen(path.c_str(), &stream->file) != 0) {
    delete stream;
    return nullptr;
  }
  const vorbis_info* info = ov_info(&stream->file, -1);
  if (!info || info->channels <= 0) {
    // Once ov_fopen has succeeded the file belongs to the decoder, so ov_clear must close it
    // before the delete.
    ov_clear(&stream->file);
    delete stream;
    return nullptr;
  }
  stream->channels = info->channels;
  if (channels) *channels = info->channels;
  if (frequency) *frequency = static_cast<int32_t>(info->rate);
  return stream;
}

// Up to `max` interleaved floats of whole frames; 0 at the end, negative on a failure.
int32_t Read(ReadStream& stream, float* out, int32_t max) {
  // Rounds down to whole frames: 301 floats of stereo give 150 frames, so at most 300 floats.
  int frames = max / stream.channels;
  if (frames <= 0) return 0;
  float** pcm = nullptr;
  int section = 0;
  long got;
  // OV_HOLE reports a gap in the data, not the end; decoding resumes after it.
  do {
    got = ov_read_float(&stream.file, &pcm, frames, &section);
  } while (got == OV_HOLE);
  if (got < 0) return -VorbisPluginDecode;
  for (long i = 0; i < got; ++i)
    for (int c = 0; c < stream.channels; ++c) out[i * stream.channels + c] = pcm[c][i];
  return static_cast<int32_t>(got * stream.channels);
}

}  // namespace

extern "C" int32_t ReadAllPcmDataFromFile(const char16_t* filePath, float** samples, int32_t* samplesLength,
                                          int32_t* channels, int32_t* frequency, int32_t maxSamplesToRead) {
  if (!samples || !samplesLength || !channels || !frequency) return VorbisPluginInvalidArgument;
  *samples = nullptr;
  *samplesLength = *channels = *frequency = 0;
  // The outputs are cleared before this check, so a rejected path or count also leaves them none
  // and 0.
  if (!filePath || maxSamplesToRead <= 0) return VorbisPluginInvalidArgument;
  int32_t ch = 0, rate = 0;
  ReadStream* stream = Open(Utf8Of(filePath), &ch, &rate);
  if (!stream) return VorbisPluginFileRead;
  // Room for at least one frame; with 1 float for stereo, Read would return 0 and look like the
  // end.
  std::vector<float> all, step(static_cast<size_t>(std::max(maxSamplesToRead, ch)));
  int32_t got;
  while ((got = Read(*stream, step.data(), static_cast<int32_t>(step.size()))) > 0)
    all.insert(all.end(), step.begin(), step.begin() + got);
  // Closed before got is examined, so a decoding failure releases the stream too.
  ov_clear(&stream->file);
  delete stream;
  if (got < 0) return -got;
  // At least one float is allocated, because malloc(0) may return null and an empty stream would
  // then look like a failed allocation.
  auto* native = static_cast<float*>(std::malloc(std::max<size_t>(1, all.size()) * sizeof(float)));
  if (!native) return VorbisPluginDecode;
  std::copy(all.begin(), all.end(), native);
  *samples = native;
  *samplesLength = static_cast<int32_t>(all.size());
  *channels = ch;
  *frequency = rate;
  return VorbisPluginOk;
}

extern "C" int32_t FreeSamplesArrayNativeMemory(float** samples) {
  if (!samples) return VorbisPluginInvalidArgument;
  // Freeing null does nothing, so a second call on the same pointer variable also succeeds.
  std::free(*samples);
  *samples = nullptr;
  return VorbisPluginOk;
}

extern "C" void* OpenReadFileStream(const char* filePath, int32_t* channels, int32_t* frequency) {
  return filePath ? Open(filePath, channels, frequency) : nullptr;
}

// The buffer must hold at least one frame: a smaller maximum returns 0, just as the end of the
// stream does.
extern "C" int32_t ReadFromFileStream(void* stream, float* samplesToFill, int32_t maxSamplesToRead) {
  if (!stream || !samplesToFill || maxSamplesToRead < 0) return -VorbisPluginInvalidArgument;
  return Read(*static_cast<ReadStream*>(stream), samplesToFill, maxSamplesToRead);
}

// Ends the caller's ownership; the handle must not be used afterwards.
extern "C" int32_t CloseFileStream(void* stream) {
  if (!stream) return VorbisPluginInvalidArgument;
  auto* open = static_cast<ReadStream*>(stream);
  ov_clear(&open->file);
  delete open;
  return VorbisPluginOk;
}

extern "C" int32_t WriteAllPcmDataToFile(const char* filePath, const float* samples, int32_t samplesLength,
                                         int32_t channels, int32_t frequency, float base_quality,
                                         int32_t samplesToRead) {
  // All arguments are checked before the file is opened, so a rejected call leaves an existing
  // file alone. The negated quality range also rejects NaN, which fails both comparisons.
  if (!filePath || !*filePath || !samples || samplesLength <= 0 || channels <= 0 || channels > 255 ||
      samplesLength % channels != 0 || frequency <= 0 || samplesToRead <= 0 ||
      !(base_quality >= -0.1f && base_quality <= 1.0f))
    return VorbisPluginInvalidArgument;
  std::FILE* file = std::fopen(filePath, "wb");
  if (!file) return VorbisPluginFileOpen;
  int32_t status = Encode(file, samples, samplesLength, channels, frequency, base_quality, samplesToRead);
  // fclose writes out buffered data and can fail itself; an earlier error status is kept.
  if (std::fclose(file) != 0 && status == VorbisPluginOk) status = VorbisPluginFileWrite;
  if (status != VorbisPluginOk) std::remove(filePath);
  return status;
}
