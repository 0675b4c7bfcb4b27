#pragma once
// The modal message box (scene "MessagePopupScene"): a text with one button (yes) or two (yes and
// no). A show stores its arguments in the waiting fields and loads the scene additively; the box
// fills itself when it starts; a button hides it and then calls its callback. Space, Return and
// keypad Enter press yes; Escape (the back key) presses no on a two-button box.
//
// A box shown while another is up goes on top: the older box is put aside, its callbacks kept,
// and comes back when the boxes shown over it have been answered, so every flow that waits on a
// box resumes.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class MessageBoxPopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "MessagePopupScene";

  // The waiting fields: kept after use, overwritten by the next show.
  static Engine::PerWorld<std::function<void()>> onClickYes;
  static Engine::PerWorld<std::function<void()>> onClickNo;
  static Engine::PerWorld<bool> isMultiButton;
  static Engine::PerWorld<std::string> message;
  // The box now showing; set when a box starts, cleared when it hides.
  static Engine::PerWorld<Engine::Ref<MessageBoxPopup>> instance;

  static bool IsNoButtonExist() { return *noButtonExist_; }
  static bool IsShowing() { return static_cast<bool>(*instance); }

  static void ShowMessageBox(std::string message, std::function<void()> onClickYes);
  static void ShowMessageBox(std::string message, std::function<void()> onClickYes,
                             std::function<void()> onClickNo);
  static void ShowMessageBox(std::string message, bool isMultiButton, std::function<void()> onClickYes,
                             std::function<void()> onClickNo);
  static void ClickYesButton();
  static void ClickNoButton();

  void OnClickYesButton();
  void OnClickNoButton();

  // Scene objects.
  Engine::Ref<Engine::Text> messageText;
  Engine::Ref<Engine::RectTransform> panel;
  std::array<Engine::Ref<Engine::GameObject>, 2> buttonGroups;
  int textLength = 30;

  // The scene's builder (registered by PopupScenes::Register).
  static void BuildScene(Engine::Scene scene);
  // Forgets every waiting field and every box put aside, within a world (a new world starts
  // without them anyway).
  static void ResetStatics();
  // Boxes put aside under the one showing, oldest first.
  static int HeldBoxCount() { return static_cast<int>(held_->size()); }

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Request {
    std::string message;
    bool isMultiButton = false;
    bool noButtonExist = false;
    std::function<void()> onClickYes, onClickNo;
  };
  void Hide();
  void Close(bool yes);
  static void ShowRequest(Request request);

  static Engine::PerWorld<bool> noButtonExist_;
  // A show asked for the scene and no box has started yet.
  static Engine::PerWorld<bool> loadPending_;
  static Engine::PerWorld<std::vector<Request>> held_;
  // What this box shows and calls (taken from the waiting fields when it starts).
  Request shown_;
};
