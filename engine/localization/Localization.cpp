#include "engine/localization/Localization.h"

#include <algorithm>
#include <utility>

#include "engine/debug/Debug.h"
#include "engine/localization/ArabicTextSupport.h"
#include "engine/localization/EngineLocalizationRuntimeInitializer.h"
#include "engine/localization/LanguageLoader.h"
#include "engine/localization/TextTransformer2.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Runtime.h"

namespace Localization {

namespace {

struct Listener {
  int id;
  LocalizationCallback callback;
};

struct State {
  bool staticInitialized = false;
  std::shared_ptr<Internal::LocalizationDatabase> localizationDatabase;
  Engine::DateTime lastLocalizationChange = Engine::DateTime::MinValue();
  uint64_t changeCount = 0;
  bool localizationInitialized = false;
  std::vector<Listener> languageLoadedInvoker;
  int nextListenerId = 1;
};

// A new world is a new run: the default language is chosen again at the first use.
Engine::PerWorld<State> state;

State& S() { return *state; }

const bool startupInstalled = (EngineLocalizationRuntimeInitializer::InstallStartupHook(), true);

// The static initialisation: the default language becomes current at the first use of a member.
State& Initialized() {
  State& s = S();
  if (!s.staticInitialized) {
    s.staticInitialized = true;
    LanguageLoader::SetLanguage(LanguageLoader::GetDefaultLanguage());
  }
  return s;
}

// The non-empty text of the id in the current table, multi-line escapes applied.
bool Translation(std::string_view stringID, bool isMultiLine, std::string& text) {
  const auto& database = Initialized().localizationDatabase;
  if (!database || !database->GetLocalized(stringID, text) || text.empty()) return false;
  if (isMultiLine) {
    if (text.find("\\n") != std::string::npos) text = Engine::Strings::Replace(text, "\\n", "\n");
    if (text.find("\\t") != std::string::npos) text = Engine::Strings::Replace(text, "\\t", "\t");
  }
  return true;
}

std::string Missing(std::string_view stringID) {
  return Engine::Format(Localization::MissingLocalizationFormat, stringID);
}

}  // namespace

std::string Localization::LT(std::string_view stringID, bool isMultiLine) {
  std::string text;
  return Translation(stringID, isMultiLine, text) ? text : Missing(stringID);
}

std::string Localization::LT(std::string_view stringID, bool isMultiLine,
                             std::span<const Engine::FormatArg> args) {
  std::string text;
  if (!Translation(stringID, isMultiLine, text)) return Missing(stringID);
  try {
    return Engine::FormatArgs(text, args);
  } catch (const std::exception& e) {
    Debug::LogErrorFormat("{0} : Exception - {1}", stringID, e.what());
    return text;
  }
}

bool Localization::IsRTL() {
  const auto& database = Initialized().localizationDatabase;
  return database && database->RightToLeft;
}

bool Localization::IsArabicNumbers() {
  const auto& database = Initialized().localizationDatabase;
  return database && database->ArabicNumbers;
}

std::string Localization::ConvertToRTL(std::string_view text) {
  Initialized();
  return Internal::TextTransformer2::ReconstructText(
      Internal::TextTransformer2::FlipNodes(Internal::TextTransformer2::ParseText(text)));
}

std::string Localization::ConvertArabic(std::string_view text) {
  bool arabicNumbers = IsArabicNumbers();
  return Internal::ArabicTextSupport::ConvertNumbers(
      Internal::ArabicTextSupport::ContextualizeCharacters(text), false, arabicNumbers);
}

const std::string* Localization::CurrentLanguageCode() {
  const auto& database = Initialized().localizationDatabase;
  return database ? &database->LanguageCode : nullptr;
}

const std::string* Localization::CurrentLanguageName() {
  const auto& database = Initialized().localizationDatabase;
  return database ? &database->LanguageName : nullptr;
}

Engine::DateTime Localization::LastLocalizationChange() { return Initialized().lastLocalizationChange; }
uint64_t Localization::ChangeCount() { return Initialized().changeCount; }
bool Localization::LocalizationInitialized() { return Initialized().localizationInitialized; }

const std::shared_ptr<Internal::LocalizationDatabase>& Localization::CurrentDatabase() {
  return Initialized().localizationDatabase;
}

void Localization::SetDB(std::shared_ptr<Internal::LocalizationDatabase> database) {
  State& s = Initialized();
  s.localizationDatabase = std::move(database);
  if (s.localizationDatabase) s.localizationInitialized = true;
  s.lastLocalizationChange = Engine::DateTime::Now();
  ++s.changeCount;
  // A copy: listeners may add or remove listeners; one removed meanwhile is not called.
  auto listeners = s.languageLoadedInvoker;
  for (auto& listener : listeners) {
    bool live = std::any_of(s.languageLoadedInvoker.begin(), s.languageLoadedInvoker.end(),
                            [&](const Listener& l) { return l.id == listener.id; });
    if (!live) continue;
    try {
      listener.callback();
    } catch (const std::exception& e) {
      Debug::LogException(e);
      break;
    }
  }
}

int Localization::AddLanguageLoaded(LocalizationCallback callback) {
  State& s = Initialized();
  int id = s.nextListenerId++;
  s.languageLoadedInvoker.push_back({id, std::move(callback)});
  return id;
}

void Localization::RemoveLanguageLoaded(int id) {
  auto& listeners = S().languageLoadedInvoker;
  std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
}

}  // namespace Localization
