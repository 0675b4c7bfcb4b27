/*
 * Lets the player pick a character from the carousel and hands the carousel index to the finish
 * action. Open sets the index before showing the panel; the carousel then fills its cells and
 * reports the centred avatar, which comes back here as the name to display. Selecting passes on
 * the index, not the avatar number, and closes the popup.
 */
#include "profiles_ui/forms/CharSelectPopup.h"

#include "activities/common/SceneKit.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/CharScrollView.h"
#include "profiles_ui/forms/CharSlot.h"

namespace ProfilesUi {

// Listed by avatar number, not by carousel index: index 0 centres avatar 1, so the name shown is
// Tamsin.
const std::vector<std::string>& CharSelectPopup::charNames() {
  static const std::vector<std::string> names{"Kivo", "Tamsin", "Vessa", "Rusk", "Zarn", "Orbel"};
  return names;
}

void CharSelectPopup::OnInitialized() {
  if (!selectBtn)
    if (auto* child = transform()->Find("Select_btn"))
      selectBtn = child->gameObject()->GetComponent<Engine::Button>();
  if (!nameText)
    if (auto* child = transform()->Find("NameText"))
      nameText = child->gameObject()->GetComponent<Engine::Text>();
  if (!charScrollView)
    if (auto* child = transform()->Find("CharScrollView"))
      charScrollView = child->gameObject()->GetComponent<CharScrollView>();
  Engine::Ref<CharSelectPopup> self(this);
  if (selectBtn)
    selectBtn->onClick.AddListener([self] {
      if (self) self->OnClickEvent(CLICK_EVENT::SELECT);
    });
  profilePictures = AvatarPictures::Load();
  if (charScrollView) {
    // With no pictures loaded the count is 0, and the carousel then reports no avatar, so the name
    // stays unchanged.
    charScrollView->profileImgCount = static_cast<int>(profilePictures.size());
    charScrollView->OnScrollProfileImage = [self](int avatar) {
      if (self) self->OnScrollProfileImage(avatar);
    };
  }
  // Open tests this flag, since a second run would add the click listener again.
  isInit = true;
}

void CharSelectPopup::Open(int carouselIndex, std::function<void(int)> finish) {
  if (!isInit) OnInitialized();
  OnSelectFinish = std::move(finish);
  if (charScrollView) charScrollView->index = carouselIndex;
  gameObject()->SetActive(true);
  if (!charScrollView) return;
  // A carousel that is already switched on, as at the first Open after Make, gets no OnEnable from
  // the SetActive below, so it is refilled here. After OnClose has switched it off, that call does
  // the refill through OnEnable.
  if (charScrollView->gameObject()->activeSelf()) {
    charScrollView->RefillCells();
    charScrollView->applyScrollImgName();
  }
  charScrollView->gameObject()->SetActive(true);
}

void CharSelectPopup::OnScrollProfileImage(int avatar) {
  if (nameText && avatar >= 0 && avatar < static_cast<int>(charNames().size()))
    nameText->SetText(charNames()[avatar]);
}

void CharSelectPopup::OnClickEvent(CLICK_EVENT event) {
  if (event != CLICK_EVENT::SELECT) return;
  // The index has to be handed over before OnClose, which sets it back to 0.
  if (OnSelectFinish && charScrollView) OnSelectFinish(charScrollView->index);
  OnClose();
}

void CharSelectPopup::OnClose() {
  if (charScrollView) {
    charScrollView->index = 0;
    charScrollView->gameObject()->SetActive(false);
  }
  gameObject()->SetActive(false);
}

CharSelectPopup* CharSelectPopup::Make(Engine::Transform* parent) {
  namespace Kit = Activities::SceneKit;
  auto* panel = Kit::Image("Cha_select_Popup", parent, {}, {900, 460});
  panel->gameObject()->SetActive(false);
  auto* view = Kit::Image("CharScrollView", panel->transform(), {0, 40}, {780, 240});
  // The clear image still takes the touches for the whole row; the marker and the pictures turn
  // raycastTarget off and leave them to it.
  view->SetColor({1, 1, 1, 0});
  // The centre marker: an image, so that its screen point can be found, that takes no taps.
  auto* centreImage = Kit::Image("Center", view->transform(), {0, 0}, {10, 10});
  centreImage->SetColor({1, 1, 1, 0});
  centreImage->raycastTarget = false;
  auto* centre = centreImage->rectTransform();
  auto* content = Kit::Rect("Content", view->transform(), {}, {780, 240});
  std::vector<Engine::Ref<CharSlot>> cells;
  for (int i = 0; i < 3; ++i) {
    // The cells stand at -260, 0 and 260, so the second one lies on the centre marker.
    auto* cell = Kit::Rect("Cell_" + std::to_string(i), content, {-260.0f + 260 * i, 0}, {240, 240});
    auto* picture = Kit::Image("cha_01", cell, {}, {200, 200});
    picture->raycastTarget = false;
    auto* slot = cell->gameObject()->AddComponent<CharSlot>();
    slot->profileImage = picture;
    slot->center = centre->gameObject();
    cells.emplace_back(slot);
  }
  auto* scroll = view->gameObject()->AddComponent<CharScrollView>();
  scroll->Center = centre->gameObject();
  // The order must stay left to right, because RefillCells gives cell i the carousel position
  // index + i.
  scroll->cells = cells;
  Kit::Text("NameText", panel->transform(), {0, -120}, {400, 60});
  auto* select = Kit::Button("Select_btn", panel->transform(), {0, -190}, {240, 70});
  Kit::Text("Text", select->transform(), {}, {240, 70})->SetText("Select");
  return panel->gameObject()->AddComponent<CharSelectPopup>();
}

}  // namespace ProfilesUi
