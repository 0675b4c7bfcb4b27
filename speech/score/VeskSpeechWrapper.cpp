/*
 * Passes a finished recording down a chain: UploadRecording finds the initializer in the loaded
 * scenes, the initializer calls its wrapper, and the wrapper calls the client. A link without its
 * successor returns an empty task handle instead of raising, and UploadRecording reports that as
 * false. InstallAtStartUp builds the whole chain and has to run before the first recording, unless
 * a scene brings its own initializer with a wrapper.
 */
#include "speech/score/VeskSpeechWrapper.h"

#include "engine/debug/Debug.h"
#include "platform/scene/GameObject.h"
#include "speech/score/SpeechCredentials.h"

namespace Assets::Scripts::ModuleWrappers {

VeskSpeechWrapper::VeskSpeechWrapper(std::string baseEndpoint,
                                     VeskSpeechModule::VeskSpeech::TokenGetter getAccessToken,
                                     VeskSpeechModule::VeskSpeech::SessionRefresher refreshSession)
    : veskSpeech_(VeskSpeechModule::VeskSpeech::Create(std::move(baseEndpoint), std::move(getAccessToken),
                                                       std::move(refreshSession))) {}

Engine::Task<void> VeskSpeechWrapper::UploadAudioClipAsync(const std::string& profileId,
                                                           std::shared_ptr<Engine::AudioClip> audio,
                                                           const std::string& targetSentence,
                                                           const std::string& activityId,
                                                           bool autoRefreshSession) {
  if (!veskSpeech_) return {};
  return veskSpeech_->UploadAudioClipAsync(profileId, std::move(audio), targetSentence, activityId,
                                           autoRefreshSession);
}

}  // namespace Assets::Scripts::ModuleWrappers

namespace Common::ModuleInitializer {

Engine::Task<void> VeskSpeechInitializer::UploadAudioClipAsync(const std::string& profileId,
                                                               std::shared_ptr<Engine::AudioClip> audio,
                                                               const std::string& targetSentence,
                                                               const std::string& activityId,
                                                               bool autoRefreshSession) {
  if (!wrapper_) return {};
  return wrapper_->UploadAudioClipAsync(profileId, std::move(audio), targetSentence, activityId,
                                        autoRefreshSession);
}

VeskSpeechInitializer* VeskSpeechInitializer::InstallAtStartUp(const std::string& baseEndpoint) {
  // Built before the lookup and before any object is created, so a missing base address raises
  // even if an initializer exists, and a failure leaves no half-built object in the scene. The
  // lambdas ask SpeechCredentials at each call, so a later sign-in or refresh takes effect without
  // a new client.
  auto wrapper = std::make_shared<Assets::Scripts::ModuleWrappers::VeskSpeechWrapper>(
      baseEndpoint, [] { return VeskSpeechModule::SpeechCredentials::AccessToken(); },
      [] { return VeskSpeechModule::SpeechCredentials::RefreshSession(); });
  // The wrapper just built is dropped here, and the existing initializer keeps the one it has.
  if (auto* existing = Engine::FindObjectOfType<VeskSpeechInitializer>(true)) return existing;
  auto* object = Engine::GameObject::Create(ObjectName);
  auto* initializer = object->AddComponent<VeskSpeechInitializer>();
  initializer->Initialize(std::move(wrapper));
  // Without this the next scene load would destroy the object, and UploadRecording would then find
  // no initializer and return false.
  Engine::DontDestroyOnLoad(object);
  return initializer;
}

bool VeskSpeechInitializer::UploadRecording(const std::string& profileId,
                                            std::shared_ptr<Engine::AudioClip> clip,
                                            const std::string& targetText, const std::string& activityId) {
  if (!clip || targetText.empty()) return false;
  auto* initializer = Engine::FindObjectOfType<VeskSpeechInitializer>(true);
  if (!initializer) return false;
  // The client encodes the clip before this call returns, so UploadRecording belongs on the main
  // thread and takes as long as the encoding.
  auto upload = initializer->UploadAudioClipAsync(profileId, std::move(clip), targetText, activityId, true);
  // An empty handle means that the wrapper or its client is missing. It has to be caught before
  // ContinueWith, which needs a real task.
  if (!upload.IsValid()) return false;
  // Nobody waits for it; a failure is only written to the log.
  upload.ContinueWith([](Engine::Task<void> done) {
    if (auto error = done.Exception()) {
      try {
        // The task holds its error as an exception pointer, and rethrowing it is the way to get at
        // the exception object for the log.
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Debug::LogException(e);
      }
    }
  });
  return true;
}

}  // namespace Common::ModuleInitializer
