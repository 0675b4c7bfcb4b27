#pragma once
// Builders of the renewal create and edit forms in code, with their controls at the paths the
// forms name (below "ScrollView/Viewport/Content/"), and the edition the forms ask about.
#include <optional>
#include <string>

#include "accounts/profiles/ProfileManager.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace ProfilesUi {

class ProfileForm;
class VAZCreateKidsPopup_new;
class VAZCreateProfilePopup;
class VAZEditKidsPopup_new;

namespace ProfileFormScene {

// The edition named by the content settings (the online edition without settings).
::AccountType Edition();

// The form "VAZCreateKidsPopup" under `parent`, hidden; the calendar "BirthYear_Popup_new" is
// made under `parent` when missing.
VAZCreateKidsPopup_new* MakeCreateForm(Engine::Transform* parent);
// The form "VAZEditKidsPopup", hidden, as above.
VAZEditKidsPopup_new* MakeEditForm(Engine::Transform* parent);

// The stand-alone create form "CreateProfilePopup" under `parent`, with the avatar picker
// "Choose_profileimg" and the year picker "BirthYear_Popup" beside it when missing; hidden once
// created.
VAZCreateProfilePopup* MakeStandAloneCreateForm(Engine::Transform* parent);

// The older forms' panel `name` under `parent`, hidden: the back button `backName`, "Frame" with
// "edit_btn", "save_btn", "cha_photo/character_img", "NameInputField" (its "Text", "Placeholder"
// and "TextLimit"), "YearInputField" (its "Text" and "Placeholder") and "GenderSelect" (buttons
// "NONE", "GIRL" and "BOY"), and the character picker "Cha_select_Popup".
Engine::GameObject* MakeOlderFrame(Engine::Transform* parent, const std::string& name,
                                   const std::string& backName);
// Finds those controls below the form.
void FindOlderControls(ProfileForm& form, const std::string& backName);

}  // namespace ProfileFormScene

}  // namespace ProfilesUi
