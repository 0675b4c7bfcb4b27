#include "engine/localization/LocalizationDatabase.h"

#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace Localization::Internal {

bool LocalizationDatabase::GetLocalized(std::string_view id, std::string& text) const {
  if (const std::string* found = localizedStrings.TryGet(std::string(id))) {
    text = *found;
    return true;
  }
  text.clear();
  return false;
}

bool LocalizationDatabase::GetLocalized(const std::string* id, std::string& text) const {
  if (!id) {
    text.clear();
    return false;
  }
  return GetLocalized(std::string_view(*id), text);
}

void LocalizationDatabase::SetLocalized(std::string_view id, std::string_view text) {
  localizedStrings[std::string(id)] = std::string(text);
}

void LocalizationDatabase::ReplaceId(std::string_view oldId, std::string_view newId) {
  if (oldId == newId) return;
  const std::string* text = localizedStrings.TryGet(std::string(oldId));
  if (!text || localizedStrings.contains(std::string(newId))) return;
  std::string moved = *text;
  localizedStrings.erase(std::string(oldId));
  localizedStrings.Add(std::string(newId), std::move(moved));
}

std::vector<std::string> LocalizationDatabase::LocalizedValues() const {
  std::vector<std::string> values;
  values.reserve(localizedStrings.size());
  for (const auto& [id, text] : localizedStrings) values.push_back(text);
  return values;
}

void LocalizationDatabase::LoadLocalizationDefinition(std::string_view definition) {
  bool header = true;
  size_t start = 0;
  while (start <= definition.size()) {
    size_t end = definition.find(StringDelimiter, start);
    if (end == std::string_view::npos) end = definition.size();
    std::string_view line = definition.substr(start, end - start);
    if (header) {
      SetLanguageInformationFromLine(line);
      header = false;
    }
    UpdateTranslationFromLine(line);
    start = end + 1;
  }
}

void LocalizationDatabase::SetLanguageInformationFromLine(std::string_view line) {
  auto fields = Engine::Strings::Split(line, LocalizationDelimiter);
  if (fields.size() < 2) return;
  LanguageCode = fields[0];
  LanguageName = fields[1];
  // A flag that is neither "true" nor "false" leaves the setting as it was.
  if (fields.size() >= 3)
    if (auto flag = Engine::TryParseBool(fields[2])) RightToLeft = *flag;
  if (fields.size() >= 4)
    if (auto flag = Engine::TryParseBool(fields[3])) ArabicNumbers = *flag;
}

void LocalizationDatabase::UpdateTranslationFromLine(std::string_view line) {
  size_t bar = line.find(LocalizationDelimiter);
  if (bar == std::string_view::npos) return;
  std::string_view id = line.substr(0, bar);
  std::string_view rest = line.substr(bar + 1);
  std::string_view text = rest.substr(0, rest.find(LocalizationDelimiter));
  SetLocalized(id, Engine::Strings::Trim(text));
}

std::string LocalizationDatabase::ToString() const {
  if (const std::string* name = localizedStrings.TryGet(LanguageCode)) return *name;
  return LanguageCode;
}

void LocalizationDatabase::DebugLogContent() const {
  Debug::LogFormat("{0} contains {1} localized strings.", ToString(), localizedStrings.size());
  for (const auto& [id, text] : localizedStrings) Debug::LogFormat("{0}: {1}", id, text);
}

}  // namespace Localization::Internal
