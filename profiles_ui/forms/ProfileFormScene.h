#pragma once
// Builders of the renewal create and edit forms in code, with their controls at the paths the
// forms name (below "ScrollView/Viewport/Content/"), and the edition the forms ask about.
#include <optional>

#include "accounts/profiles/ProfileManager.h"

namespace Engine {
class Transform;
}
class VAZCreateKidsPopup_new;
class VAZEditKidsPopup_new;

namespace ProfileFormScene {

// The edition named by the content settings (the online edition without settings).
::AccountType Edition();

// The form "VAZCreateKidsPopup" under `parent`, hidden; the calendar "BirthYear_Popup_new" is
// made under `parent` when missing.
VAZCreateKidsPopup_new* MakeCreateForm(Engine::Transform* parent);
// The form "VAZEditKidsPopup", hidden, as above.
VAZEditKidsPopup_new* MakeEditForm(Engine::Transform* parent);

}  // namespace ProfileFormScene
