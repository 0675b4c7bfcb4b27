/*
 * Holds read-only configuration objects and the registries that serve them. Each object is made
 * from a Fields value through Construct and afterwards offers only const accessors. The registries
 * keep the objects as shared pointers in their configured order, and build their look-up tables
 * from that vector when first asked. Sprites and the clip are passed around as plain pointers, for
 * which forward declarations are enough.
 */
#pragma once
// The phonemes and the handwriting activities the dashboard shows, configured as data; look-ups
// by key log a warning and give null for an absent key; maps are built on first look-up and kept.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class Sprite;
}  // namespace Engine

namespace VazDashboard::Configuration {

class PhonemeConfig {
 public:
  struct Fields {
    // Optional so that a key never set can be told from an empty one; the registry's map needs it
    // set.
    std::optional<std::string> ipa;
    std::vector<std::string> graphemes, representativeGraphemes, exampleKeywords;
    // The pointer AudioClip() hands out; it owns nothing and may be null.
    Engine::AudioClip* audioClip = nullptr;
    // Keeps a loaded `audioClip` alive.
    std::shared_ptr<Engine::AudioClip> audioClipAsset;
    bool underlineGrapheme = false;
    // Carried for callers to sort by; the registry itself does not use it.
    int order = 0;
  };
  // Uses new because the constructor is private, which std::make_shared could not reach.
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

class IPhonemeConfigRegistry {
 public:
  virtual ~IPhonemeConfigRegistry() = default;
  virtual std::shared_ptr<PhonemeConfig> Get(const std::string& ipa) const = 0;
  virtual const std::vector<std::shared_ptr<PhonemeConfig>>& GetAll() const = 0;
};

// Keys are compared as exact text, and two entries with the same IPA make every look-up throw
// instead of one hiding the other.
class PhonemeConfigRegistry : public IPhonemeConfigRegistry {
 public:
  explicit PhonemeConfigRegistry(std::vector<std::shared_ptr<PhonemeConfig>> entries = {})
      : entries(std::move(entries)) {}
  std::shared_ptr<PhonemeConfig> Get(const std::string& ipa) const override;
  // In array order (not by order); builds the map first, so bad keys fail here too.
  const std::vector<std::shared_ptr<PhonemeConfig>>& GetAll() const override;
  // Maps already built are kept.
  void SetEntries(std::vector<std::shared_ptr<PhonemeConfig>> values) { entries = std::move(values); }

 private:
  void BuildMap() const;
  // GetAll returns a reference to this vector, so replacing the entries invalidates iterators a
  // caller still holds.
  std::vector<std::shared_ptr<PhonemeConfig>> entries;
  // Unset means not built yet, which differs from built from no entries. A const look-up may write
  // it, so first calls must not run on two threads at once.
  mutable std::optional<std::map<std::string, std::shared_ptr<PhonemeConfig>>> byIPA;
};

class IHandwritingItemConfig {
 public:
  virtual ~IHandwritingItemConfig() = default;
  virtual Engine::Sprite* Icon() const = 0;
  virtual const std::string& ID() const = 0;
  virtual const std::string& Label() const = 0;
  virtual int Order() const = 0;
};

// Unlike an activity, an item is a plain value with open fields and can be copied into a vector. A
// default-made one has no id, so ID() throws until one is assigned.
struct HandwritingItemConfig : IHandwritingItemConfig {
  HandwritingItemConfig() = default;
  HandwritingItemConfig(std::optional<std::string> id, std::string label, Engine::Sprite* icon, int order)
      : id(std::move(id)), label(std::move(label)), icon(icon), order(order) {}

  std::optional<std::string> id;
  std::string label;  // a text key
  Engine::Sprite* icon = nullptr;
  int order = 0;
  Engine::Sprite* Icon() const override { return icon; }
  // NullReferenceException "ID can't be null." when unset.
  const std::string& ID() const override;
  const std::string& Label() const override { return label; }
  int Order() const override { return order; }
};

class HandwritingActivityConfig {
 public:
  struct Fields {
    std::optional<std::string> id;
    std::string title;  // a text key
    Engine::Sprite* icon = nullptr;
    int order = 0;
    // Held by value, in the given order. The registry checks activity ids only, so a repeated or
    // unset item id goes unnoticed by its look-ups.
    std::vector<HandwritingItemConfig> items;
  };
  static std::shared_ptr<HandwritingActivityConfig> Construct(Fields fields) {
    return std::shared_ptr<HandwritingActivityConfig>(new HandwritingActivityConfig(std::move(fields)));
  }
  // NullReferenceException "ID can't be null." when unset.
  const std::string& ID() const;
  const std::string& Title() const { return f.title; }
  Engine::Sprite* Icon() const { return f.icon; }
  int Order() const { return f.order; }
  const std::vector<HandwritingItemConfig>& Items() const { return f.items; }

 private:
  explicit HandwritingActivityConfig(Fields fields) : f(std::move(fields)) {}
  Fields f;
};

class IHandwritingConfigRegistry {
 public:
  virtual ~IHandwritingConfigRegistry() = default;
  virtual const std::vector<std::shared_ptr<HandwritingActivityConfig>>& Activities() const = 0;
  virtual std::shared_ptr<HandwritingActivityConfig> Get(const std::string& id) const = 0;
  virtual const std::vector<std::shared_ptr<HandwritingActivityConfig>>& EntriesPlusAll() const = 0;
};

class HandwritingConfigRegistry : public IHandwritingConfigRegistry {
 public:
  explicit HandwritingConfigRegistry(std::vector<std::shared_ptr<HandwritingActivityConfig>> activities = {})
      : activities(std::move(activities)) {}
  // Builds no map, so unset or repeated ids do not fail here; they do on the first Get.
  const std::vector<std::shared_ptr<HandwritingActivityConfig>>& Activities() const override {
    return activities;
  }
  std::shared_ptr<HandwritingActivityConfig> Get(const std::string& id) const override;
  // The pseudo-activity "all" (title "ALL") first; made once.
  const std::vector<std::shared_ptr<HandwritingActivityConfig>>& EntriesPlusAll() const override;
  // Belongs before the first look-up: byID and plusAll are filled once from activities and stay as
  // they are afterwards.
  void SetEntries(std::vector<std::shared_ptr<HandwritingActivityConfig>> values) {
    activities = std::move(values);
  }

 private:
  std::vector<std::shared_ptr<HandwritingActivityConfig>> activities;
  mutable std::optional<std::map<std::string, std::shared_ptr<HandwritingActivityConfig>>> byID;
  // Shares the activity objects with activities, apart from the added first one. Kept as a member
  // because EntriesPlusAll returns a reference that must outlive the call.
  mutable std::optional<std::vector<std::shared_ptr<HandwritingActivityConfig>>> plusAll;
};

}  // namespace VazDashboard::Configuration
