// The UI text tables as the app reads them from its resources at start-up: the tab-separated UI
// message table, a language's translation table and a font override list; then texts looked up
// and turned right-to-left. Input: the three files separated by "\n--\n". Logged errors and
// fallback texts are fine; crashes are not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/localization/EngineLocalizationRuntimeInitializer.h"
#include "engine/localization/LanguageLoader.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedTextManager.h"
#include "fuzz/FuzzSupport.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  Fuzz::Input input(data, size);
  auto table = input.Part(), translations = input.Part(), fonts = input.Rest();
  const auto root = Fuzz::ScratchFolder("uitext") / "resources";
  Fuzz::WriteFile(root / "Table/UI_LOCAL_MSG.txt", table);
  Fuzz::WriteFile(root / "Localization/localization-xx.txt", translations);
  Fuzz::WriteFile(root / "Localization/fontoverrides.json", fonts);

  // A fresh world: every table and language of the last input is gone.
  Engine::Runtime::Reset();
  Engine::Resources::SetRoot(root);
  for (const char* key : {"OK", "KEY", "", "\t"}) LocalizedTextManager::GetText(key);
  Localization::EngineLocalizationRuntimeInitializer::InitializeLocalization();
  Localization::LanguageLoader::SetLanguage("xx");
  std::string ids = std::string(Fuzz::Input::Text(translations).substr(0, 64));
  for (const std::string& id : {std::string("xx"), ids.substr(0, ids.find('|'))}) {
    std::string text = Localization::Localization::LT(id, true);
    Localization::Localization::ConvertToRTL(text);
    Localization::Localization::ConvertArabic(text);
  }
  return 0;
}
