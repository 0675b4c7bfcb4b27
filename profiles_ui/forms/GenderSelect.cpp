/*
 * Holds one gender value and lights the marker whose position equals it; every change goes through
 * Display, which keeps the two in step.
 */
#include "profiles_ui/forms/GenderSelect.h"

#include "engine/extensions/CommonExtension.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"

namespace ProfilesUi {

void GenderSelect::Apply(ProfileInfo::Gender value) {
  current = value;
  Display();
}

void GenderSelect::OnClickButton(Engine::GameObject* button) {
  auto pressed = ProfileInfo::Gender::NONE;
  if (button)
    if (auto parsed = Engine::EnumParse<ProfileInfo::Gender>(button->name());
        parsed && *parsed != ProfileInfo::Gender::MAX_COUNT)
      pressed = *parsed;
  // With GIRL chosen, pressing "GIRL" gives NONE, while "BOY" replaces it and lights marker 2.
  if (pressed == ProfileInfo::Gender::NONE || pressed == current)
    current = ProfileInfo::Gender::NONE;
  else
    current = pressed;
  Display();
}

void GenderSelect::Display() {
  for (auto& dot : dots)
    if (dot) dot->SetActive(false);
  auto index = static_cast<size_t>(current);
  if (index < dots.size() && dots[index]) dots[index]->SetActive(true);
}

std::string GenderSelect::FindTitle(int value) {
  switch (value) {
    case 0:
      return CommonExtension::ToLocalizedText("GENDER_UNSELECTED_TITLE");
    case 1:
      return CommonExtension::ToLocalizedText("GIRL_TITLE");
    case 2:
      return CommonExtension::ToLocalizedText("BOY_TITLE");
    default:
      return {};
  }
}

}  // namespace ProfilesUi
