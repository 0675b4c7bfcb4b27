#pragma once
// The English-level choice of the renewal edit form: beginner 10, intermediate 20, advanced 30;
// 0 (nothing chosen) at the start.
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/ChoiceLooks.h"

namespace ProfilesUi {

class VAZEnglishLevelSelector : public Engine::MonoBehaviour {
 public:
  int current = 0;
  ChoiceLooks noneObject, selectObject;

  void Apply(int value);
  // Choice 0, 1 or 2; any other keeps the level.
  void OnClickButton(int choice);
  void Display();
  int currentSelectEnglishLevel() const { return current; }

 protected:
  void Awake() override;
};

}  // namespace ProfilesUi
