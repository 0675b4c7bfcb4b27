#pragma once
// The localization start-up, run once per world before the first scene loads: reads every
// translation table and font override from the resources and hands them to LanguageLoader.
// No language is chosen here: the first use of Localization does that.
namespace Localization {

class EngineLocalizationRuntimeInitializer {
 public:
  static void InitializeLocalization();
  // Registers InitializeLocalization as a load hook (once per process).
  static void InstallStartupHook();
};

}  // namespace Localization
