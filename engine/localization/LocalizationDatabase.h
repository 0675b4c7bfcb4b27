#pragma once
// One language's translation table: texts by string id, with the language's code, name and
// direction flags read from the table's header line.
//
// Format: lines split at line feeds; line 1 is "code|name|rightToLeft|arabicNumbers" (two fields
// at least to count). Every line, the header included, is an entry "id|text": the id as written,
// the text trimmed, further fields dropped; a line without "|" is ignored; the last line of an id
// wins. Nothing else is interpreted.
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/OrderedMap.h"

namespace Localization::Internal {

class LocalizationDatabase {
 public:
  static constexpr char StringDelimiter = '\n';
  static constexpr std::string_view LocalizationDelimiter = "|";

  Engine::OrderedMap<std::string, std::string> localizedStrings;
  std::string LanguageCode;
  std::string LanguageName;
  bool RightToLeft = false;
  bool ArabicNumbers = false;

  // The text of `id`; false (and an empty text) when there is none or the id is absent.
  bool GetLocalized(std::string_view id, std::string& text) const;
  bool GetLocalized(const std::string* id, std::string& text) const;
  void SetLocalized(std::string_view id, std::string_view text);
  // Moves a text to a new id; nothing when the ids are equal, oldId is unknown or newId is taken.
  void ReplaceId(std::string_view oldId, std::string_view newId);
  // Every text in table order.
  std::vector<std::string> LocalizedValues() const;

  void LoadLocalizationDefinition(std::string_view definition);
  void SetLanguageInformationFromLine(std::string_view line);
  void UpdateTranslationFromLine(std::string_view line);

  // The text stored under the table's own code (its language name), else the code.
  std::string ToString() const;
  // Logs the table's size and every entry at information level.
  void DebugLogContent() const;
};

}  // namespace Localization::Internal
