/*
 * Keeps the settings as one value, replaced whole by Set; Current returns a copy, which a later
 * Set leaves unchanged.
 */
#include "speech/config/SpeechServiceSettings.h"

#include "platform/runtime/PerWorld.h"

namespace VeskSpeechModule {
namespace {
Engine::LockedPerWorld<SpeechServiceSettings> settings;
}

SpeechServiceSettings SpeechServiceSettings::Current() {
  return settings.With([](SpeechServiceSettings& s) { return s; });
}

void SpeechServiceSettings::Set(SpeechServiceSettings value) {
  settings.With([&](SpeechServiceSettings& s) { s = std::move(value); });
}

}  // namespace VeskSpeechModule
