/*
 * Builds the profile hubs, the renewal details screen and the profile popup's list as object trees
 * in code. Each root is switched off while its children are made and is given its component near
 * the end; the hubs are switched on again last, while the details screen and the popup list stay
 * hidden. MakeHub hands its controls to the hub field by field, whereas MakeOlderHub and
 * MakeSettingsHub rely on child names. MakeList supplies the rows of every hub, and RegisterScenes
 * ties two of the hubs to their scenes.
 */
#include "profiles_ui/profiles/ProfileHubScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "appbase/scenes/SceneLevel.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeProps.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Toggle.h"
#include "profiles_ui/forms/CharSelectPopup.h"
#include "profiles_ui/forms/CreateKidsPopup.h"
#include "profiles_ui/forms/EditKidsPopup.h"
#include "profiles_ui/forms/ProfileFormScene.h"
#include "profiles_ui/forms/VAZCreateKidsPopup_new.h"
#include "profiles_ui/forms/VAZEditKidsPopup_new.h"
#include "profiles_ui/forms/VAZInterestIcon.h"
#include "profiles_ui/forms/VAZReviewPreferencesToggle.h"
#include "profiles_ui/profiles/SelectKidsPopup.h"
#include "profiles_ui/profiles/VAZKidsInformation.h"
#include "profiles_ui/profiles/VAZProfileSlot.h"
#include "profiles_ui/profiles/VAZSelectKidsPopup_new.h"
#include "profiles_ui/profiles/VAZSelectProfilePopup.h"

namespace ProfilesUi {

namespace ProfileHubScene {

namespace Kit = Activities::SceneKit;
using EngineCore::UI::VeskVerticalScrollView;

namespace {

// The light sky the profile screens stand on: their labels are in dark ink.
constexpr Engine::Color kHubSky{0.78f, 0.88f, 1, 1};

// A row of the details frame: its title and its value text.
Engine::Text* Row(const std::string& name, Engine::Transform* frame, const std::string& title,
                  float height = 44) {
  // The value text alone is returned; a caller that needs the row itself goes through the text's
  // parent, as MakeDetails does.
  auto* row = Kit::Rect(name, frame, {}, {900, height});
  Kit::Text("Title", row, {-250, 0}, {380, height})->SetText(title);
  return Kit::Text("Value", row, {150, 0}, {380, height});
}

}  // namespace

// The cell type decides the row's parts at compile time: a type derived from ProfileHubSlot also
// gets the "selected" mark and the "editBtn" button. Positions count from the row's centre, so
// with a width of 800 the select button sits at 400 - 90 = 310, the toggle at 230 and the edit
// button at 140.
template <class Cell>
VeskVerticalScrollView* MakeList(Engine::Transform* parent, float x, float y, float width, float height) {
  auto* view = Kit::Image("ProfileScrollView", parent, {x, y}, {width, height});
  EngineCore::UI::Theme::StylePanel(view);
  // The content starts with no height and hangs from the top edge by its anchors and pivot, so it
  // grows downward as rows are added.
  auto* content = Kit::Rect("Content", view->transform(), {}, {width, 0});
  content->SetAnchorMin({0.5f, 1});
  content->SetAnchorMax({0.5f, 1});
  content->SetPivot({0.5f, 1});
  content->SetAnchoredPosition({0, 0});
  // The template is a sibling of the list view, not a child of the content, so it is not taken for
  // a row. It is 20 narrower than the view and stays inactive; the copies are what the user sees.
  auto* cell = Kit::Image("ProfileCell", parent, {}, {width - 20, 70});
  EngineCore::UI::Theme::StylePanel(cell, EngineCore::UI::Theme::kLightPanel);
  cell->gameObject()->SetActive(false);
  // The child's avatar at the row's start, the current profile's tick beside it (hubs only).
  auto* avatar = Kit::Image("character_img", cell->transform(), {-(width / 2) + 40, 0}, {60, 60});
  // Decorative images take no raycasts, so a tap on one reaches what lies beneath it.
  avatar->raycastTarget = false;
  Kit::Text("NameText", cell->transform(), {-40, 0}, {width - 260, 60});
  if constexpr (std::is_base_of_v<ProfileHubSlot, Cell>) {
    auto* mark = Kit::Image("selected", cell->transform(), {-(width / 2) + 90, 0}, {36, 36});
    mark->raycastTarget = false;
    mark->SetSprite(EngineCore::UI::Theme::IconSprite(EngineCore::UI::Theme::Icon::Check));
    mark->SetColor({0.15f, 0.55f, 0.25f, 1});
  }
  auto* toggleImage = Kit::Image("Toggle", cell->transform(), {width / 2 - 170, 0}, {40, 40});
  auto* toggle = toggleImage->gameObject()->AddComponent<Engine::Toggle>();
  auto* checkmark = Kit::Image("Checkmark", toggleImage->transform(), {}, {30, 30});
  EngineCore::UI::Theme::SetCheckBox(toggleImage, checkmark, EngineCore::UI::Theme::kButton);
  checkmark->raycastTarget = false;
  toggle->graphic = checkmark;
  // The toggle just displays which profile is current. The user changes the choice through
  // "selectBtn", so the toggle itself must not react to taps.
  toggle->SetInteractable(false);
  Kit::LabelledButton("selectBtn", cell->transform(), {width / 2 - 90, 0}, {90, 50}, "Select");
  if constexpr (std::is_base_of_v<ProfileHubSlot, Cell>)
    Kit::LabelledButton("editBtn", cell->transform(), {width / 2 - 220 - 40, 0}, {80, 50}, "Edit");
  auto* list = view->gameObject()->AddComponent<VeskVerticalScrollView>();
  list->content = content;
  list->prefabSource = cell->gameObject();
  list->verticalApplyCount = 5;
  list->spacing = 6;
  // The component is added after its children exist. Apart from parentScroll its fields are not
  // filled here, so the child names above are part of the contract with the cell types.
  auto* component = cell->gameObject()->AddComponent<Cell>();
  component->parentScroll = list;
  return list;
}

// The template's body is in this source file and the header merely declares it, so a new cell type
// needs its own instantiation line here or its callers will not link.
template VeskVerticalScrollView* MakeList<VAZProfileSlot>(Engine::Transform*, float, float, float, float);
template VeskVerticalScrollView* MakeList<ProfileSlot>(Engine::Transform*, float, float, float, float);
template VeskVerticalScrollView* MakeList<VAZProfileItem>(Engine::Transform*, float, float, float, float);

// The panel is hidden before anything is added and is returned hidden; opening it is left to the
// details component. Everything that component uses is assigned at the end, once the whole tree
// exists, and the caller still has to set editKidsPopup and parentScroll.
VAZSelectKidsPopup_new* MakeDetails(Engine::Transform* parent) {
  auto* panel = Kit::Image("VAZSelectKidsInfo", parent, {}, {1000, 500});
  panel->gameObject()->SetActive(false);
  auto* scroll = Kit::Rect("ScrollView", panel->transform(), {}, {1000, 500});
  auto* viewport = Kit::Rect("Viewport", scroll, {}, {1000, 500});
  auto* content = Kit::Rect("Content", viewport, {}, {1000, 500});
  auto* bg = Kit::Image("bg_white", content, {0, -30}, {980, 440});
  bg->raycastTarget = false;
  auto* title = Kit::Rect("title", content, {0, 220}, {1000, 60});
  auto* back = Kit::IconButton("Back_btn", title, {-440, 0}, {80, 50}, EngineCore::UI::Theme::Icon::Back);
  auto* frame = Kit::Rect("Frame", content, {0, -30}, {960, 440});
  // The layout group stacks the rows from the top in the order they are created, so their own
  // positions are left at zero. Size control and expansion are off, which keeps the height given
  // to each row.
  auto* layout = frame->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  layout->childAlignment = Engine::TextAnchor::UpperCenter;
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;

  auto* slot = Kit::Rect("SelectProfileFrameSlot", frame, {}, {900, 120});
  auto* photo = Kit::Rect("cha_photo", slot, {-380, 0}, {110, 110});
  auto* picture = Kit::Image("character_img", photo, {}, {100, 100});
  picture->raycastTarget = false;
  auto* name = Kit::Text("NameText2", slot, {-120, 25}, {360, 50});
  auto* birth = Kit::Text("BirthYearText2", slot, {-120, -25}, {360, 50});
  auto* progress = Kit::Rect("Progress", slot, {280, 0}, {260, 40});
  auto* filled = Kit::Image("filled", progress, {}, {260, 30});
  filled->raycastTarget = false;
  auto* progressText = Kit::Text("Text", progress, {}, {260, 40});

  auto* buttons = Kit::Rect("Btn_Slot", frame, {}, {900, 56});
  auto* edit = Kit::LabelledButton("eidt_btn", buttons, {-120, 0}, {200, 50}, "Edit");
  auto* del = Kit::LabelledButton("delete_btn", buttons, {120, 0}, {200, 50}, "Delete");

  auto* level = Row("EnglishLevel", frame, "English level");
  auto* screenTime = Row("ScreenTime", frame, "Screen time");
  auto* goal = Row("LearningGoal", frame, "Learning goal");
  auto* frequency = Row("ReviewFrequency", frame, "Review frequency");
  auto* preferencesRow = Kit::Rect("ReviewPreferences", frame, {}, {900, 50});
  Kit::Text("Title", preferencesRow, {-250, 0}, {380, 50})->SetText("Review");
  auto* preferences = preferencesRow->gameObject()->AddComponent<VAZReviewPreferencesToggle>();
  const char* skills[] = {"Listen", "Speak", "Read", "Write"};
  // Centres run 60, 160, 260, 360, which leaves a gap of 10 between choices 90 wide. Index i means
  // the same skill in noneObject and selectObject, so both lists must be filled in this order. The
  // label is repeated under "select" because that image covers the plain one.
  for (int i = 0; i < 4; ++i) {
    auto* choice = Kit::Rect("Choice_" + std::to_string(i), preferencesRow, {60.0f + 100 * i, 0}, {90, 40});
    auto* none = Kit::Rect("none", choice, {}, {90, 40});
    auto* select = Kit::Image("select", choice, {}, {90, 40});
    select->raycastTarget = false;
    Kit::Text("Text", none, {}, {90, 40})->SetText(skills[i]);
    Kit::Text("Text", select->transform(), {}, {90, 40})->SetText(skills[i]);
    preferences->noneObject.emplace_back(none->gameObject());
    preferences->selectObject.emplace_back(select->gameObject());
  }
  auto* interest = Kit::Rect("Interest", frame, {}, {900, 130});
  auto* iconArea = Kit::Rect("IconArea", interest, {}, {900, 100});
  auto* icons = Kit::Rect("Icons", iconArea, {}, {900, 100});
  // Five icons fit in a line: 5 * 160 + 4 * 20 = 880 of the 900 available, while a sixth would
  // need 1060. The interest area's height calculation counts on five per line, so the two must
  // change together.
  auto* grid = icons->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->cellSize = {160, 90};
  grid->spacing = {20, 20};
  // The icon template hangs under the interest row and not under "Icons", so the grid holds
  // nothing but the icons made from it.
  auto* iconTemplate = VAZInterestIcon::MakeTemplate(interest);
  auto* notice = Kit::Text("Interest_nodata", frame, {}, {900, 44});
  notice->SetText("No interests");

  auto* details = panel->gameObject()->AddComponent<VAZSelectKidsPopup_new>();
  details->backBtn = back;
  details->editBtn = edit;
  details->deleteBtn = del;
  details->nameText = name;
  details->birthText = birth;
  details->progress = progress->gameObject();
  details->progressImg = filled;
  details->progressText = progressText;
  details->characterImg = picture;
  details->levelText = level;
  details->DailyScreenTimeLimitText = screenTime;
  details->DailyLearningGoalText = goal;
  details->ReviewTimeFrequencyText = frequency;
  details->vazReviewPreferences = preferences;
  // The field takes the whole row, title included, which is the parent of the value text.
  details->reviewFrquency = frequency->transform()->parent()->gameObject();
  details->reviewTimePref = preferencesRow->gameObject();
  details->frameRect = frame;
  details->contentRect = content;
  details->bgRect = bg->rectTransform();
  details->titleRect = title;
  details->interestRect = interest;
  details->interestIconParent = icons;
  details->interestIcon = iconTemplate;
  details->noticeNoInterst = notice->gameObject();
  // These are the parts shown in the VAZ app alone; the details screen hides them elsewhere.
  details->vazObjects = {interest->gameObject(), notice->gameObject()};
  details->charSelPopup = CharSelectPopup::Make(panel->transform());
  // Puts a small "?" at the right end of a row: 30 wide around x = 440, in a row that reaches to
  // 450.
  auto info = [&](const char* button, Engine::Transform* row) {
    return Kit::LabelledButton(button, row, {440, 0}, {30, 30}, "?");
  };
  details->ScreenTime_info_btn = info("ScreenTime_info_btn", screenTime->transform()->parent());
  details->LearningGoal_info_btn = info("LearningGoal_info_btn", goal->transform()->parent());
  details->ReviewTimeFrquency_info_btn =
      info("ReviewTimeFrquency_info_btn", frequency->transform()->parent());
  details->ReviewTimePref_info_btn = info("ReviewTimePref_info_btn", preferencesRow);
  return details;
}

// The hub is inactive until its panels and fields are in place, because ProfileHub::Awake draws
// the list at once and Start hides the panels it is given. The details screen and the hub share
// one edit form.
VAZKidsInformation* MakeHub(Engine::Transform* parent) {
  auto* hubRect = Kit::Image("VAZKidsInformation_renewal", parent, {}, {1000, 500});
  EngineCore::UI::Theme::SetDayScene(hubRect, kHubSky);
  auto* root = hubRect->transform();
  hubRect->gameObject()->SetActive(false);
  Kit::Text("Title", root, {0, 210}, {600, 60})->SetText("Profiles");
  auto* back = Kit::IconButton("Back_btn", root, {-440, 210}, {80, 50}, EngineCore::UI::Theme::Icon::Back);
  auto* create = Kit::LabelledButton("Create_btn", root, {0, -210}, {300, 56}, "+ Add profile");
  auto* list = MakeList<VAZProfileSlot>(root, 0, 0, 800, 340);
  auto* details = MakeDetails(root);
  auto* createForm = ProfileFormScene::MakeCreateForm(root);
  auto* editForm = ProfileFormScene::MakeEditForm(root);
  details->editKidsPopup = editForm;
  details->parentScroll = list;
  // This is set on the template, so that rows copied from it know which details screen to open. It
  // has to happen before the hub is activated and draws its first rows.
  list->prefabSource->GetComponent<VAZProfileSlot>()->selectKidsInfoPopup = details;

  auto* hub = hubRect->gameObject()->AddComponent<VAZKidsInformation>();
  hub->profileScrollView = list;
  hub->createProfileBtn = create;
  hub->backBtn = back;
  hub->createKidsInfo = createForm;
  hub->selectKidsInfo = details;
  hub->editKidsPopup = editForm;
  hubRect->gameObject()->SetActive(true);
  return hub;
}

// Unlike MakeHub, no field of the hub is assigned here. The hub finds its buttons, list and forms
// by name when it wakes, so the names must match and the children must exist before the last
// SetActive(true).
KidsInformation* MakeOlderHub(Engine::Transform* parent) {
  auto* hubRect = Kit::Image("KidsInformation", parent, {}, {1000, 560});
  EngineCore::UI::Theme::SetDayScene(hubRect, kHubSky);
  auto* root = hubRect->transform();
  hubRect->gameObject()->SetActive(false);
  Kit::Text("Title", root, {0, 240}, {600, 60})->SetText("Profiles");
  Kit::IconButton("Back_btn_main", root, {-440, 240}, {80, 50}, EngineCore::UI::Theme::Icon::Back);
  Kit::LabelledButton("Create_btn", root, {0, -240}, {300, 56}, "+ Add profile");
  auto* list = MakeList<ProfileSlot>(root, 0, 0, 800, 380);
  CreateKidsPopup::Make(root);
  auto* details = SelectKidsPopup::Make(root);
  EditKidsPopup::Make(root);
  details->parentScroll = list;
  list->prefabSource->GetComponent<ProfileSlot>()->selectKidsInfoPopup = details;
  auto* hub = hubRect->gameObject()->AddComponent<KidsInformation>();
  hubRect->gameObject()->SetActive(true);
  return hub;
}

// This hub gets no create form, so its create button can run the creation checks but opens
// nothing. The list and buttons sit under "adaptive_profileList", while the details and edit
// panels hang from the root beside it.
ProfileSettingsVAZ* MakeSettingsHub(Engine::Transform* parent) {
  auto* hubRect = Kit::Image("ProfileSettingsVAZ", parent, {}, {1000, 560});
  auto* root = hubRect->transform();
  hubRect->gameObject()->SetActive(false);
  auto* panel = Kit::Rect("adaptive_profileList", root, {}, {1000, 560});
  auto* title = Kit::Rect("adaptiveprofile_title", panel, {0, 240}, {1000, 60});
  Kit::Text("Title", title, {}, {600, 60})->SetText("Profiles");
  Kit::IconButton("back_btn", title, {-440, 0}, {80, 50}, EngineCore::UI::Theme::Icon::Back);
  Kit::LabelledButton("Create_btn", panel, {-170, -240}, {300, 56}, "+ Add profile");
  // The two buttons are 300 wide at -170 and 170, which leaves a gap of 40 between them.
  Kit::LabelledButton("adaptiveprofile_next_btn", panel, {170, -240}, {300, 56}, "Next");
  auto* list = MakeList<ProfileSlot>(panel, 0, 0, 800, 380);
  auto* details = SelectKidsPopup::Make(root);
  EditKidsPopup::Make(root);
  details->parentScroll = list;
  list->prefabSource->GetComponent<ProfileSlot>()->selectKidsInfoPopup = details;
  auto* hub = hubRect->gameObject()->AddComponent<ProfileSettingsVAZ>();
  hubRect->gameObject()->SetActive(true);
  return hub;
}

// The popup returns hidden and is shown by its own Open. The list spans 150 above and below y =
// 10, clear of the title and of the lower buttons.
VAZSelectProfilePopup* MakeProfileList(Engine::Transform* parent) {
  auto* panel = Kit::Image("VAZSelectProfilePopup", parent, {}, {800, 480});
  EngineCore::UI::Theme::StylePanel(panel);
  panel->gameObject()->SetActive(false);
  Kit::Text("Title", panel->transform(), {-80, 200}, {440, 60})->SetText("Who is learning?");
  auto* list = MakeList<VAZProfileItem>(panel->transform(), 0, 10, 700, 300);
  auto* popup = panel->gameObject()->AddComponent<VAZSelectProfilePopup>();
  popup->profileScrollView = list;
  popup->addButton = Kit::LabelledButton("AddButton", panel->transform(), {-220, -190}, {200, 56}, "+ Add");
  popup->nextButton = Kit::LabelledButton("NextButton", panel->transform(), {220, -190}, {200, 56}, "Next");
  popup->closeButton = Kit::LabelledButton("CloseButton", panel->transform(), {300, 200}, {160, 56}, "Close");
  // The text lies over the middle of the list and starts hidden; the popup shows it when there are
  // no profiles.
  popup->emptyText = Kit::Text("EmptyText", panel->transform(), {0, 10}, {640, 120});
  popup->emptyText->gameObject()->SetActive(false);
  return popup;
}

// The builders run when a scene is loaded, so each load makes a fresh hub with its flags cleared.
// The older scene's name comes from the same enum value that ProfileHub::Update compares with,
// which is why the automatic create form belongs to that scene and not to the renewal one.
void RegisterScenes() {
  Engine::SceneManager::RegisterScene(
      Engine::EnumName(SceneLevel::Settings_KidsInformation),
      [](Engine::Scene) { MakeOlderHub(Kit::Canvas("Canvas")->transform()); });
  Engine::SceneManager::RegisterScene(Engine::EnumName(SceneLevel::Settings_VAZKidsInformation_renewal),
                                      [](Engine::Scene) { MakeHub(Kit::Canvas("Canvas")->transform()); });
}

}  // namespace ProfileHubScene

}  // namespace ProfilesUi
