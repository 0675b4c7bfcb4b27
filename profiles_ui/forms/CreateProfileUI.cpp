/*
 * Collects a child's details over two pages and leaves them in `profile`. Awake resets both pages
 * and wires the controls; after that everything runs from listeners. Name, month and year live in
 * the widgets themselves until the first page's Next button copies them into `profile`, while a
 * picture is recorded as soon as its toggle goes on. Make builds the whole panel while it is
 * inactive, so that Awake finds its fields already filled.
 */
#include "profiles_ui/forms/CreateProfileUI.h"

#include <algorithm>

#include "accounts/profiles/ProfileManager.h"
#include "activities/common/SceneKit.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/BirthYearPopup.h"
#include "profiles_ui/forms/ProfileFormRules.h"

namespace ProfilesUi {

const std::string CreateProfileUI::PICTURE_NAME_PREFIX = ProfileFormRules::kPicturePrefix;

// The order is part of the data: a character's position becomes the number at the end of its
// picture name. Make also names the toggles from this list, and SetProfilePicture looks those
// names up again, so a renamed entry must stay the same on both sides.
const std::vector<std::string>& CreateProfileUI::CHARACTER_NAMES_PER_INDEX() {
  static const std::vector<std::string> names = {"Kivo", "Tamsin", "Vessa", "Rusk", "Zarn", "Orbel"};
  return names;
}

// Needs the public fields to be set beforehand, since a control missing at this point gets no
// listener. Both Next buttons start disabled and are enabled by later input.
void CreateProfileUI::Awake() {
  SwitchTo(false);
  if (nameAndDateOfBirthPageNextButton) nameAndDateOfBirthPageNextButton->SetInteractable(false);
  if (chooseProfilePicturePageNextButton) chooseProfilePicturePageNextButton->SetInteractable(false);
  if (birthMonthPopup) birthMonthPopup->Close();
  if (birthYearPopup) birthYearPopup->Close();
  if (pictureToggleGroup) {
    pictureToggles.clear();
    // Inactive children are included because the picture page has just been hidden.
    for (auto* toggle : pictureToggleGroup->gameObject()->GetComponentsInChildren<Engine::Toggle>(true))
      pictureToggles.emplace_back(toggle);
    // The page starts with no picture chosen, so the group has to accept having every toggle off.
    pictureToggleGroup->allowSwitchOff = true;
    for (auto& toggle : pictureToggles)
      if (toggle) toggle->SetIsOnWithoutNotify(false);
  }
  Engine::Ref<CreateProfileUI> self(this);
  if (nameInput)
    nameInput->onEndEdit.AddListener([self](const std::string& text) {
      if (!self) return;
      if (!ProfileFormRules::ShowFailure(
              ProfileFormRules::CreateNameFailure(text, ProfileManager::Instance())))
        return;
      self->CheckNameAndDateOfBirthPageNextButtonCouldBeInteractable();
    });
  if (monthButton)
    monthButton->onClick.AddListener([self] {
      if (!self || !self->birthMonthPopup) return;
      // The picker hands back its choice as text, and the button's label becomes the place where
      // that choice is kept. The check that follows reads the label, so the text has to be set
      // first.
      self->birthMonthPopup->Open([self](const std::string& month) {
        if (!self) return;
        if (self->monthText) self->monthText->SetText(month);
        self->CheckNameAndDateOfBirthPageNextButtonCouldBeInteractable();
      });
    });
  if (yearButton)
    yearButton->onClick.AddListener([self] {
      if (!self || !self->birthYearPopup) return;
      self->birthYearPopup->Open([self](const std::string& year) {
        if (!self) return;
        if (self->yearText) self->yearText->SetText(year);
        self->CheckNameAndDateOfBirthPageNextButtonCouldBeInteractable();
      });
    });
  if (nameAndDateOfBirthPageNextButton)
    nameAndDateOfBirthPageNextButton->onClick.AddListener([self] {
      // The values are copied at this moment only. Coming back to the first page, changing
      // something and pressing Next again overwrites the earlier values.
      if (!self) return;
      self->SetName(ProfileFormRules::TrimmedName(self->nameInput ? self->nameInput->text() : ""));
      self->SetMonth(self->monthText ? self->monthText->text() : "");
      self->SetYear(self->yearText ? self->yearText->text() : "");
      self->SwitchTo(true);
    });
  if (chooseProfilePicturePageBackButton)
    chooseProfilePicturePageBackButton->onClick.AddListener([self] {
      if (self) self->SwitchTo(false);
    });
  for (auto& toggle : pictureToggles) {
    if (!toggle) continue;
    // Each listener keeps a Ref to its own toggle, whose object name tells which character was
    // picked.
    Engine::Ref<Engine::Toggle> t(toggle.Get());
    toggle->onValueChanged.AddListener([self, t](bool on) {
      // Moving the choice changes two toggles, the old one to off and the new one to on; only the
      // one going on records a picture.
      if (self && t && on) self->SetProfilePicture(t->gameObject()->name());
    });
  }
}

// The pages are always switched together, so one is shown exactly when the other is hidden.
void CreateProfileUI::SwitchTo(bool showPicturePage) {
  if (nameAndDateOfBirthPage) nameAndDateOfBirthPage->SetActive(!showPicturePage);
  if (chooseProfilePicturePage) chooseProfilePicturePage->SetActive(showPicturePage);
}

void CreateProfileUI::CheckNameAndDateOfBirthPageNextButtonCouldBeInteractable() {
  auto name = ProfileFormRules::TrimmedName(nameInput ? nameInput->text() : "");
  auto month = monthText ? monthText->text() : std::string();
  auto year = yearText ? yearText->text() : std::string();
  // A label still reading "Month" or "Year" counts as not chosen, so these words must match the
  // ones Make writes. With a name and a month entered but the year label still "Year", the button
  // stays disabled. A name made of spaces is empty after trimming and does not count either.
  bool ready = !name.empty() && !month.empty() && month != "Month" && !year.empty() && year != "Year";
  if (nameAndDateOfBirthPageNextButton) nameAndDateOfBirthPageNextButton->SetInteractable(ready);
}

void CreateProfileUI::SetProfilePicture(const std::string& characterName) {
  const auto& names = CHARACTER_NAMES_PER_INDEX();
  auto it = std::find(names.begin(), names.end(), characterName);
  // "Rusk" is at position 3, so its picture name is the prefix followed by 3.
  int index = it == names.end() ? -1 : static_cast<int>(it - names.begin());
  profile.pictureName = PICTURE_NAME_PREFIX + std::to_string(index);
  if (chooseProfilePicturePageNextButton) chooseProfilePicturePageNextButton->SetInteractable(true);
}

// Builds the objects first, then adds the component and links it to them, and activates the root
// last.
CreateProfileUI* CreateProfileUI::Make(Engine::Transform* parent) {
  namespace Kit = Activities::SceneKit;
  auto label = [](Engine::Button* button, const char* text, Engine::Vector2 size) {
    Kit::Text("Text", button->transform(), {}, size)->SetText(text);
    return button;
  };
  auto* root = Kit::Rect("CreateProfileUI", parent, {}, {1000, 560});
  // Inactive until the end: on an active root, adding the component would run Awake before any
  // field is linked.
  root->gameObject()->SetActive(false);
  auto* page1 = Kit::Image("NameAndDateOfBirthPage", root, {}, {900, 520});
  auto* fieldImage = Kit::Image("NameInputField", page1->transform(), {0, 150}, {400, 60});
  auto* field = fieldImage->gameObject()->AddComponent<Engine::InputField>();
  // The field stops at the same length limit that the form rules define.
  field->characterLimit = ProfileFormRules::maxNameChar;
  field->textComponent = Kit::Text("Text", fieldImage->transform(), {}, {400, 60});
  auto* placeholder = Kit::Text("Placeholder", fieldImage->transform(), {}, {400, 60});
  placeholder->SetText("Name");
  field->placeholder = placeholder;
  auto* month = Kit::Button("MonthButton", page1->transform(), {-110, 50}, {200, 60});
  auto* monthLabel = Kit::Text("Text", month->transform(), {}, {200, 60});
  monthLabel->SetText("Month");
  auto* year = Kit::Button("YearButton", page1->transform(), {110, 50}, {200, 60});
  auto* yearLabel = Kit::Text("Text", year->transform(), {}, {200, 60});
  yearLabel->SetText("Year");
  auto* next1 = label(Kit::Button("NextButton", page1->transform(), {0, -200}, {240, 60}), "Next", {240, 60});
  auto* page2 = Kit::Image("ChooseProfilePicturePage", root, {}, {900, 520});
  auto* pictures = Kit::Rect("Pictures", page2->transform(), {0, 40}, {860, 300});
  auto* group = pictures->gameObject()->AddComponent<Engine::ToggleGroup>();
  const auto& names = CHARACTER_NAMES_PER_INDEX();
  for (size_t i = 0; i < names.size(); ++i) {
    // Six cells 140 apart run from -350 to 350. Each is 120 wide, which leaves gaps of 20 and
    // spans 820 of the 860 units.
    auto* cell = Kit::Image(names[i], pictures, {-350.0f + 140 * static_cast<float>(i), 0}, {120, 120});
    auto* toggle = cell->gameObject()->AddComponent<Engine::Toggle>();
    auto* check = Kit::Image("Checkmark", cell->transform(), {0, -70}, {20, 20});
    // The mark takes no pointer hits, leaving them to the cell.
    check->raycastTarget = false;
    toggle->graphic = check;
    toggle->SetGroup(group);
    Kit::Text("Text", cell->transform(), {}, {120, 40})->SetText(names[i]);
  }
  auto* back2 =
      label(Kit::Button("BackButton", page2->transform(), {-140, -200}, {220, 60}), "Back", {220, 60});
  auto* next2 =
      label(Kit::Button("NextButton", page2->transform(), {140, -200}, {220, 60}), "Next", {220, 60});
  auto* monthPicker = BirthMonthPopup::Make(root);
  auto* yearPicker = BirthYearPopup::Make(root);
  auto* ui = root->gameObject()->AddComponent<CreateProfileUI>();
  ui->nameAndDateOfBirthPage = page1->gameObject();
  ui->nameAndDateOfBirthPageNextButton = next1;
  ui->nameInput = field;
  ui->monthText = monthLabel;
  ui->monthButton = month;
  ui->birthMonthPopup = monthPicker;
  ui->yearText = yearLabel;
  ui->yearButton = year;
  ui->birthYearPopup = yearPicker;
  ui->chooseProfilePicturePage = page2->gameObject();
  ui->chooseProfilePicturePageNextButton = next2;
  ui->chooseProfilePicturePageBackButton = back2;
  ui->pictureToggleGroup = group;
  // Awake runs here, with every link in place.
  root->gameObject()->SetActive(true);
  return ui;
}

}  // namespace ProfilesUi
