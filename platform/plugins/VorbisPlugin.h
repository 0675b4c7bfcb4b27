#pragma once
// The phone's native Ogg Vorbis library ("VorbisPlugin"), as the app calls it: one C entry point
// that writes float samples to a file as one complete Ogg Vorbis stream. Status 0 is success.
#include <cstdint>

extern "C" {

// Status codes of WriteAllPcmDataToFile.
enum VorbisPluginStatus : int32_t {
  VorbisPluginOk = 0,
  VorbisPluginInvalidArgument = 1,  // no path, no samples; a bad count, channel count, rate or quality
  VorbisPluginEncoderInit = 2,      // the encoder refused the channels, rate or quality
  VorbisPluginFileOpen = 3,         // the file could not be created
  VorbisPluginFileWrite = 4,        // writing the file failed
  VorbisPluginEncode = 5,           // the encoder failed on the samples
};

// Encodes `samplesLength` interleaved floats (`channels` channels at `frequency` Hz) at variable
// bit rate `base_quality` (-0.1..1), feeding the encoder `samplesToRead` floats per step, and
// writes the stream to `filePath` (UTF-8), replacing the file. A file left by a failure is
// removed.
int32_t WriteAllPcmDataToFile(const char* filePath, const float* samples, int32_t samplesLength,
                              int32_t channels, int32_t frequency, float base_quality, int32_t samplesToRead);
}
