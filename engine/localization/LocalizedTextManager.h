#pragma once
// The app's table of on-screen texts by key, in the app language (one of six), and the app
// language itself. Texts come from the text asset "Table/UI_LOCAL_MSG" (tab-separated: key, then
// Korean, English, Vietnamese, Spanish, Chinese and Indonesian), and for keys the asset lacks from
// the master data's UI-text table. A missing or empty text shows the key. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/localization/MasterTableUIText.h"
#include "platform/device/Application.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/PerWorld.h"

class LocalizedTextManager {
 public:
  // Font faces that screens choose per language (stored in FontInfo).
  VESK_ENUM_IN_CLASS(LocalizationFont, int, Baloo2_Bold = 0, BMJUA_KIVO = 1, OpenSans_Regular = 2,
                     OpenSans_SemiBold = 3, VAGRoundedStd_Black = 4, VAGRoundedStd_Blackm = 5, Arial = 6,
                     NanumBarunGothic_Vesk = 7)

  static constexpr std::string_view TablePath = "Table/UI_LOCAL_MSG";

  // The texts of the asset; unset until the first load attempt, then present for the run.
  static Engine::PerWorld<std::optional<std::unordered_map<std::string, MasterInfoUIText>>> mstTableUiText;
  // The app language in the engine's device-language numbering; English from the start.
  static Engine::PerWorld<Engine::SystemLanguage> systemLanguage;

  static Engine::SystemLanguage Language() { return *systemLanguage; }
  static void SetLanguage(Engine::SystemLanguage language) { *systemLanguage = language; }

  // Loads the asset once; nothing when the table is already present.
  static void LoadTable();
  // The key's text in the app language; the key itself (and an error logged) when there is none.
  static std::string GetText(std::string_view key);
  // The record's text in the app language with "\n" pairs turned into line feeds; none when the
  // record has no text for the language.
  static std::optional<std::string> GetText(const MasterInfoUIText& info);
  // "ko", "en", "vi", "es", "zh" or "id"; "en" for every other language.
  static std::string GetLanguageAsCode();
};
