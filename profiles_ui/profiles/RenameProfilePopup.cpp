/*
 * Asks for a new profile name in an additive popup scene and gives the typed text back through
 * callbacks. The request is put in static fields first, the scene is loaded, and the popup reads
 * them as it wakes and when a button is pressed. One request can be open at a time, since a second
 * one replaces the callbacks of the first. The routine version wraps this in a wait, with the
 * loading popup hidden meanwhile, and the renamer at the end runs that routine on a host.
 */
#include "profiles_ui/profiles/RenameProfilePopup.h"

#include "accounts/hooks/RoutineHost.h"
#include "accounts/profiles/ProfileManager.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace ProfilesUi {

// The fields must be set before the scene is loaded, because Awake copies the previous name into
// the popup.
void RenameProfilePopup::Show(std::string previousName, std::function<void(const std::string&)> ok,
                              std::function<void()> close) {
  *prevName = std::move(previousName);
  *onClickOk = std::move(ok);
  *onClickClose = std::move(close);
  Engine::SceneManager::LoadScene(sceneName, Engine::LoadSceneMode::Additive);
}

namespace {

// The popup's answer kept by the routine that waits for it.
struct Answer {
  // Stays empty when the popup is cancelled, which is how a cancel is told from a typed name.
  std::string name;
  bool done = false;
};

// Both callbacks share ownership of the answer, so it stays alive for as long as either of them is
// kept.
void ShowFor(const std::string& previousName, const std::shared_ptr<Answer>& answer) {
  RenameProfilePopup::Show(
      previousName,
      [answer](const std::string& typed) {
        answer->name = typed;
        answer->done = true;
      },
      [answer] { answer->done = true; });
}

}  // namespace

// The parameters are taken by value because the routine goes on over many frames, after the
// caller's own strings may be gone.
Engine::Routine RenameProfilePopup::Show(std::string previousName,
                                         std::function<void(const std::string&)> completion) {
  auto answer = std::make_shared<Answer>();
  LoadingPopup::Hide();
  co_await Engine::NextFrame();
  ShowFor(previousName, answer);
  {
    Engine::WaitUntil answered([answer] { return answer->done; });
    co_await answered;
  }
  LoadingPopup::Show(nullptr);
  co_await Engine::NextFrame();
  // Runs after a cancel too, then with an empty name, and with the loading popup already asked for
  // again.
  if (completion) completion(answer->name);
  co_await Engine::NextFrame();
}

// Returns the text key of the first rule the name breaks, or CHECK_AVAILABLE_PROFILE. The profile
// being renamed is in the list as well, so its unchanged name counts as a duplicate.
const char* RenameProfilePopup::CheckName(const std::string& text) {
  if (text.empty()) return "NAME_EMPTY";
  if (CommonExtension::HasSpecialChars(text)) return "CHECK_SPECIAL_CHAR_PROFILE";
  if (auto* store = ProfileManager::Instance())
    for (auto& profile : store->GetList())
      if (profile && profile->name() == text) return "CHECK_DUPLICATED_PROFILE";
  return "CHECK_AVAILABLE_PROFILE";
}

void RenameProfilePopup::Awake() {
  // OK stays disabled until a typed name passes CheckName.
  if (okButton) okButton->SetInteractable(false);
  Engine::Ref<RenameProfilePopup> self(this);
  if (okButton)
    okButton->onClick.AddListener([self] {
      if (self) self->OnClickOkButton();
    });
  if (cancelButton)
    cancelButton->onClick.AddListener([self] {
      if (self) self->OnClickCancelButton();
    });
  if (inputField) {
    inputField->characterLimit = inputCharLimit;
    inputField->onValueChanged.AddListener([self](const std::string& text) {
      if (self) self->OnInputFieldValueChanged(text);
    });
  }
  if (resultText) resultText->SetText("");
  if (prevNameText) prevNameText->SetText(*prevName);
}

void RenameProfilePopup::OnInputFieldValueChanged(const std::string& text) {
  // Counts characters and not bytes: an accented letter of two UTF-8 bytes adds one.
  if (inputLengthText)
    inputLengthText->SetText(Engine::Format("{0}/{1}", Engine::Utf8::Length(text), inputCharLimit));
  const char* key = CheckName(text);
  // Compared as a string_view, since == on two char pointers would compare addresses and not the
  // text.
  if (okButton) okButton->SetInteractable(std::string_view(key) == "CHECK_AVAILABLE_PROFILE");
  if (resultText) resultText->SetText(CommonExtension::ToLocalizedText(key));
}

// The unload finishes later, so the popup is deactivated first to vanish at once.
void RenameProfilePopup::Hide() {
  gameObject()->SetActive(false);
  Engine::SceneManager::UnloadSceneAsync(sceneName);
}

void RenameProfilePopup::OnClickOkButton() {
  // The text is read before Hide, and the callback comes last so that it may open another popup.
  std::string text = inputField ? inputField->text() : std::string();
  Hide();
  if (*onClickOk) (*onClickOk)(text);
}

void RenameProfilePopup::OnClickCancelButton() {
  Hide();
  if (*onClickClose) (*onClickClose)();
}

void RenameProfilePopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas("RenameProfilePopup");
  // Kept inactive until the fields are assigned; Awake skips null fields, so running earlier it
  // would leave the buttons without listeners.
  root->gameObject()->SetActive(false);
  auto* panel = MakePanel("Panel", root, {}, {720, 420});
  auto* p = panel->transform();
  MakeText("Title", p, {0, 160}, {640, 50}, 32, "New name");
  auto* previous = MakeText("PrevNameText", p, {0, 100}, {640, 50}, 30);
  auto* fieldImage = MakeField("InputField", p, {0, 20}, {460, 64});
  auto* field = fieldImage->gameObject()->AddComponent<Engine::InputField>();
  field->textComponent = MakeText("Text", fieldImage->transform(), {}, {440, 60}, 30);
  auto* counter = MakeText("InputLengthText", p, {290, 20}, {110, 50}, 24);
  auto* result = MakeText("ResultText", p, {0, -60}, {640, 50}, 26);
  auto* popup = root->gameObject()->AddComponent<RenameProfilePopup>();
  popup->prevNameText = previous;
  popup->inputField = field;
  popup->inputLengthText = counter;
  popup->resultText = result;
  popup->okButton = MakeButton("OkButton", p, {130, -150}, {220, 70}, "OK");
  popup->cancelButton = MakeButton("CancelButton", p, {-130, -150}, {220, 70}, "Cancel");
  root->gameObject()->SetActive(true);
}

void RenameProfilePopup::RegisterScene() { Engine::SceneManager::RegisterScene(sceneName, BuildScene); }

// An empty answer means that there is no new name, either because the popup was cancelled or
// because no host was there to run the routine.
void RenameProfilePopupRenamer::RenameProfile(const std::string& previousName,
                                              std::function<void(std::string)> answer) {
  auto* host = AccountsRoutines::Host();
  if (!host) {
    if (answer) answer({});
    return;
  }
  host->StartRoutine(RenameProfilePopup::Show(previousName, [answer](const std::string& name) {
    if (answer) answer(name);
  }));
}

}  // namespace ProfilesUi
