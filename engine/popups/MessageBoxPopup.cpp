/*
 * Shows one modal question at a time and stacks the ones it interrupts. A show puts its text and
 * callbacks in static fields, which the newly loaded box copies into itself in Start; from then on
 * the box answers from its own copy, so a later show can overwrite the fields. Buttons and keys
 * meet in Close, which hides the box, runs the chosen callback and then brings back the last box
 * put aside.
 */
#include "engine/popups/MessageBoxPopup.h"

#include "engine/debug/Debug.h"
#include "engine/popups/PopupSceneKit.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"

Engine::PerWorld<std::function<void()>> MessageBoxPopup::onClickYes;
Engine::PerWorld<std::function<void()>> MessageBoxPopup::onClickNo;
Engine::PerWorld<bool> MessageBoxPopup::isMultiButton;
Engine::PerWorld<std::string> MessageBoxPopup::message;
Engine::PerWorld<Engine::Ref<MessageBoxPopup>> MessageBoxPopup::instance;
Engine::PerWorld<bool> MessageBoxPopup::noButtonExist_;
Engine::PerWorld<bool> MessageBoxPopup::loadPending_;
Engine::PerWorld<std::vector<MessageBoxPopup::Request>> MessageBoxPopup::held_;

void MessageBoxPopup::ShowMessageBox(std::string text, std::function<void()> yes) {
  *noButtonExist_ = false;
  ShowMessageBox(std::move(text), false, std::move(yes), nullptr);
}

void MessageBoxPopup::ShowMessageBox(std::string text, std::function<void()> yes, std::function<void()> no) {
  *noButtonExist_ = true;
  ShowMessageBox(std::move(text), true, std::move(yes), std::move(no));
}

void MessageBoxPopup::ShowMessageBox(std::string text, bool multi, std::function<void()> yes,
                                     std::function<void()> no) {
  // The box showing (or about to start) is put aside with its callbacks instead of being dropped.
  if (*instance) {
    // Saved from the box's own copy, and before Hide, which clears the instance pointer used here.
    held_->push_back((*instance)->shown_);
    (*instance)->Hide();
  } else if (*loadPending_) {
    held_->push_back({*message, *isMultiButton, *noButtonExist_, *onClickYes, *onClickNo});
  }
  *message = std::move(text);
  *isMultiButton = multi;
  *onClickYes = std::move(yes);
  *onClickNo = std::move(no);
  // A pending load serves the newest request: Start reads the fields when it runs, so overwriting
  // them is enough, and a second load would bring up two boxes.
  if (!*loadPending_) {
    *loadPending_ = true;
    Engine::SceneManager::LoadSceneAsync(kSceneName, Engine::LoadSceneMode::Additive);
  }
}

void MessageBoxPopup::ShowRequest(Request request) {
  *noButtonExist_ = request.noButtonExist;
  ShowMessageBox(std::move(request.message), request.isMultiButton, std::move(request.onClickYes),
                 std::move(request.onClickNo));
}

void MessageBoxPopup::ClickYesButton() {
  if (*instance) (*instance)->OnClickYesButton();
}

void MessageBoxPopup::ClickNoButton() {
  if (*instance && *noButtonExist_) (*instance)->OnClickNoButton();
}

void MessageBoxPopup::Start() {
  *loadPending_ = false;
  shown_ = {*message, *isMultiButton, *noButtonExist_, *onClickYes, *onClickNo};
  if (buttonGroups[0]) buttonGroups[0]->SetActive(!*isMultiButton);
  if (buttonGroups[1]) buttonGroups[1]->SetActive(*isMultiButton);
  if (messageText) {
    messageText->SetText(*message);
    messageText->alignment = Engine::TextAnchor::MiddleLeft;
    if (panel && textLength > 0) {
      // Counts bytes, not characters, and integer division keeps whole lines only: 75 bytes at 30
      // per line give 2, so at font size 40 the panel grows by 80. The check on textLength above
      // rules out a division by zero.
      auto lines = static_cast<int>(messageText->text().size()) / textLength;
      auto size = panel->sizeDelta();
      size.y += static_cast<float>(lines * messageText->fontSize());
      panel->SetSizeDelta(size);
    }
  }
  *instance = this;
}

void MessageBoxPopup::Update() {
  using Engine::Input;
  using Engine::KeyCode;
  // The yes keys are tested first, so yes wins when Escape goes down in the same frame.
  if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return) ||
      Input::GetKeyDown(KeyCode::KeypadEnter))
    ClickYesButton();
  else if (Input::GetKeyDown(KeyCode::Escape))
    ClickNoButton();
}

void MessageBoxPopup::Hide() {
  // The pointer is cleared only when it refers to this box, so hiding an older box cannot make a
  // newer one look closed.
  if (instance->Get() == this) *instance = nullptr;
  gameObject()->SetActive(false);
  // Unloads by this box's own scene instead of by name, since a newer box may be loading under the
  // same name.
  Engine::SceneManager::UnloadSceneAsync(gameObject()->scene());
}

void MessageBoxPopup::OnClickYesButton() {
  Debug::Log("OnClickYesButton");
  Close(true);
}

void MessageBoxPopup::OnClickNoButton() {
  Debug::Log("OnClickNoButton");
  Close(false);
}

void MessageBoxPopup::Close(bool yes) {
  // Hide deactivates the object at once while the unload finishes later. An inactive object
  // therefore means the box was already answered or put aside, and a late press is ignored.
  if (!gameObject()->activeSelf()) return;
  auto callback = yes ? shown_.onClickYes : shown_.onClickNo;
  // Hidden before the callback runs, so that a box shown from the callback does not find this one
  // still showing and put it aside.
  Hide();
  if (callback) callback();
  // A box put aside comes back once nothing newer is showing or on its way.
  if (!*instance && !*loadPending_ && !held_->empty()) {
    // The last box put aside comes back first: with A and then B put aside under C, answering C
    // brings back B, and answering B brings back A.
    Request next = std::move(held_->back());
    held_->pop_back();
    ShowRequest(std::move(next));
  }
}

void MessageBoxPopup::ResetStatics() {
  *onClickYes = nullptr;
  *onClickNo = nullptr;
  *isMultiButton = false;
  message->clear();
  *instance = nullptr;
  *noButtonExist_ = false;
  *loadPending_ = false;
  held_->clear();
}

void MessageBoxPopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(kSceneName, kMessageSortingOrder);
  // The component is added before its fields are filled; they have to be set by the time Start
  // reads them.
  auto* box = root->gameObject()->AddComponent<MessageBoxPopup>();
  auto* panelImage = MakePanel("Panel", root, {0, 0}, {800, 360});
  box->panel = panelImage->rectTransform();
  box->messageText = MakeText("MessageText", panelImage->transform(), {0, 60}, {720, 200}, 40);
  auto* one = MakeRect("OneButtonGroup", panelImage->transform(), {0, -120}, {720, 100});
  auto* yesOnly = MakeButton("YesButton", one, {0, 0}, {260, 90}, "OK");
  // The button calls its own box directly, while the keys go through the instance pointer.
  yesOnly->onClick.AddListener([box] { box->OnClickYesButton(); });
  auto* two = MakeRect("TwoButtonGroup", panelImage->transform(), {0, -120}, {720, 100});
  // Centres at -170 and 170 with a width of 260 leave a gap of 80 between the two buttons.
  auto* yes = MakeButton("YesButton", two, {-170, 0}, {260, 90}, "Yes");
  yes->onClick.AddListener([box] { box->OnClickYesButton(); });
  auto* no = MakeButton("NoButton", two, {170, 0}, {260, 90}, "No");
  no->onClick.AddListener([box] { box->OnClickNoButton(); });
  // The order matters: Start activates index 0 for a one-button box and index 1 for a two-button
  // box.
  box->buttonGroups = {one->gameObject(), two->gameObject()};
}
