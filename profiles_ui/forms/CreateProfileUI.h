#pragma once
// The older two-page panel that collects a new child's name, birth month and year (page 1) and a
// character picture (page 2) into `profile`; it creates nothing itself.
// No screen of the app opens it: it stands as the older design of the create form and is built
// only by its tests.
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace ProfilesUi {

class BirthMonthPopup;
class BirthYearPopup;

struct ProfileTrasferVAZ {
  std::string name;
  std::string month;
  std::string year;
  std::string pictureName;
};

class CreateProfileUI : public Engine::MonoBehaviour {
 public:
  static const std::string PICTURE_NAME_PREFIX;
  static const std::vector<std::string>& CHARACTER_NAMES_PER_INDEX();

  Engine::Ref<Engine::GameObject> nameAndDateOfBirthPage;
  Engine::Ref<Engine::Button> nameAndDateOfBirthPageNextButton;
  Engine::Ref<Engine::InputField> nameInput;
  Engine::Ref<Engine::Text> monthText;
  Engine::Ref<Engine::Button> monthButton;
  Engine::Ref<BirthMonthPopup> birthMonthPopup;
  Engine::Ref<Engine::Text> yearText;
  Engine::Ref<Engine::Button> yearButton;
  Engine::Ref<BirthYearPopup> birthYearPopup;
  Engine::Ref<Engine::GameObject> chooseProfilePicturePage;
  Engine::Ref<Engine::Button> chooseProfilePicturePageNextButton, chooseProfilePicturePageBackButton;
  Engine::Ref<Engine::ToggleGroup> pictureToggleGroup;
  std::vector<Engine::Ref<Engine::Toggle>> pictureToggles;
  ProfileTrasferVAZ profile;

  void SwitchTo(bool showPicturePage);
  void SetName(const std::string& text) { profile.name = text; }
  void SetMonth(const std::string& text) { profile.month = text; }
  void SetYear(const std::string& text) { profile.year = text; }
  void CheckNameAndDateOfBirthPageNextButtonCouldBeInteractable();
  void SetProfilePicture(const std::string& characterName);

  // The panel "CreateProfileUI" under `parent`: "NameAndDateOfBirthPage" (name field, "MonthButton",
  // "YearButton", "NextButton", with the month and year pickers) and "ChooseProfilePicturePage" (one
  // toggle per character, named after it, in "Pictures", with "BackButton" and "NextButton").
  static CreateProfileUI* Make(Engine::Transform* parent);

 protected:
  void Awake() override;
};

}  // namespace ProfilesUi
