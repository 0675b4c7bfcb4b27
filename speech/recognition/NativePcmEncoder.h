#pragma once
// One complete Ogg Vorbis file per chunk through the native "VorbisPlugin" library: written to a
// fresh file in the temporary folder, read back whole, deleted in every case.
#include <string>

#include "speech/recognition/IPcmEncoder.h"

namespace VeskSpeechModule::SpeechRecognition {

class NativePcmEncoder final : public IPcmEncoder {
 public:
  static constexpr const char* PluginName = "VorbisPlugin";
  // Creates the folder (with missing parents) when it does not exist.
  explicit NativePcmEncoder(std::string tempDirectory);
  // Engine::Exception "VorbisPlugin error: <status>" when the library fails; the file error when
  // the file cannot be read back.
  std::vector<std::uint8_t> Encode(std::span<const float> pcmSamples, int channelCount,
                                   int sampleRate) override;

  const std::string& TempDirectory() const { return tempDirectory_; }

 private:
  std::string tempDirectory_;
};

}  // namespace VeskSpeechModule::SpeechRecognition
