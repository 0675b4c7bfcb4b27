/*
 * Builds the profile forms in code: scene objects first, then the form component with pointers to
 * its controls. There are two ways of wiring. MakeForm and the stand-alone form assign the
 * component's fields directly, whereas MakeOlderFrame only builds named objects and
 * FindOlderControls looks them up by path, so the names in that pair must change together. Each
 * panel is switched off while it is being filled; only the stand-alone form is switched on before
 * it is returned.
 */
#include "profiles_ui/forms/ProfileFormScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "content/bundles/ContentSettings.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "profiles_ui/forms/BirthYearPopup.h"
#include "profiles_ui/forms/CharSelectPopup.h"
#include "profiles_ui/forms/GenderSelect.h"
#include "profiles_ui/forms/VAZCalendarScrollPopup.h"
#include "profiles_ui/forms/VAZChooseProfileImgPopup.h"
#include "profiles_ui/forms/VAZCreateKidsPopup_new.h"
#include "profiles_ui/forms/VAZCreateProfilePopup.h"
#include "profiles_ui/forms/VAZEditKidsPopup_new.h"
#include "profiles_ui/forms/VAZEnglishLevelSelector.h"
#include "profiles_ui/forms/VAZInterestIcon.h"
#include "profiles_ui/forms/VAZReviewFrquencyToggle.h"
#include "profiles_ui/forms/VAZReviewPreferencesToggle.h"
#include "profiles_ui/forms/VAZSelectLevelPopup.h"

namespace ProfilesUi {

namespace ProfileFormScene {

namespace Kit = Activities::SceneKit;

namespace {

// The caption is a child named "Text" that fills the button. No listener is added, so the returned
// button does nothing until its owner connects it.
Engine::Button* Labelled(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                         Engine::Vector2 size, const std::string& caption) {
  auto* button = Kit::Button(name, parent, at, size);
  auto* label = Kit::Text("Text", button->transform(), {}, size);
  label->alignment = Engine::TextAnchor::MiddleCenter;
  label->SetText(caption);
  return button;
}

// The name field `name` (an image of `size` holding the input field) with its "Text", its
// "Placeholder" "Name" and its counter "TextLimit" at `counterX`.
struct NameField {
  Engine::InputField* field;
  Engine::Text* counter;
};
NameField MakeNameField(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                        Engine::Vector2 size, float counterX) {
  auto* fieldImage = Kit::Image(name, parent, at, size);
  EngineCore::UI::Theme::StylePanel(fieldImage, EngineCore::UI::Theme::kLightPanel);
  // The input field sits on the image's own object, so the path to `name` leads to both. The texts
  // are direct children of it, which FindOlderControls relies on when it looks for
  // "NameInputField/TextLimit".
  auto* field = fieldImage->gameObject()->AddComponent<Engine::InputField>();
  field->textComponent = Kit::Text("Text", fieldImage->transform(), {}, size);
  auto* placeholder = Kit::Text("Placeholder", fieldImage->transform(), {}, size);
  placeholder->SetText("Name");
  field->placeholder = placeholder;
  auto* counter = Kit::Text("TextLimit", fieldImage->transform(), {counterX, 0}, {80, 40});
  return {field, counter};
}

// Choices in a row, each a button with its two looks "none" and "select".
template <class Widget>
void Choices(Widget* widget, Engine::Transform* row, const std::vector<std::string>& captions, float y) {
  for (size_t i = 0; i < captions.size(); ++i) {
    // Buttons are 100 wide and 110 apart, which leaves a gap of 10. Four choices have their
    // centres at -150, -40, 70 and 180.
    auto* button = Kit::Button("Choice_" + std::to_string(i), row, {-150.0f + 110 * i, y}, {100, 40});
    auto* none = Kit::Rect("none", button->transform(), {}, {100, 40});
    auto* select = Kit::Image("select", button->transform(), {}, {100, 40});
    // The selected look covers the button, so it must not catch the presses meant for it.
    select->raycastTarget = false;
    // The caption goes into both looks, since each has to be readable without the other.
    Kit::Text("Text", none, {}, {100, 40})->SetText(captions[i]);
    Kit::Text("Text", select->transform(), {}, {100, 40})->SetText(captions[i]);
    // Both lists grow in step, so entry i in either one belongs to choice i, the number
    // OnClickButton receives. Any widget used here must offer these two lists and that method.
    widget->noneObject.emplace_back(none->gameObject());
    widget->selectObject.emplace_back(select->gameObject());
    // The Ref is tested at the moment of the press, so a widget that is gone by then is not
    // called.
    Engine::Ref<Widget> w(widget);
    int choice = static_cast<int>(i);
    button->onClick.AddListener([w, choice] {
      if (w) w->OnClickButton(choice);
    });
  }
}

// Makes one row with a whole-number slider from 0 to `maxPosition`, its value text and a minus and
// a plus button. The parts are returned unconnected: no listener is added and the value text stays
// unset, both being left to the form that receives the struct.
ProfileSlider MakeSlider(const std::string& name, Engine::Transform* frame, float y, float maxPosition) {
  ProfileSlider s;
  auto* row = Kit::Rect(name, frame, {0, y}, {900, 50});
  auto* track = Kit::Image("Slider", row, {0, 0}, {400, 20});
  s.slider = track->gameObject()->AddComponent<Engine::Slider>();
  s.slider->SetMinValue(0);
  s.slider->SetMaxValue(maxPosition);
  s.slider->SetWholeNumbers(true);
  s.valueText = Kit::Text("ValueText", row, {320, 0}, {100, 50});
  s.minus = Labelled("Minus", row, {-250, 0}, {50, 50}, "-");
  s.plus = Labelled("Plus", row, {250, 0}, {50, 50}, "+");
  return s;
}

// The shared body of the create and the edit form. `Form` is the component added once the controls
// exist; the string parameters only set object names, so both forms get the same layout and the
// same field wiring. The caller receives the form hidden and has to show it.
template <class Form>
Form* MakeForm(Engine::Transform* parent, const std::string& name, const std::string& slot,
               const std::string& saveSlot, const std::string& savePath) {
  auto* panel = Kit::Image(name, parent, {}, {1000, 500});
  // Switched off before the parts are added, so the form cannot appear, or run as an active
  // object, with half of its fields set.
  panel->gameObject()->SetActive(false);
  auto* scroll = Kit::Rect("ScrollView", panel->transform(), {}, {1000, 500});
  auto* viewport = Kit::Rect("Viewport", scroll, {}, {1000, 500});
  auto* content = Kit::Rect("Content", viewport, {}, {1000, 500});
  auto* title = Kit::Rect("title", content, {0, 220}, {1000, 60});
  auto* back = Kit::IconButton("Back_btn", title, {-440, 0}, {80, 50}, EngineCore::UI::Theme::Icon::Back);
  auto* frame = Kit::Rect("Frame", content, {}, {1000, 440});
  auto* slotRect = Kit::Rect(slot, frame, {-250, 100}, {480, 200});
  auto* photo = Kit::Rect("cha_photo", slotRect, {-160, 0}, {140, 140});
  auto* picture = Kit::Image("character_img", photo, {}, {120, 120});
  picture->raycastTarget = false;
  auto* edit = Labelled("edit_btn", slotRect, {-160, -85}, {100, 30}, "Edit");
  auto nameField = MakeNameField("NameInputField", slotRect, {80, 40}, {280, 50}, 170);
  // The birth looks like an input field but is a button: it cannot be typed into. Its text and
  // placeholder are therefore plain children that the form has to update itself.
  auto* birthButton = Kit::Button("YearInputField", slotRect, {80, -30}, {280, 50});
  auto* birthText = Kit::Text("Text", birthButton->transform(), {}, {280, 50});
  auto* birthPlaceholder = Kit::Text("Placeholder", birthButton->transform(), {}, {280, 50});
  birthPlaceholder->SetText("Birthday");
  auto* saveRect = Kit::Rect(saveSlot, frame, {0, -205}, {300, 50});
  // `savePath` becomes the button's object name below `saveSlot`, giving "Btn_Slot/save_btn" in
  // the create form and "Save_Btn_Slot/button" in the edit form.
  auto* save = Labelled(savePath, saveRect, {}, {240, 50}, "Save");

  auto* level = Kit::Rect("EnglishLevel", frame, {250, 150}, {420, 50});
  auto* levelSelector = level->gameObject()->AddComponent<VAZEnglishLevelSelector>();
  Choices(levelSelector, level, {"1", "2", "3"}, 0);
  auto* frequency = Kit::Rect("ReviewFrequency", frame, {250, 90}, {420, 50});
  auto* frequencyToggle = frequency->gameObject()->AddComponent<VAZReviewFrquencyToggle>();
  Choices(frequencyToggle, frequency, {"Never", "Some", "Often"}, 0);
  // This row is 460 wide instead of 420 because it holds four choices: the last is centred at 180
  // and ends at 230, exactly half of 460.
  auto* preferences = Kit::Rect("ReviewPreferences", frame, {250, 30}, {460, 50});
  auto* preferencesToggle = preferences->gameObject()->AddComponent<VAZReviewPreferencesToggle>();
  Choices(preferencesToggle, preferences, {"Listen", "Speak", "Read", "Write"}, 0);
  auto* interestRow = Kit::Rect("Interest", frame, {0, -140}, {900, 80});
  auto* icons = Kit::Rect("Icons", interestRow, {}, {900, 80});
  auto* iconLayout = icons->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  iconLayout->spacing = 20;
  iconLayout->childAlignment = Engine::TextAnchor::MiddleCenter;
  // With size control and forced expansion both off, the group only positions the icons and leaves
  // their sizes alone.
  iconLayout->childControlWidth = iconLayout->childControlHeight = false;
  iconLayout->childForceExpandWidth = iconLayout->childForceExpandHeight = false;
  // The template is given the row rather than "Icons", which keeps it out of the children that the
  // layout group arranges.
  auto* iconTemplate = VAZInterestIcon::MakeTemplate(interestRow);

  auto* charPicker = CharSelectPopup::Make(panel->transform());
  // The calendar lives under the parent, so forms with the same parent can share it: an existing
  // "BirthYear_Popup_new" is reused, and only without one is a new calendar made. The character
  // picker and the level choice are made afresh for each form, under its own panel.
  auto* calendarObject = parent->Find("BirthYear_Popup_new");
  auto* calendar = calendarObject ? calendarObject->gameObject()->GetComponent<VAZCalendarScrollPopup>()
                                  : VAZCalendarScrollPopup::Make(parent);
  auto* levelChoice = VAZSelectLevelPopup::Make(panel->transform());

  // Added after the controls, so that the pointers below can be assigned at once. The sliders and
  // the info buttons are the exception: they are made within their assignments.
  auto* form = panel->gameObject()->AddComponent<Form>();
  form->backBtn = back;
  form->editBtn = edit;
  form->saveBtn = save;
  form->birthYButton = birthButton;
  form->nameInputField = nameField.field;
  form->nameLimitCount = nameField.counter;
  form->birthYText = birthText;
  // Handed over as an object rather than as a text, so the form can switch the whole placeholder
  // on and off.
  form->birthYPlaceholder = birthPlaceholder->gameObject();
  form->characterImg = picture;
  form->charSelPopup = charPicker;
  form->birthPopup = calendar;
  form->selectLevelPopup = levelChoice;
  form->englishLevelSelector = levelSelector;
  form->reviewFrquencyToggle = frequencyToggle;
  form->reviewTimePrefToggle = preferencesToggle;
  form->interestIcon = iconTemplate;
  form->interestIconParent = icons;
  // The highest position is 12, so with 0 the slider has 13 stops. The heights -40 and -90 return
  // in the info buttons below, and a row that moves has to take its button along.
  form->screenTime = MakeSlider("ScreenTime", frame, -40, 12);
  form->learningGoal = MakeSlider("LearningGoal", frame, -90, 12);
  form->ScreenTime_info_btn = Labelled("ScreenTime_info_btn", frame, {460, -40}, {30, 30}, "?");
  form->LearningGoal_info_btn = Labelled("LearningGoal_info_btn", frame, {460, -90}, {30, 30}, "?");
  form->ReviewTimeFrquency_info_btn =
      Labelled("ReviewTimeFrquency_info_btn", frame, {480, 90}, {30, 30}, "?");
  form->ReviewTimePref_info_btn = Labelled("ReviewTimePref_info_btn", frame, {480, 30}, {30, 30}, "?");
  form->whiteBackground = panel->rectTransform();
  form->contentArea = content;
  return form;
}

}  // namespace

::AccountType Edition() {
  // The setting is an optional integer. When it holds nothing, the fallback enumerator is used, so
  // callers get an edition in either case.
  auto type = AssetBundleManager::ContentSettings::AccountType();
  return static_cast<::AccountType>(type.value_or(static_cast<int>(::AccountType::Orvane)));
}

VAZCreateKidsPopup_new* MakeCreateForm(Engine::Transform* parent) {
  return MakeForm<VAZCreateKidsPopup_new>(parent, "VAZCreateKidsPopup", "CreateProfileFrameSlot", "Btn_Slot",
                                          "save_btn");
}

VAZEditKidsPopup_new* MakeEditForm(Engine::Transform* parent) {
  return MakeForm<VAZEditKidsPopup_new>(parent, "VAZEditKidsPopup", "EditProfileFrameSlot", "Save_Btn_Slot",
                                        "button");
}

// Builds a create form with a layout of its own, without the English level, the interests and the
// calendar of MakeForm. The component gets no pointer to the name field, the birth button, the
// close button or the Next button; they can be reached only through the object tree, so renaming
// or moving one affects whoever looks it up. It is also switched on before it is returned.
VAZCreateProfilePopup* MakeStandAloneCreateForm(Engine::Transform* parent) {
  auto* panel = Kit::Image("CreateProfilePopup", parent, {}, {1000, 540});
  panel->gameObject()->SetActive(false);
  auto* scroll = Kit::Rect("ScrollView", panel->transform(), {}, {1000, 540});
  auto* viewport = Kit::Rect("Viewport", scroll, {}, {1000, 540});
  auto* content = Kit::Rect("Content", viewport, {}, {1000, 540});
  auto* title = Kit::Rect("Title", content, {0, 240}, {1000, 60});
  Labelled("btn_close", title, {440, 0}, {60, 50}, "X");
  auto* back = Kit::IconButton("btn_back", title, {-440, 0}, {80, 50}, EngineCore::UI::Theme::Icon::Back);
  auto* frame = Kit::Rect("Frame", content, {}, {1000, 460});
  auto* slotRect = Kit::Rect("CreateProfileFrameSlot", frame, {-250, 110}, {480, 220});
  auto* character = Kit::Rect("btn_character", slotRect, {-160, 0}, {150, 150});
  Kit::Image("Image", character, {}, {130, 130})->raycastTarget = false;
  Labelled("Button", character, {0, -95}, {110, 34}, "Edit");
  auto* nameRow = Kit::Rect("Student_name", slotRect, {80, 50}, {300, 60});
  auto* selectName = Kit::Image("selectName", nameRow, {}, {300, 60});
  selectName->raycastTarget = false;
  auto* highlight = Kit::Image("textInputSelected", nameRow, {}, {300, 60});
  highlight->raycastTarget = false;
  // The highlight starts hidden over the normal frame; the form receives both as objects and can
  // swap them.
  highlight->gameObject()->SetActive(false);
  MakeNameField("InputField", nameRow, {}, {280, 50}, 170);
  auto* year = Kit::Rect("Year", slotRect, {80, -30}, {300, 60});
  auto* box = Kit::Rect("box", year, {}, {300, 60});
  // The two birth frames lie on top of each other and both are left on here. Which one shows is up
  // to the form, which gets them as birthStateNone and birthStateEdit.
  auto* none = Kit::Image("birthStateNone", box, {}, {300, 60});
  none->raycastTarget = false;
  auto* edited = Kit::Image("birthStateEdit", box, {}, {300, 60});
  edited->raycastTarget = false;
  auto* birth = Kit::Button("box_bg", box, {}, {280, 50});
  Kit::Text("text", birth->transform(), {}, {280, 50});
  Kit::Text("Placeholder", birth->transform(), {}, {280, 50})->SetText("Year");
  auto* nextSlot = Kit::Rect("NextButtonSlot", frame, {0, -200}, {300, 56});
  Labelled("btn_Next", nextSlot, {}, {240, 56}, "Next");
  auto* frequency = Kit::Rect("ReviewFrequency", frame, {250, 120}, {420, 50});
  auto* frequencyToggle = frequency->gameObject()->AddComponent<VAZReviewFrquencyToggle>();
  Choices(frequencyToggle, frequency, {"Never", "Some", "Often"}, 0);
  auto* preferences = Kit::Rect("ReviewPreferences", frame, {250, 60}, {460, 50});
  auto* preferencesToggle = preferences->gameObject()->AddComponent<VAZReviewPreferencesToggle>();
  Choices(preferencesToggle, preferences, {"Listen", "Speak", "Read", "Write"}, 0);

  auto* form = panel->gameObject()->AddComponent<VAZCreateProfilePopup>();
  form->backButton = back;
  form->content = content;
  form->selectName = selectName->gameObject();
  form->textInputSelected = highlight->gameObject();
  form->birthStateNone = none->gameObject();
  form->birthStateEdit = edited->gameObject();
  form->reviewFrquencyToggle = frequencyToggle;
  form->reviewTimePrefToggle = preferencesToggle;
  // The slider rows sit lower than in MakeForm, at -60 and -120, and their info buttons repeat
  // these heights.
  form->screenTime = MakeSlider("ScreenTime", frame, -60, 12);
  form->learningGoal = MakeSlider("LearningGoal", frame, -120, 12);
  form->ScreenTime_info_btn = Labelled("ScreenTime_info_btn", frame, {460, -60}, {30, 30}, "?");
  form->LearningGoal_info_btn = Labelled("LearningGoal_info_btn", frame, {460, -120}, {30, 30}, "?");
  form->ReviewTimeFrquency_info_btn =
      Labelled("ReviewTimeFrquency_info_btn", frame, {480, 120}, {30, 30}, "?");
  form->ReviewTimePref_info_btn = Labelled("ReviewTimePref_info_btn", frame, {480, 60}, {30, 30}, "?");
  // The pickers go under the parent and are made only when no child has the name, so a second form
  // reuses them. The rename matters: without it the next call would not find this picker and would
  // make another. Both pickers have to exist before the panel is switched on below.
  if (!parent->Find("Choose_profileimg"))
    VAZChooseProfileImgPopup::Make(parent)->gameObject()->SetName("Choose_profileimg");
  if (!parent->Find("BirthYear_Popup")) BirthYearPopup::Make(parent);
  // Created now: the form finds its pickers and hides itself.
  panel->gameObject()->SetActive(true);
  return form;
}

// Builds the panel of the older layout without adding a form component, and returns it hidden. Its
// controls are reached by path through FindOlderControls, which must be given the same `backName`.
// The object names and their nesting are therefore a contract between the two functions.
Engine::GameObject* MakeOlderFrame(Engine::Transform* parent, const std::string& name,
                                   const std::string& backName) {
  auto* panel = Kit::Image(name, parent, {}, {1000, 500});
  // A light sky for the form's dark labels.
  EngineCore::UI::Theme::SetDayScene(panel, {0.78f, 0.88f, 1, 1});
  panel->gameObject()->SetActive(false);
  Kit::IconButton(backName, panel->transform(), {-440, 210}, {80, 50}, EngineCore::UI::Theme::Icon::Back);
  auto* frame = Kit::Rect("Frame", panel->transform(), {}, {900, 440});
  auto* photo = Kit::Rect("cha_photo", frame, {-250, 60}, {180, 180});
  Kit::Image("character_img", photo, {}, {160, 160})->raycastTarget = false;
  Labelled("edit_btn", frame, {-250, -60}, {120, 40}, "Edit");
  MakeNameField("NameInputField", frame, {150, 120}, {360, 56}, 220);
  auto* birth = Kit::Button("YearInputField", frame, {150, 40}, {360, 56});
  Kit::Text("Text", birth->transform(), {}, {360, 56});
  Kit::Text("Placeholder", birth->transform(), {}, {360, 56})->SetText("Year");
  auto* genderRow = Kit::Rect("GenderSelect", frame, {150, -40}, {360, 56});
  auto* gender = genderRow->gameObject()->AddComponent<GenderSelect>();
  // The two arrays run in parallel: names[i] is the object's name and captions[i] is what the user
  // reads, so the button "NONE" shows "-".
  const char* captions[] = {"-", "Girl", "Boy"};
  const char* names[] = {"NONE", "GIRL", "BOY"};
  for (int i = 0; i < 3; ++i) {
    auto* button = Labelled(names[i], genderRow, {-120.0f + 120 * i, 0}, {110, 50}, captions[i]);
    // Light choices with dark labels; the chosen one's marker is a tick in the button colour.
    EngineCore::UI::Theme::StyleButton(button, EngineCore::UI::Theme::kLightPanel);
    auto* dot = Kit::Image("dot", button->transform(), {-40, 0}, {14, 14});
    dot->SetSprite(EngineCore::UI::Theme::IconSprite(EngineCore::UI::Theme::Icon::Check));
    dot->SetColor(EngineCore::UI::Theme::kButton);
    dot->raycastTarget = false;
    dot->gameObject()->SetActive(false);
    // Filled in the order of `names`, so dots[1] belongs to "GIRL". All dots start hidden, which
    // means no gender is marked until GenderSelect shows one.
    gender->dots.emplace_back(dot->gameObject());
    Engine::Ref<GenderSelect> g(gender);
    // The press passes on the button's object, not a number as in Choices, so the object's name
    // from `names` goes along with it.
    Engine::Ref<Engine::GameObject> pressed(button->gameObject());
    button->onClick.AddListener([g, pressed] {
      if (g) g->OnClickButton(pressed.Get());
    });
  }
  Labelled("save_btn", frame, {0, -180}, {240, 56}, "Save");
  // Made directly under the panel, where FindOlderControls expects "Cha_select_Popup" without the
  // "Frame/" prefix.
  CharSelectPopup::Make(panel->transform());
  return panel->gameObject();
}

// Fills the form's pointers by path from the form's own object, so the form has to sit on the
// panel that MakeOlderFrame returned. Call it before the controls are used. The sliders, the
// review toggles, the level selector and the birth popup are not set here.
void FindOlderControls(ProfileForm& form, const std::string& backName) {
  form.backBtn = form.At<Engine::Button>(backName);
  form.editBtn = form.At<Engine::Button>("Frame/edit_btn");
  form.saveBtn = form.At<Engine::Button>("Frame/save_btn");
  form.characterImg = form.At<Engine::Image>("Frame/cha_photo/character_img");
  form.nameInputField = form.At<Engine::InputField>("Frame/NameInputField");
  form.nameLimitCount = form.At<Engine::Text>("Frame/NameInputField/TextLimit");
  form.birthYButton = form.At<Engine::Button>("Frame/YearInputField");
  form.birthYText = form.At<Engine::Text>("Frame/YearInputField/Text");
  // The form wants the placeholder as an object, not as a component, so it is found through the
  // transform. If the path leads nowhere, the field keeps the value it had.
  if (auto* placeholder = form.transform()->Find("Frame/YearInputField/Placeholder"))
    form.birthYPlaceholder = placeholder->gameObject();
  // Only this layout has a gender row; MakeForm leaves genderSelect unset, so code shared by both
  // kinds of form has to allow for that.
  form.genderSelect = form.At<GenderSelect>("Frame/GenderSelect");
  form.charSelPopup = form.At<CharSelectPopup>("Cha_select_Popup");
}

}  // namespace ProfileFormScene

}  // namespace ProfilesUi
