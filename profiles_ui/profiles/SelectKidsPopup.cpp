/*
 * Builds and fills a details screen for one profile, identified by the ID passed to Open. Make
 * creates the controls under fixed names, and FindControls later looks them up by those same
 * names, so the two must change together. Open stores the ID and fills the screen before showing
 * it; a finished edit fills it again through OnRefresh. A control that was not found stays null
 * and is skipped when the texts are set.
 */
#include "profiles_ui/profiles/SelectKidsPopup.h"

#include <string>

#include "accounts/profiles/ProfileManager.h"
#include "activities/common/SceneKit.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/CharSelectPopup.h"
#include "profiles_ui/forms/EditKidsPopup.h"
#include "profiles_ui/forms/GenderSelect.h"

namespace ProfilesUi {

namespace {

namespace Kit = Activities::SceneKit;

// Leaves a field that is already set alone, so the lookup can run more than once and a reference
// set beforehand wins. A missing child leaves the field null.
template <class T>
void Find(Engine::Transform* root, const char* path, Engine::Ref<T>& field) {
  if (field) return;
  if (auto* child = root->Find(path)) field = child->gameObject()->GetComponent<T>();
}

void FindObject(Engine::Transform* root, const char* path, Engine::Ref<Engine::GameObject>& field) {
  if (field) return;
  if (auto* child = root->Find(path)) field = child->gameObject();
}

}  // namespace

void SelectKidsPopup::Awake() {
  FindControls();
  ProfileDetails::Awake();
}

// Runs twice on a screen built by Make: once there and again in Awake. The second run only tries
// the fields that are still null.
void SelectKidsPopup::FindControls() {
  auto* root = transform();
  Find(root, "Back_btn_selectkids", backBtn);
  Find(root, "Frame/eidt_btn", editBtn);
  Find(root, "Frame/delete_btn", deleteBtn);
  Find(root, "Frame/NameText2", nameText);
  Find(root, "Frame/BirthYearText2", birthText);
  Find(root, "Frame/GenderText2", genderText);
  FindObject(root, "Frame/Progress", progress);
  Find(root, "Frame/Progress/filled", progressImg);
  Find(root, "Frame/Progress/Text", progressText);
  Find(root, "Frame/cha_photo/character_img", characterImg);
  FindObject(root, "Frame/cha_photo/check", check);
  Find(root, "Cha_select_Popup", charSelPopup);
  // The edit form is not a child of this screen but a sibling under the same parent. If it does
  // not exist yet, the field stays null and the next run looks again.
  if (!editKidsPopup && root->parent())
    if (auto* form = root->parent()->Find("EditKidsInfo"))
      editKidsPopup = form->gameObject()->GetComponent<EditKidsPopup>();
}

void SelectKidsPopup::Open(const std::string& profileID) {
  profile_ID = profileID;
  OnInitialized();
  UpdateData();
  gameObject()->SetActive(true);
}

void SelectKidsPopup::UpdateData() {
  auto profile = ShowNameAndAvatar();
  // Without a profile the gender, birth year and current mark keep what they showed before.
  if (!profile) return;
  if (genderText) genderText->SetText(GenderSelect::FindTitle(static_cast<int>(profile->gender())));
  if (birthText) birthText->SetText(profile->birthYear());
  auto* store = ProfileManager::Instance();
  auto current = store ? store->CurrentProfile() : nullptr;
  // Profiles are compared by ID, not by pointer. With no store or no current profile the mark is
  // hidden.
  if (check) check->SetActive(current && current->profile_ID() == profile->profile_ID());
}

void SelectKidsPopup::OpenEditForm() {
  // The form calls back later, when this screen may be gone, so the reference is tested before
  // use.
  Engine::Ref<SelectKidsPopup> self(this);
  if (editKidsPopup)
    editKidsPopup->Open(profile_ID, [self] {
      if (self) self->OnRefresh();
    });
}

SelectKidsPopup* SelectKidsPopup::Make(Engine::Transform* parent) {
  auto* panel = Kit::Image("SelectKidsInfo", parent, {}, {1000, 560});
  // Hidden before the component is added, so the screen does not show until Open activates it.
  panel->gameObject()->SetActive(false);
  auto* root = panel->transform();
  Kit::IconButton("Back_btn_selectkids", root, {-440, 240}, {80, 50}, EngineCore::UI::Theme::Icon::Back);
  auto* frame = Kit::Rect("Frame", root, {}, {900, 440});
  auto* photo = Kit::Rect("cha_photo", frame, {-250, 60}, {180, 180});
  // The picture takes no pointer hits, so it does not block what lies beneath it.
  Kit::Image("character_img", photo, {}, {160, 160})->raycastTarget = false;
  auto* check = Kit::Text("check", photo, {70, 70}, {40, 40});
  check->SetText("*");
  Kit::Text("NameText2", frame, {150, 120}, {420, 56});
  Kit::Text("GenderText2", frame, {150, 50}, {420, 56});
  Kit::Text("BirthYearText2", frame, {150, -20}, {420, 56});
  auto* progressRect = Kit::Rect("Progress", frame, {150, -90}, {300, 40});
  Kit::Image("filled", progressRect, {}, {300, 30})->raycastTarget = false;
  Kit::Text("Text", progressRect, {}, {300, 40});
  Kit::LabelledButton("eidt_btn", frame, {-120, -180}, {200, 56}, "Edit");
  Kit::LabelledButton("delete_btn", frame, {120, -180}, {200, 56}, "Delete");
  // Must come before FindControls below, which can only find children that exist by then.
  CharSelectPopup::Make(root);
  auto* details = panel->gameObject()->AddComponent<SelectKidsPopup>();
  // Found now, so the screen can be filled before it is first shown.
  details->FindControls();
  return details;
}

}  // namespace ProfilesUi
