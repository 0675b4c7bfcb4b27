#pragma once
// The phonemes and the handwriting activities the dashboard shows, configured as data; look-ups
// by key log a warning and give null for an absent key; maps are built on first look-up and kept.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace VazDashboard::Configuration {

class PhonemeConfig {
 public:
  struct Fields {
    std::optional<std::string> ipa;
    std::vector<std::string> graphemes, representativeGraphemes, exampleKeywords;
    Engine::AudioClip* audioClip = nullptr;
    // Keeps a loaded `audioClip` alive.
    std::shared_ptr<Engine::AudioClip> audioClipAsset;
    bool underlineGrapheme = false;
    int order = 0;
  };
  static std::shared_ptr<PhonemeConfig> Construct(Fields fields) {
    return std::shared_ptr<PhonemeConfig>(new PhonemeConfig(std::move(fields)));
  }
  // NullReferenceException "IPA can't be null." when unset.
  const std::string& IPA() const;
  const std::vector<std::string>& Graphemes() const { return f.graphemes; }
  const std::vector<std::string>& RepresentativeGraphemes() const { return f.representativeGraphemes; }
  const std::vector<std::string>& ExampleKeywords() const { return f.exampleKeywords; }
  Engine::AudioClip* AudioClip() const { return f.audioClip; }
  bool UnderlineGrapheme() const { return f.underlineGrapheme; }
  int Order() const { return f.order; }

 private:
  explicit PhonemeConfig(Fields fields) : f(std::move(fields)) {}
  Fields f;
};

}  // namespace VazDashboard::Configuration
