/*
 * Asks for a profile name beside the picture of the chosen avatar. Init empties the field and
 * returns to the first avatar, while Open keeps the typed text, so coming back to this panel does
 * not lose it. Each text change swaps the enabled and disabled next buttons, and confirming passes
 * the text to the callback given to Open.
 */
#include "profiles_ui/profiles/VAZCreateProfilePopupName.h"

#include "engine/extensions/EngineExtension.h"
#include "platform/scene/GameObject.h"

namespace ProfilesUi {

void VAZCreateProfilePopupName::Awake() {
  Engine::Ref<VAZCreateProfilePopupName> self(this);
  if (nameInputField) {
    nameInputField->characterLimit = maxNameChar;
    nameInputField->onValueChanged.AddListener([self](const std::string& text) {
      if (self) self->OnValueChangeEvent(text);
    });
  }
  if (enableNextButton)
    enableNextButton->onClick.AddListener([self] {
      if (self) self->OnClickEvent(CLICK_EVENT::CONFIRM);
    });
  if (backButton)
    backButton->onClick.AddListener([self] {
      if (self) self->OnClickEvent(CLICK_EVENT::BACK);
    });
}

void VAZCreateProfilePopupName::Update() {
  if (!nameInputField) return;
  bool editing = nameInputField->isFocused();
  // Works only on the frame where focus changes, hiding the placeholder as editing begins and
  // showing it again afterwards.
  if (editing == isFocusInputField) return;
  if (nameInputField->placeholder) nameInputField->placeholder->gameObject()->SetActive(!editing);
  isFocusInputField = editing;
}

void VAZCreateProfilePopupName::LoadPictures() {
  // The pictures are loaded once and kept; an empty result is tried again on the next call.
  if (profilePictures.empty()) profilePictures = AvatarPictures::Load(AvatarPictures::kPickerFolder);
}

void VAZCreateProfilePopupName::OnValueChangeEvent(const std::string& text) {
  if (disableNextButton) disableNextButton->SetActive(text.empty());
  if (enableNextButton) enableNextButton->gameObject()->SetActive(!text.empty());
}

void VAZCreateProfilePopupName::Init() {
  if (nameInputField) nameInputField->SetTextWithoutNotify("");
  // The text was cleared without notifying, so the buttons are brought in line by hand.
  OnValueChangeEvent("");
  LoadPictures();
  SetAvatar(0);
}

void VAZCreateProfilePopupName::Open(int avatar, std::function<void(const std::string&)> onName) {
  LoadPictures();
  SetAvatar(avatar);
  onBirthPopup = std::move(onName);
  gameObject()->SetActive(true);
}

void VAZCreateProfilePopupName::SetAvatar(int avatar) {
  avatarIndex = avatar;
  // An index outside the pictures is still remembered in avatarIndex, but the picture and
  // imageFilename stay as they were.
  if (avatar < 0 || avatar >= static_cast<int>(profilePictures.size())) return;
  auto& picture = profilePictures[avatar];
  if (characterImg) EngineExtension::ChangeSprite(characterImg.Get(), picture);
  imageFilename = picture ? picture->name() : std::string();
}

void VAZCreateProfilePopupName::OnClickConfirm() {
  // The panel does not close itself, so it is still there when the following step is dismissed.
  if (onBirthPopup) onBirthPopup(nameInputField ? nameInputField->text() : std::string());
}

void VAZCreateProfilePopupName::OnClickEvent(CLICK_EVENT event) {
  if (event == CLICK_EVENT::BACK) Close();
  if (event == CLICK_EVENT::CONFIRM) OnClickConfirm();
}

}  // namespace ProfilesUi
