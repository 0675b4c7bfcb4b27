#pragma once
// A developer overlay for trying the social sign-in providers: three buttons along the bottom of
// the screen's safe area, drawn with the immediate-mode debug GUI. "Select" picks the next
// provider this platform offers, "<name> Init" makes its sign-in manager, then "<name> SignIn"
// and "<name> SignOut" drive it. The root object adds it only with its useLoginTest switch on
// and the engine's logger enabled. The identity token is neither shown nor logged.
#include <string>

#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/DebugGui.h"

class LoginTest : public Engine::MonoBehaviour, public Engine::GuiHandler {
 public:
  VESK_ENUM_IN_CLASS(LoginType, int, Google = 0, Apple = 1, FaceBook = 2)

  int currnetType = 0;
  std::string platformName;

  void OnGUI() override;
  // The next type this platform offers ("Select").
  void SelectNext();

 protected:
  void Awake() override;
};
