#pragma once
// The localization library's façade: the current translation table, `LT` lookups by string id,
// the table's direction flags and the `LanguageLoaded` event. The first use of any member chooses
// the default language (LanguageLoader::GetDefaultLanguage). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/LocalizationDatabase.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"

namespace Localization {

using LocalizationCallback = std::function<void()>;

class Localization {
 public:
  static constexpr std::string_view MissingLocalizationFormat = "{{{0}}}";

  // The translation, or the id in braces when the current table has no (or an empty) text.
  static std::string LT(std::string_view stringID, bool isMultiLine = false);
  // The translation used as a composite format over `args`; the id in braces without one. A
  // format that does not fit the arguments is logged and the translation shown unformatted.
  static std::string LT(std::string_view stringID, bool isMultiLine, std::span<const Engine::FormatArg> args);
  template <class... Args>
  requires(sizeof...(Args) > 0) static std::string
      LT(std::string_view stringID, bool isMultiLine, const Args&... args) {
    const Engine::FormatArg list[] = {Engine::MakeArg(args)...};
    return LT(stringID, isMultiLine, std::span<const Engine::FormatArg>(list));
  }

  // The current table's flags; false without a table.
  static bool IsRTL();
  static bool IsArabicNumbers();
  // Reordered for right-to-left display (parse, flip, rebuild).
  static std::string ConvertToRTL(std::string_view text);
  // Arabic letters shaped by context, digits as IsArabicNumbers says.
  static std::string ConvertArabic(std::string_view text);

  // The current table's code and name; none (nullptr) without a table.
  static const std::string* CurrentLanguageCode();
  static const std::string* CurrentLanguageName();
  // When the current table was last set (local time); the minimum date until then.
  static Engine::DateTime LastLocalizationChange();
  // Counts the changes of the current table (clock-independent, for caches).
  static uint64_t ChangeCount();
  static bool LocalizationInitialized();

  // Makes `database` (or none) current and raises LanguageLoaded.
  static void SetDB(std::shared_ptr<Internal::LocalizationDatabase> database);
  static const std::shared_ptr<Internal::LocalizationDatabase>& CurrentDatabase();

  // Event LanguageLoaded: listeners are called in the order added; AddLanguageLoaded answers the
  // id to remove it with.
  static int AddLanguageLoaded(LocalizationCallback callback);
  static void RemoveLanguageLoaded(int id);
};

}  // namespace Localization
