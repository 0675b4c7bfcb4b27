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
  VorbisPluginFileRead = 6,         // the file is missing or holds no Ogg Vorbis stream
  VorbisPluginDecode = 7,           // the stream broke off while it was read
};

// Encodes `samplesLength` interleaved floats (`channels` channels at `frequency` Hz) at variable
// bit rate `base_quality` (-0.1..1), feeding the encoder `samplesToRead` floats per step, and
// writes the stream to `filePath` (UTF-8), replacing the file. A file left by a failure is
// removed.
int32_t WriteAllPcmDataToFile(const char* filePath, const float* samples, int32_t samplesLength,
                              int32_t channels, int32_t frequency, float base_quality, int32_t samplesToRead);

// The reading side of the library. The app calls none of them; they read back what the entry
// above writes.
//
// Decodes the whole file at `filePath` (UTF-16) into a new native array of interleaved floats,
// read `maxSamplesToRead` floats at a time; the array is released with
// FreeSamplesArrayNativeMemory. On failure the outputs are none and 0.
int32_t ReadAllPcmDataFromFile(const char16_t* filePath, float** samples, int32_t* samplesLength,
                               int32_t* channels, int32_t* frequency, int32_t maxSamplesToRead);
// Releases an array of ReadAllPcmDataFromFile and sets the pointer to none.
int32_t FreeSamplesArrayNativeMemory(float** samples);
// Opens the file at `filePath` (UTF-8) for reading in steps; none when it holds no Ogg Vorbis.
void* OpenReadFileStream(const char* filePath, int32_t* channels, int32_t* frequency);
// Fills `samplesToFill` with up to `maxSamplesToRead` interleaved floats (whole frames); the
// number written, 0 at the end of the stream, or the negative status of a failure.
int32_t ReadFromFileStream(void* stream, float* samplesToFill, int32_t maxSamplesToRead);
int32_t CloseFileStream(void* stream);
}
