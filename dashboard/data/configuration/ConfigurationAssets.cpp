/*
 * Reads JSON data assets into the registries of programs, phonemes, handwriting activities, medals
 * and navigation-bar items. Each loader passes ReadEntries a callback that turns one JSON entry
 * into a config object and appends it to a local vector, and makes the registry from that vector
 * only after the whole array has been read. An exception thrown on the way therefore discards what
 * was collected. JSON errors inside the callbacks become InvalidDataException in ReadEntries, so
 * the loaders need no error handling of their own.
 */
#include "dashboard/data/configuration/ConfigurationAssets.h"

#include <nlohmann/json.hpp>

#include "engine/debug/Debug.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard::Configuration {
namespace {

using nlohmann::json;

// The asset's array `field`; the reading of every entry is guarded so that a wrong type names the asset.
template <class Read>
void ReadEntries(std::string_view path, const char* field, Read read) {
  auto asset = Engine::Resources::Load<Engine::DataAsset>(path);
  if (!asset) throw Engine::InvalidDataException("The dashboard asset " + std::string(path) + " is missing.");
  // The try covers the read callback too, so a get or value call in a loader that meets the wrong
  // type ends up here. An id given as the number 5, for example, fails in OptionalText and comes
  // out as an InvalidDataException.
  try {
    const json& data = asset->data();
    // An asset without the array is accepted and gives an empty registry.
    if (data.contains(field))
      for (const json& entry : data.at(field)) read(entry);
  } catch (const json::exception& e) {
    throw Engine::InvalidDataException("The dashboard asset " + std::string(path) +
                                       " is malformed: " + e.what());
  }
}

// A missing field and an explicit null both give nullopt; any other non-string value throws a JSON
// type error. Fields read with entry.value differ: there the default stands in only for a missing
// key, and an explicit null throws.
std::optional<std::string> OptionalText(const json& entry, const char* field) {
  if (!entry.contains(field) || entry.at(field).is_null()) return std::nullopt;
  return entry.at(field).get<std::string>();
}

std::vector<std::string> Texts(const json& entry, const char* field) {
  return entry.contains(field) ? entry.at(field).get<std::vector<std::string>>() : std::vector<std::string>{};
}

template <class E>
E EnumField(const json& entry, const char* field, std::string_view path) {
  // at() makes the field required: leaving it out is a JSON error, which ReadEntries translates,
  // while a name that the enum lacks is reported by the throw below.
  auto value = Engine::EnumParse<E>(entry.at(field).get<std::string>());
  if (!value)
    throw Engine::InvalidDataException("The dashboard asset " + std::string(path) + " names an unknown " +
                                       field + ".");
  return *value;
}

}  // namespace

std::shared_ptr<ProgramConfigRegistry> ConfigurationAssets::LoadPrograms(std::string_view path) {
  std::vector<std::shared_ptr<ProgramConfig>> programs;
  ReadEntries(path, "entries", [&](const json& entry) {
    ProgramConfig::Fields f;
    f.id = OptionalText(entry, "id");
    f.name = entry.value("name", "");
    f.levelName = entry.value("levelName", "");
    f.skillCategory = entry.value("skillCategory", "");
    if (entry.contains("color")) {
      auto c = entry.at("color").get<std::vector<float>>();
      // A color counts only with exactly four components; [1, 0, 0] has three, so the color keeps
      // its default from Fields.
      if (c.size() == 4) f.color = Engine::Color(c[0], c[1], c[2], c[3]);
    }
    f.order = entry.value("order", 0);
    f.lessonCount = entry.value("lessonCount", 0);
    // An asset's milestones are its own milestone registry.
    if (entry.contains("milestones")) {
      std::vector<MilestoneConfig> milestones;
      for (const json& m : entry.at("milestones")) milestones.push_back({m.value("title", "")});
      f.milestoneConfigRegistry = std::make_shared<MilestoneConfigRegistry>(std::move(milestones));
    }
    if (entry.contains("subprograms"))
      for (const json& s : entry.at("subprograms"))
        f.subprograms.push_back(std::make_shared<SubprogramConfig>(
            OptionalText(s, "id"), OptionalText(s, "nameID"), s.value("lessonCount", 0)));
    programs.push_back(ProgramConfig::Construct(std::move(f)));
  });
  return std::make_shared<ProgramConfigRegistry>(std::move(programs));
}

std::shared_ptr<PhonemeConfigRegistry> ConfigurationAssets::LoadPhonemes(std::string_view path) {
  std::vector<std::shared_ptr<PhonemeConfig>> phonemes;
  ReadEntries(path, "entries", [&](const json& entry) {
    PhonemeConfig::Fields f;
    f.ipa = OptionalText(entry, "ipa");
    f.graphemes = Texts(entry, "graphemes");
    f.representativeGraphemes = Texts(entry, "representativeGraphemes");
    f.exampleKeywords = Texts(entry, "exampleKeywords");
    // The sound of the phoneme, a built-in resource; a missing one leaves the phoneme silent.
    if (auto clip = OptionalText(entry, "audioClip")) {
      // audioClip is a plain pointer to what audioClipAsset holds, so the two are set together; a
      // failed load leaves both null after the warning.
      f.audioClipAsset = Engine::Resources::Load<Engine::AudioClip>(*clip);
      if (!f.audioClipAsset) Debug::LogWarning("The dashboard phoneme clip " + *clip + " is missing.");
      f.audioClip = f.audioClipAsset.get();
    }
    f.underlineGrapheme = entry.value("underlineGrapheme", false);
    f.order = entry.value("order", 0);
    phonemes.push_back(PhonemeConfig::Construct(std::move(f)));
  });
  return std::make_shared<PhonemeConfigRegistry>(std::move(phonemes));
}

std::shared_ptr<HandwritingConfigRegistry> ConfigurationAssets::LoadHandwriting(std::string_view path) {
  std::vector<std::shared_ptr<HandwritingActivityConfig>> activities;
  ReadEntries(path, "activities", [&](const json& entry) {
    HandwritingActivityConfig::Fields f;
    f.id = OptionalText(entry, "id");
    f.title = entry.value("title", "");
    f.order = entry.value("order", 0);
    if (entry.contains("items"))
      for (const json& item : entry.at("items"))
        f.items.push_back(
            {OptionalText(item, "id"), item.value("label", ""), nullptr, item.value("order", 0)});
    activities.push_back(HandwritingActivityConfig::Construct(std::move(f)));
  });
  return std::make_shared<HandwritingConfigRegistry>(std::move(activities));
}

std::shared_ptr<MedalConfigRegistry> ConfigurationAssets::LoadMedals(std::string_view path) {
  std::vector<MedalConfig> medals;
  ReadEntries(path, "entries", [&](const json& entry) {
    medals.push_back({entry.value("name", ""), EnumField<Model::Medal>(entry, "medal", path), nullptr});
  });
  return std::make_shared<MedalConfigRegistry>(std::move(medals));
}

std::shared_ptr<NavigationBarItemConfigRegistry> ConfigurationAssets::LoadNavigationBar(
    std::string_view path) {
  std::vector<NavigationBarItemConfig> items;
  ReadEntries(path, "entries", [&](const json& entry) {
    // include defaults to true, so an entry is dropped only when it says false; the registry's
    // Entries() does the filtering.
    items.push_back({entry.value("name", ""), EnumField<Presentation::Enums::PageId>(entry, "id", path),
                     nullptr, entry.value("include", true)});
  });
  return std::make_shared<NavigationBarItemConfigRegistry>(std::move(items));
}

}  // namespace VazDashboard::Configuration
