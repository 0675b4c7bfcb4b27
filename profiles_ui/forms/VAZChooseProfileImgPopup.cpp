/*
 * Shows a page of avatar buttons and reports the chosen one by its position. Awake puts the
 * pictures on the buttons and connects them; Open marks the given avatar, stores the finish action
 * and shows the panel. ProfileIdx carries the choice from a button press to confirm, while back
 * closes the panel only after a message box is accepted.
 */
#include "profiles_ui/forms/VAZChooseProfileImgPopup.h"

#include "activities/common/SceneKit.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/widgets/Theme.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/ProfileTexts.h"

namespace ProfilesUi {

void VAZChooseProfileImgPopup::Awake() {
  profilePictures = AvatarPictures::Load(AvatarPictures::kPickerFolder);
  Engine::Ref<VAZChooseProfileImgPopup> self(this);
  for (size_t i = 0; i < profileButtons.size(); ++i) {
    auto& button = profileButtons[i];
    // An empty slot is skipped but still counts, so the avatar number stays equal to the position
    // in the list.
    if (!button) continue;
    // With fewer pictures than buttons, the remaining buttons keep their own image and can still
    // be chosen.
    if (i < profilePictures.size())
      if (auto* image = button->gameObject()->GetComponent<Engine::Image>())
        EngineExtension::ChangeSprite(image, profilePictures[i]);
    int avatar = static_cast<int>(i);
    button->onClick.AddListener([self, avatar] {
      if (self) self->OnSelectProfileButton(avatar);
    });
  }
  if (confirmButton)
    confirmButton->onClick.AddListener([self] {
      if (self) self->OnClickEvent(CLICK_EVENT::CONFIRM);
    });
  if (backButton)
    backButton->onClick.AddListener([self] {
      if (self) self->OnClickEvent(CLICK_EVENT::BACK);
    });
}

// The mark is set before the panel shows, so the previous choice is not seen. An avatar of -1
// opens the page with no mark.
void VAZChooseProfileImgPopup::Open(int avatar, std::function<void(int)> finish) {
  OnSelectProfileButton(avatar);
  OnSelectFinish = std::move(finish);
  gameObject()->SetActive(true);
}

// Keeps at most one mark on: avatar 2 lights the third mark and clears the rest. The number is
// stored without a range check, so -1 clears them all and becomes ProfileIdx.
void VAZChooseProfileImgPopup::OnSelectProfileButton(int avatar) {
  for (size_t i = 0; i < selectMarks.size(); ++i)
    if (selectMarks[i]) selectMarks[i]->SetActive(static_cast<int>(i) == avatar);
  ProfileIdx = avatar;
}

void VAZChooseProfileImgPopup::OnClickConfirm() {
  // Reports ProfileIdx as it stands, which may be -1 when nothing was chosen, so the receiver has
  // to check the range.
  if (OnSelectFinish) OnSelectFinish(ProfileIdx);
}

void VAZChooseProfileImgPopup::OnClickBack() {
  Engine::Ref<VAZChooseProfileImgPopup> self(this);
  MessageBoxPopup::ShowMessageBox(
      CommonExtension::ToLocalizedText("COMMON_POPUP_CANCEL_PROFILE"),
      [self] {
        if (self) self->Close();
      },
      [] {});
}

void VAZChooseProfileImgPopup::OnClickEvent(CLICK_EVENT event) {
  if (event == CLICK_EVENT::BACK) OnClickBack();
  if (event == CLICK_EVENT::CONFIRM) OnClickConfirm();
}

VAZChooseProfileImgPopup* VAZChooseProfileImgPopup::Make(Engine::Transform* parent) {
  namespace Kit = Activities::SceneKit;
  auto* panel = Kit::Image("VAZChooseProfileImgPopup", parent, {}, {1000, 500});
  panel->gameObject()->SetActive(false);
  auto* title = Kit::Text("Title", panel->transform(), {0, 200}, {700, 60});
  title->SetText("Choose your character");
  title->SetFontSize(ProfileTexts::kTitleSize);
  std::vector<Engine::Ref<Engine::Button>> buttons;
  std::vector<Engine::Ref<Engine::GameObject>> marks;
  for (int i = 0; i < 6; ++i) {
    // Two rows of three, centred; the chosen one stands on a ring in the accent colour.
    Engine::Vector2 at{-200.0f + 200 * (i % 3), 80.0f - 180 * (i / 3)};
    // For i = 4 the column is 1 and the row is 1, which gives the place (0, -100). The mark is 166
    // wide under a button of 140, so a rim of 13 shows on each side.
    auto* mark = Kit::Image("Select_" + std::to_string(i), panel->transform(), at, {166, 166});
    // The mark takes no pointer input, so its rim does not catch presses.
    mark->raycastTarget = false;
    EngineCore::UI::Theme::StylePanel(mark, EngineCore::UI::Theme::kAccent);
    marks.emplace_back(mark->gameObject());
    buttons.emplace_back(Kit::Button("Profile_" + std::to_string(i), panel->transform(), at, {140, 140}));
  }
  auto* back = Kit::BackButton(panel->transform());
  auto* confirm = Kit::Button("Confirm_btn", panel->transform(), {380, -200}, {180, 60});
  auto* next = Kit::Text("Text", confirm->transform(), {}, {180, 60});
  next->SetText("Next");
  next->SetFontSize(ProfileTexts::kWordSize);
  auto* picker = panel->gameObject()->AddComponent<VAZChooseProfileImgPopup>();
  // Awake walks these lists, so they must be filled before it runs; the panel is still switched
  // off at this point.
  picker->profileButtons = buttons;
  picker->selectMarks = marks;
  picker->confirmButton = confirm;
  picker->backButton = back;
  return picker;
}

}  // namespace ProfilesUi
