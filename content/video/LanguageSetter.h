#pragma once
// The subtitle language panel of the video screen: a setting button that opens the panel, the
// subtitle switch, and one toggle per available language below the panel's "Togglegroup" (each
// entry named by its language code). Initialize is called when a video is set; it adds its
// listeners each time it runs.
#include <string>

#include "content/video/SubtitleDisplayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace VeskMedia {

class LanguageSetter : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Button> settingButton;
  Engine::Ref<Engine::GameObject> languagePanel;
  Engine::Ref<Engine::Toggle> onOffToggle;

  void Initialize(const std::string& clipName);
  void ClickSettingButton();
  void ShowLanguagePanel();
  void HideLanguagePanel();
  void SelectFirstLanguage();

  eLanguage SelectedLanguage() const { return selectedLang; }
  const std::string& CurrentClipName() const { return currentClipName; }

 private:
  void OnLanguageToggle(Engine::Toggle* toggle, bool isOn);

  Engine::Ref<Engine::Transform> languageGroup;
  Engine::Ref<SubtitleDisplayer> displayer;
  std::string currentClipName;
  eLanguage selectedLang = eLanguage::NONE;
};

}  // namespace VeskMedia
