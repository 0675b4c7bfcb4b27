/*
 * Encodes through a file because the library call takes a path: Encode checks the sample count,
 * has the library write the file, tests the status and reads the bytes back.
 */
#include "speech/recognition/NativePcmEncoder.h"

#include <limits>

#include "platform/device/Files.h"
#include "platform/plugins/VorbisPlugin.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Guid.h"

namespace VeskSpeechModule::SpeechRecognition {

NativePcmEncoder::NativePcmEncoder(std::string tempDirectory) : tempDirectory_(std::move(tempDirectory)) {
  if (!Engine::Files::DirectoryExists(tempDirectory_)) Engine::Files::CreateDirectory(tempDirectory_);
}

std::vector<std::uint8_t> NativePcmEncoder::Encode(std::span<const float> pcmSamples, int channelCount,
                                                   int sampleRate) {
  if (pcmSamples.empty()) return {};
  // The library takes the count as a 32-bit integer, so a larger one would not survive the cast
  // below.
  if (pcmSamples.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw Engine::ArgumentOutOfRangeException("pcmSamples", std::to_string(pcmSamples.size()));
  auto path = std::filesystem::path(tempDirectory_) / Engine::Guid::NewGuid().ToString("N");
  // Declared before the write so that it also runs when the status check throws. On success the
  // bytes are read before the destructor deletes the file, and the error_code overload keeps a
  // failed delete from throwing there.
  struct RemoveFile {
    std::filesystem::path path;
    ~RemoveFile() {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
  } remove{path};
  int32_t status =
      WriteAllPcmDataToFile(path.string().c_str(), pcmSamples.data(), static_cast<int32_t>(pcmSamples.size()),
                            channelCount, sampleRate, 0.4f, 1024);
  if (status != 0) throw Engine::Exception(Engine::Format("{0} error: {1}", PluginName, status));
  return Engine::Files::ReadAllBytes(path);
}

}  // namespace VeskSpeechModule::SpeechRecognition
