/*
 * Offers the subtitle languages that exist for a clip and shows the one chosen. Initialize asks
 * the displayer for the languages and wires the setting button, the switch and the matching
 * entries. A chosen entry is remembered in selectedLang and loaded at once only if the switch is
 * on; turning the switch on later loads the remembered one. The panel itself is just shown and
 * hidden.
 */
#include "content/video/LanguageSetter.h"

#include "engine/debug/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VeskMedia {

namespace {
// The cast to unsigned char is needed because toupper is undefined for negative values.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

void LanguageSetter::Initialize(const std::string& clipName) {
  currentClipName = clipName;
  displayer = GetComponent<SubtitleDisplayer>();
  auto langs = displayer ? displayer->GetSubTitleTypesInDirectory(clipName) : std::nullopt;
  // Only the image is switched off when the clip has no languages; the button object stays.
  if (auto* button = settingButton.Get())
    if (auto* image = button->GetComponent<Engine::Image>()) image->SetEnabled(langs.has_value());
  if (!langs) return;

  // The listeners belong to other objects and may run after this component is gone, so each goes
  // through the Ref and checks it first.
  Engine::Ref<LanguageSetter> self(this);
  if (auto* button = settingButton.Get())
    button->onClick.AddListener([self] {
      if (auto* live = self.Get()) live->ClickSettingButton();
    });
  if (auto* toggle = onOffToggle.Get())
    toggle->onValueChanged.AddListener([self](bool isOn) {
      auto* live = self.Get();
      if (!live || !live->displayer) return;
      if (isOn && live->selectedLang != eLanguage::NONE)
        live->displayer->SetSubtitleSrt(live->currentClipName, live->selectedLang);
      else
        live->displayer->HideSubtitle();
    });

  languageGroup = languagePanel ? languagePanel->transform()->Find("Togglegroup") : nullptr;
  if (auto* group = languageGroup.Get())
    for (int i = 0; i < group->childCount(); ++i) {
      auto* entry = group->GetChild(i)->gameObject();
      // Hidden first, so an entry that is skipped below stays hidden.
      entry->SetActive(false);
      // Enum names are compared in upper case, so an entry called ko_kr is looked up as KO_KR.
      std::string name = Upper(entry->name());
      bool available = false;
      for (eLanguage language : *langs) available = available || Engine::EnumName(language) == name;
      // The argument includes inactive objects, which is needed because the entry has just been
      // deactivated.
      auto* toggle = entry->GetComponentInChildren<Engine::Toggle>(true);
      if (!available || !toggle) continue;
      Engine::Ref<Engine::Toggle> toggleRef(toggle);
      toggle->onValueChanged.AddListener([self, toggleRef](bool isOn) {
        if (auto* live = self.Get()) live->OnLanguageToggle(toggleRef.Get(), isOn);
      });
      toggle->SetIsOn(false);
      entry->SetActive(true);
    }
  SelectFirstLanguage();
}

void LanguageSetter::OnLanguageToggle(Engine::Toggle* toggle, bool isOn) {
  // Switching to another language also reports the old toggle as off; ignoring that keeps it from
  // wiping the new choice.
  if (!isOn || !toggle) return;
  auto* parent = toggle->transform()->parent();
  std::string name = parent ? Upper(parent->gameObject()->name()) : "";
  // A name that is no language gives NONE, and then nothing is loaded.
  selectedLang = Engine::EnumParse<eLanguage>(name).value_or(eLanguage::NONE);
  Debug::Log("Selected subtitle language : " + Engine::EnumName(selectedLang));
  if (onOffToggle && onOffToggle->isOn() && selectedLang != eLanguage::NONE && displayer)
    displayer->SetSubtitleSrt(currentClipName, selectedLang);
}

void LanguageSetter::ClickSettingButton() {
  if (languagePanel && languagePanel->activeSelf())
    HideLanguagePanel();
  else
    ShowLanguagePanel();
}

void LanguageSetter::ShowLanguagePanel() {
  auto* panel = languagePanel.Get();
  if (!panel) return;
  // Set on each opening, so the panel returns to the same place.
  if (auto* rect = panel->GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition({-60, 100});
  panel->SetActive(true);
}

void LanguageSetter::HideLanguagePanel() {
  if (auto* panel = languagePanel.Get()) panel->SetActive(false);
}

void LanguageSetter::SelectFirstLanguage() {
  if (auto* group = languageGroup.Get(); group && group->childCount() > 0)
    if (auto* toggle = group->GetChild(0)->gameObject()->GetComponentInChildren<Engine::Toggle>(true))
      toggle->SetIsOn(true);
  HideLanguagePanel();
}

}  // namespace VeskMedia
