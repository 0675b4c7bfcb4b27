#include "engine/localization/LocalizedText.h"

#include "engine/localization/Localization.h"

namespace Localization {

LocalizedText::LocalizedText(std::string_view id) : sourceText(id) { ForceRefetchCache(); }

const std::string& LocalizedText::Text() {
  if (Localization::ChangeCount() == fetchedAtChange_ &&
      Localization::LastLocalizationChange() <= lastTextUpdate)
    return localizedCache;
  localizedCache = Localization::LT(sourceText);
  // Before the first table is set every read fetches again.
  if (Localization::LocalizationInitialized()) {
    lastTextUpdate = Engine::DateTime::Now();
    fetchedAtChange_ = Localization::ChangeCount();
  }
  return localizedCache;
}

void LocalizedText::ForceRefetchCache() {
  localizedCache = Localization::LT(sourceText);
  lastTextUpdate = Engine::DateTime::Now();
  fetchedAtChange_ = Localization::ChangeCount();
}

}  // namespace Localization
