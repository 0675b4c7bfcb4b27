#pragma once
// A label that shows the localized text of its UI text key, when it starts and when a key is set
// directly. An empty key is reported as an error.
#include <string>

#include "platform/scene/GameObject.h"

class UITextDisplayer : public Engine::MonoBehaviour {
 public:
  const std::string& UITextKey() const { return uiTextKey; }
  // Stores `key`; with `setDirect` shows its text at once.
  void SetTextKey(std::string key, bool setDirect);

  std::string uiTextKey;

 protected:
  void Start() override { SetText(); }

 private:
  void SetText();
};
