#pragma once
// What the recording activities hold of the speech-score client: one upload operation, reached
// through the persistent VeskSpeechInitializer object that the start-up builds.
#include <memory>
#include <string>

#include "platform/scene/GameObject.h"
#include "speech/score/VeskSpeech.h"

namespace Common::ModuleWrappers {

class IVeskSpeechWrapper {
 public:
  virtual ~IVeskSpeechWrapper() = default;
  virtual Engine::Task<void> UploadAudioClipAsync(const std::string& profileId,
                                                  std::shared_ptr<Engine::AudioClip> audio,
                                                  const std::string& targetSentence,
                                                  const std::string& activityId, bool autoRefreshSession) = 0;
};

}  // namespace Common::ModuleWrappers

namespace Assets::Scripts::ModuleWrappers {

class VeskSpeechWrapper final : public Common::ModuleWrappers::IVeskSpeechWrapper {
 public:
  // Builds the client with the same arguments (and the same failures).
  VeskSpeechWrapper(std::string baseEndpoint, VeskSpeechModule::VeskSpeech::TokenGetter getAccessToken,
                    VeskSpeechModule::VeskSpeech::SessionRefresher refreshSession);
  explicit VeskSpeechWrapper(std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech)
      : veskSpeech_(std::move(veskSpeech)) {}

  // The client's upload; no task (an invalid handle) without a client.
  Engine::Task<void> UploadAudioClipAsync(const std::string& profileId,
                                          std::shared_ptr<Engine::AudioClip> audio,
                                          const std::string& targetSentence, const std::string& activityId,
                                          bool autoRefreshSession) override;
  const std::shared_ptr<VeskSpeechModule::IVeskSpeech>& Client() const { return veskSpeech_; }

 private:
  std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech_;
};

}  // namespace Assets::Scripts::ModuleWrappers

namespace Common::ModuleInitializer {

// The persistent holder of the app's speech wrapper.
class VeskSpeechInitializer final : public Engine::MonoBehaviour {
 public:
  static constexpr const char* ObjectName = "VeskSpeechInitializer";

  // Stores the wrapper (a later call replaces it).
  void Initialize(std::shared_ptr<ModuleWrappers::IVeskSpeechWrapper> wrapper) {
    wrapper_ = std::move(wrapper);
  }
  const std::shared_ptr<ModuleWrappers::IVeskSpeechWrapper>& Wrapper() const { return wrapper_; }
  // The wrapper's upload; no task and nothing done without a wrapper.
  Engine::Task<void> UploadAudioClipAsync(const std::string& profileId,
                                          std::shared_ptr<Engine::AudioClip> audio,
                                          const std::string& targetSentence, const std::string& activityId,
                                          bool autoRefreshSession);

  // The start-up's part: a wrapper over a client of `baseEndpoint` with the account's token and
  // session refresh, given to a new persistent "VeskSpeechInitializer" unless the scenes hold one
  // already (which keeps its own wrapper). Returns the initializer in use.
  static VeskSpeechInitializer* InstallAtStartUp(const std::string& baseEndpoint);

  // What a recording activity does with a finished recording: skipped without a clip, without a
  // target text or without an initializer in the loaded scenes; otherwise uploaded in the
  // background with autoRefreshSession set, its outcome not looked at. True when started.
  static bool UploadRecording(const std::string& profileId, std::shared_ptr<Engine::AudioClip> clip,
                              const std::string& targetText, const std::string& activityId);

 private:
  std::shared_ptr<ModuleWrappers::IVeskSpeechWrapper> wrapper_;
};

}  // namespace Common::ModuleInitializer
