#pragma once
// A translated text kept by code: fetched again only after the current table has changed.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/DateTime.h"

namespace Localization {

class LocalizedText {
 public:
  explicit LocalizedText(std::string_view sourceText);

  const std::string& SourceText() const { return sourceText; }
  // Changes the id only; the cached text stays until the next fetch.
  void SetSourceText(std::string_view id) { sourceText = std::string(id); }
  // The cached text, or a fresh one after a change of table.
  const std::string& Text();
  void ForceRefetchCache();

  std::string sourceText;
  Engine::DateTime lastTextUpdate;
  std::string localizedCache;

 private:
  // The table change the cache was fetched after; two changes within one clock tick still count.
  uint64_t fetchedAtChange_ = 0;
};

}  // namespace Localization
