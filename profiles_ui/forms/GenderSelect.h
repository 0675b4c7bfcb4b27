#pragma once
// The gender selector of the older forms: one marker per gender value (entry 0: no choice); a
// button whose object is named after a gender picks it, pressing the chosen one clears it.
#include <string>
#include <vector>

#include "accounts/profiles/ProfileInfo.h"
#include "platform/scene/GameObject.h"

namespace ProfilesUi {

class GenderSelect : public Engine::MonoBehaviour {
 public:
  ProfileInfo::Gender current = ProfileInfo::Gender::NONE;
  std::vector<Engine::Ref<Engine::GameObject>> dots;

  void Apply(ProfileInfo::Gender value);
  void OnClickButton(Engine::GameObject* button);
  void Display();
  ProfileInfo::Gender Current() const { return current; }
  // The localized label of a gender value; empty for any other value.
  static std::string FindTitle(int value);
};

}  // namespace ProfilesUi
