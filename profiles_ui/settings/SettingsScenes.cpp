/*
 * Builds the settings pages from code and registers each as a scene, so that loading a scene by
 * its level name creates a canvas and runs the matching Make function. The Make functions share a
 * pattern: create the page, switch it off, add the component, fill its fields with the controls
 * just made, then switch it on, so the component starts with its fields set. Navigation runs
 * through SettingPopup components on the buttons, which carry the level to open. Object names
 * matter, since rows and labels are looked up by name.
 */
#include "profiles_ui/settings/SettingsScenes.h"

#include <string>
#include <utility>
#include <vector>

#include "activities/common/SceneKit.h"
#include "appbase/scenes/SceneLevel.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/InputLimits.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/map/QSKNavi.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "profiles_ui/settings/ConsentPages.h"
#include "profiles_ui/settings/InformationPages.h"
#include "profiles_ui/settings/Options_Capacity.h"
#include "profiles_ui/settings/Options_ClearContents.h"
#include "profiles_ui/settings/SettingManager.h"
#include "profiles_ui/settings/SettingPopup.h"
#include "profiles_ui/settings/Setting_OfflineMode.h"
#include "profiles_ui/settings/Setting_Options.h"
#include "profiles_ui/settings/SettingsPopups.h"
#include "profiles_ui/settings/WifiPages.h"

namespace ProfilesUi {

namespace SettingsScenes {

namespace Kit = Activities::SceneKit;

namespace {

// The caption object is always called "Text", even for an empty caption, because callers fetch the
// label by that name to fill it later.
Engine::Button* Labelled(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                         Engine::Vector2 size, const std::string& caption) {
  auto* button = Kit::Button(name, parent, at, size);
  auto* label = Kit::Text("Text", button->transform(), {}, size);
  label->alignment = Engine::TextAnchor::MiddleCenter;
  label->SetText(caption);
  return button;
}

// A navigation button that opens `level` (or goes back).
Engine::Button* NavButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                          Engine::Vector2 size, const std::string& caption, SettingLevel level) {
  auto* button = Labelled(name, parent, at, size, caption);
  // The button is off while SettingPopup is added, so the component does not start before it knows
  // its level.
  button->gameObject()->SetActive(false);
  auto* nav = button->gameObject()->AddComponent<SettingPopup>();
  nav->settingLevel = level;
  button->gameObject()->SetActive(true);
  return button;
}

// A light box whose check mark shows while the toggle is on.
Engine::Toggle* CheckBox(const std::string& name, Engine::Transform* parent, Engine::Vector2 at) {
  auto* box = PopupSceneKit::MakeImage(name, parent, at, {56, 56});
  auto* toggle = box->gameObject()->AddComponent<Engine::Toggle>();
  auto* check = PopupSceneKit::MakeImage("Checkmark", box->transform(), {}, {36, 36});
  EngineCore::UI::Theme::SetCheckBox(box, check, EngineCore::UI::Theme::kButton);
  // The mark lies over the box but takes no presses itself; the box stays the target.
  check->raycastTarget = false;
  toggle->graphic = check;
  toggle->targetGraphic = box;
  toggle->SetIsOnWithoutNotify(false);
  return toggle;
}

// Uses the level that returns to the previous scene, so the same button fits any page whatever
// opened it. The caption is empty because an icon takes its place.
Engine::Button* BackButton(Engine::Transform* parent) {
  auto* back = NavButton("Back_btn", parent, {-440, 210}, {80, 50}, "", SettingLevel::Go_To_Before_Scene);
  EngineCore::UI::Theme::SetIcon(back, EngineCore::UI::Theme::Icon::Back);
  return back;
}

}  // namespace

// Builds the entries first and the SettingManager last, then hands it the rectangles of the
// entries, the panel behind them and the support link.
SettingManager* MakeMenu(Engine::Transform* parent) {
  auto* page = Kit::Rect("SettingManager", parent, {}, {1000, 500});
  page->gameObject()->SetActive(false);
  Kit::Text("Title", page, {0, 210}, {600, 60})->SetText("Settings");
  BackButton(page);
  // The panel holds every entry, the support link at its foot too.
  auto* bg = Kit::Image("parentBg", page, {0, -35}, {640, 420});
  // Centred at -35 and 420 high, the panel reaches from 175 down to -245. That takes in the top
  // entry, whose upper edge is at 155, and the support link, whose lower edge is at -228, while
  // the title at 210 stays above it.
  EngineCore::UI::Theme::StylePanel(bg);
  bg->raycastTarget = false;
  // The caption is left empty and the label is handed to AccountInfoInSettings. The page is still
  // off here, so the component gets its label before it starts, even though NavButton has switched
  // the button itself on.
  auto* account = NavButton("MyAccount_btn", page, {0, 120}, {600, 70}, "", SettingLevel::Account);
  account->gameObject()->AddComponent<AccountInfoInSettings>()->text =
      account->transform()->Find("Text")->gameObject()->GetComponent<Engine::Text>();
  // Named "Profiles" until the child playing now is known.
  auto* profiles =
      NavButton("KidsInfo_btn", page, {0, 40}, {600, 70}, "Profiles", SettingLevel::Settings_KidsInformation);
  profiles->gameObject()->AddComponent<UserProfilesInSettings>()->text =
      profiles->transform()->Find("Text")->gameObject()->GetComponent<Engine::Text>();
  auto* options =
      NavButton("Option_btn", page, {0, -40}, {600, 70}, "Options", SettingLevel::Settings_Options);
  // The type is set after NavButton returns, which is in time only because the page around the
  // button is still inactive.
  NavButton("Terms_btn", page, {-155, -120}, {290, 60}, "Terms", SettingLevel::Settings_TermsOfService)
      ->GetComponent<SettingPopup>()
      ->termsType = 0;
  NavButton("About_btn", page, {155, -120}, {290, 60}, "About", SettingLevel::Settings_About);
  auto* support = Labelled("SupportLink_btn", page, {0, -200}, {300, 56}, "Support")
                      ->gameObject()
                      ->AddComponent<SupportLink>();
  support->key = "support_faq";
  auto* menu = page->gameObject()->AddComponent<SettingManager>();
  menu->btnMyAccount = account->GetComponent<Engine::RectTransform>();
  menu->btnUserProfiles = profiles->GetComponent<Engine::RectTransform>();
  menu->btnOption = options->GetComponent<Engine::RectTransform>();
  menu->parentBg = bg->rectTransform();
  menu->supportLink = support;
  // From here on the components run, so a field assigned later than this would come too late for
  // their start.
  page->gameObject()->SetActive(true);
  return menu;
}

// Builds one row per option under a common parent and gives Setting_Options the controls inside
// them. Visible rows take the next place from the top; rows made by hiddenRow are created off and
// use no place.
Setting_Options* MakeOptions(Engine::Transform* parent) {
  auto* page = Kit::Rect("Setting_Options", parent, {}, {1000, 500});
  page->gameObject()->SetActive(false);
  Kit::Text("Title", page, {0, 210}, {600, 60})->SetText("Options");
  BackButton(page);
  auto* holder = Kit::Rect("OptionHolder", page, {0, -30}, {800, 420});
  auto* list = Kit::Rect("OptionParent", holder, {}, {800, 420});
  auto* options = page->gameObject()->AddComponent<Setting_Options>();
  options->optionParent = list;
  float y = 170;
  // Each call takes the next slot, 62 lower than the last for a row 58 high: the first three sit
  // at 170, 108 and 46. The order of the calls is thus the order on the page, and the name is what
  // a lookup under optionParent uses.
  auto row = [&](const char* name, const std::string& title) {
    auto* r = Kit::Rect(name, list, {0, y}, {800, 58});
    Kit::Text("Title", r, {-230, 0}, {320, 56})->SetText(title);
    y -= 62;
    return r;
  };
  auto* language = row("option_language", "Language");
  const char* languages[] = {"English", "Korean"};
  // Button i must belong to entry i of usingLanguageTypes, so English comes first in both. The
  // buttons are centred at x 60 and 240, and being 170 wide they leave a gap of 10.
  for (int i = 0; i < 2; ++i) {
    auto* button = Labelled(languages[i], language, {60.0f + 180 * i, 0}, {170, 50}, languages[i]);
    Kit::Text("CheckText", button->transform(), {70, 0}, {30, 40})->SetText("v");
    options->langButtons.emplace_back(button);
  }
  options->usingLanguageTypes = {Engine::SystemLanguage::English, Engine::SystemLanguage::Korean};
  auto* cellular = row("option_cellular", "Use mobile data");
  auto* toggleImage = Kit::Image("Toggle", cellular, {200, 0}, {60, 40});
  auto* toggle = toggleImage->gameObject()->AddComponent<Engine::Toggle>();
  auto* mark = Kit::Image("Checkmark", toggleImage->transform(), {}, {44, 30});
  EngineCore::UI::Theme::SetCheckBox(toggleImage, mark, EngineCore::UI::Theme::kButton);
  mark->raycastTarget = false;
  toggle->graphic = mark;
  options->celluarToggle = toggle;
  // Makes the same small box and mark as the mobile data row, for the rows below that need a
  // toggle.
  auto toggleIn = [](Engine::Transform* parent, const std::string& name, Engine::Vector2 at) {
    auto* image = Kit::Image(name, parent, at, {60, 40});
    auto* t = image->gameObject()->AddComponent<Engine::Toggle>();
    auto* check = Kit::Image("Checkmark", image->transform(), {}, {44, 30});
    EngineCore::UI::Theme::SetCheckBox(image, check, EngineCore::UI::Theme::kButton);
    check->raycastTarget = false;
    t->graphic = check;
    return t;
  };
  // Rows this app hides (the table decides); their controls are wired all the same.
  auto hiddenRow = [&](const char* name) {
    // Does not touch y, so adding or removing a hidden row leaves the visible ones where they are.
    auto* r = Kit::Rect(name, list, {0, -400}, {800, 58});
    r->gameObject()->SetActive(false);
    return r;
  };
  options->penToggle = toggleIn(hiddenRow("option_bluetoothpen"), "Toggle", {200, 0});
  options->kidsModeButton =
      Labelled("Button", hiddenRow("option_turnoff_kidsmode"), {200, 0}, {200, 50}, "Kids mode");
  options->profileSyncButton =
      Labelled("Button", hiddenRow("option_profilesync"), {200, 0}, {200, 50}, "Sync");
  options->updateAppsButton =
      Labelled("Button", hiddenRow("option_updateapps"), {200, 0}, {200, 50}, "Update");
  {
    // The two toggles share a ToggleGroup, which makes them exclude each other: switching one on
    // switches the other off.
    auto* group = Kit::Rect("Group", hiddenRow("option_definition"), {200, 0}, {300, 50});
    auto* hd = toggleIn(group, "Toggle_HD", {-70, 0});
    auto* fhd = toggleIn(group, "Toggle_FHD", {70, 0});
    auto* toggles = group->gameObject()->AddComponent<Engine::ToggleGroup>();
    hd->SetGroup(toggles);
    fhd->SetGroup(toggles);
  }
  options->clearButton =
      Labelled("Button", row("option_cleardownload", "Clear downloads"), {200, 0}, {200, 50}, "Clear");
  options->downloadButton =
      Labelled("Button", row("option_download", "Download everything"), {200, 0}, {200, 50}, "Download");
  options->offlineButton =
      Labelled("Button", row("option_offlineMode", "Offline mode"), {200, 0}, {200, 50}, "Start");
  options->pushNotiButton =
      Labelled("Button", row("option_pushnotification", "Notifications"), {200, 0}, {200, 50}, "Open");
  auto* wifiRow = row("option_wifi", "Wi-Fi");
  // The row is switched off on its own while its component is wired. Switching it on again at the
  // end starts nothing yet, because the page is still off.
  wifiRow->gameObject()->SetActive(false);
  auto* wifi = wifiRow->gameObject()->AddComponent<Options_Wifi>();
  auto* wifiImage = Kit::Image("Toggle", wifiRow, {300, 0}, {60, 40});
  wifi->wifi_toggle = wifiImage->gameObject()->AddComponent<Engine::Toggle>();
  auto* wifiMark = Kit::Image("Checkmark", wifiImage->transform(), {}, {44, 30});
  EngineCore::UI::Theme::SetCheckBox(wifiImage, wifiMark, EngineCore::UI::Theme::kButton);
  wifiMark->raycastTarget = false;
  wifi->wifi_toggle->graphic = wifiMark;
  auto* wifiOpen = Kit::Button("Open", wifiRow, {60, 0}, {300, 50});
  // Both labels lie on the same spot of the button, so they are meant to be shown one at a time.
  // One is kept as a text because its words change, the other as an object because its words are
  // fixed below.
  wifi->wifi_connected = Kit::Text("Connected", wifiOpen->transform(), {}, {300, 50});
  wifi->wifi_disconnected = Kit::Text("Disconnected", wifiOpen->transform(), {}, {300, 50})->gameObject();
  wifi->wifi_disconnected->GetComponent<Engine::Text>()->SetText("Not connected");
  {
    // The extra scope allows a Ref called row here, hiding the row lambda that is used again
    // afterwards.
    Engine::Ref<Options_Wifi> row(wifi);
    wifiOpen->onClick.AddListener([row] {
      if (row) row->OnClickWifi();
    });
  }
  wifiRow->gameObject()->SetActive(true);
  auto* capacityRow = row("option_capacity", "Storage limit");
  capacityRow->gameObject()->SetActive(false);
  auto* capacity = capacityRow->gameObject()->AddComponent<Options_Capacity>();
  // Centred at 120 and 300 wide, the slider runs from -30 to 270; the labels for the smallest and
  // largest value are placed near these ends at -20 and 280.
  auto* sliderRect = Kit::Rect("Slider", capacityRow, {120, 0}, {300, 30});
  capacity->capacitySlider = sliderRect->gameObject()->AddComponent<Engine::Slider>();
  // The fill starts at the full size of the slider and is handed over as fillRect, which the
  // slider resizes to show its value.
  capacity->capacitySlider->fillRect = Kit::Image("Fill", sliderRect, {}, {300, 30})->rectTransform();
  capacity->minText = Kit::Text("MinText", capacityRow, {-20, -10}, {100, 50});
  capacity->maxText = Kit::Text("MaxText", capacityRow, {280, -10}, {100, 50});
  capacity->sliderText = Kit::Text("SliderText", capacityRow, {120, 20}, {140, 30});
  capacityRow->gameObject()->SetActive(true);
  // The clear-downloads row's selection panel, over the rows while it is shown.
  {
    namespace Popup = PopupSceneKit;
    using Engine::TextAnchor;
    // The panel is a child of the page and not of the option list, and it is created after the
    // list, so it is drawn above the rows.
    auto* panelImage = Popup::MakePanel("ClearContentsPanel", page, {0, -20}, {840, 460});
    // Unlike the rows, the panel is not switched on again here: it stays hidden when the page
    // opens.
    panelImage->gameObject()->SetActive(false);
    auto* p = panelImage->transform();
    auto* panel = panelImage->gameObject()->AddComponent<Options_ClearContents>();
    Popup::MakeText("Title", p, {0, 180}, {780, 60}, 34, "Choose the downloads to delete")->alignment =
        TextAnchor::MiddleCenter;
    auto* items = Popup::MakeRect("Items", p, {0, 10}, {740, 270});
    auto* itemLayout = items->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    // The layout places the items but leaves their sizes alone. Four items of 60 with gaps of 8
    // need 264 and so fit into the height of 270.
    itemLayout->childControlWidth = itemLayout->childControlHeight = false;
    itemLayout->childForceExpandWidth = itemLayout->childForceExpandHeight = false;
    itemLayout->spacing = 8;
    auto* item = Popup::MakeRect("Item", p, {}, {740, 60});
    // The sample item hangs on the panel, outside Items, and is off, so the layout does not give
    // it a place.
    item->gameObject()->SetActive(false);
    CheckBox("Toggle", item, {-330, 0});
    Popup::MakeText("Name", item, {50, 0}, {620, 56}, 30)->alignment = TextAnchor::MiddleLeft;
    item->gameObject()->AddComponent<Options_DownloadItem>();
    panel->itemObject = item->gameObject();
    panel->itemParent = items;
    panel->clearButton = Popup::MakeButton("ClearButton", p, {150, -180}, {260, 64}, "Delete");
    // The close handler captures a Ref made from the raw pointer, so a press is ignored once the
    // panel is gone.
    Popup::MakeButton("CloseButton", p, {-150, -180}, {260, 64}, "Close")
        ->onClick.AddListener([shown = Engine::Ref<Options_ClearContents>(panel)] {
          if (shown) shown->HidePanel();
        });
    options->clearContentsPanel = panel;
  }
  page->gameObject()->SetActive(true);
  return options;
}

namespace {

// The licences the app uses, in the list's order.
const std::vector<std::pair<std::string, std::string>>& Licences() {
  // Created on the first call and shared after that. The position in this list links the pages:
  // MakeLicences writes it into pageIndex, and MakeLicenceInfo adds its texts in the same order,
  // so a new entry added here appears in both.
  static const std::vector<std::pair<std::string, std::string>> licences{
      {"SQLite", "Public domain."},
      {"zlib", "zlib licence."},
      {"OpenSSL", "Apache License 2.0."},
      {"Ombrans", "Licence of the Ombrans content."},
      {"Launcher", "Licence of the launcher parts."},
      {"Rhyme 1", "Licence of the rhyme content."},
      {"Rhyme 2", "Licence of the rhyme voices."},
      {"Songs", "Licence of the songs."},
      {"Weather", "Licence of the weather pictures."},
      {"LAME", "GNU Lesser General Public License."},
      {"Vorbis", "BSD-style licence."},
      {"Noto fonts", "SIL Open Font License 1.1."}};
  return licences;
}

}  // namespace

// This page is active from the start, unlike the others, so whatever needs its fields set before
// it starts must be switched off by itself.
void MakeAbout(Engine::Transform* parent) {
  auto* page = Kit::Rect("About", parent, {}, {1000, 500});
  Kit::Text("Title", page, {0, 210}, {600, 60})->SetText("About");
  BackButton(page);
  auto* version = Kit::Text("VersionText", page, {0, 40}, {700, 60});
  version->gameObject()->AddComponent<VersionTextCheck>();
  NavButton("OpenSource_btn", page, {0, -80}, {360, 64}, "Open-source licences",
            SettingLevel::Settings_OpenSource);
  auto* background = Kit::Rect("GeneralTerms", page, {0, -170}, {900, 80});
  // The page is already active, so this block is switched off on its own; otherwise the component
  // would start with neither its background nor its texts.
  background->gameObject()->SetActive(false);
  auto* general = background->gameObject()->AddComponent<RenewalTermsOfServiceText>();
  general->textBackground = background;
  // The three texts cover the same area, and their index is the order in which the component
  // receives them.
  for (int i = 0; i < 3; ++i)
    general->termsOfServiceTexts.emplace_back(
        Kit::Text("Text_" + std::to_string(i), background, {}, {860, 80}));
  background->gameObject()->SetActive(true);
}

// Builds four pages: three agreement pages and one for notifications. Page i takes
// agreementTypes[i]: with two types, pages 0 and 1 get an article block and page 2 has just its
// title, its check box and its button. Types after the third are not used.
PrivacyPolicyPopup* MakePrivacyPolicy(Engine::Transform* parent, const std::vector<int>& agreementTypes) {
  namespace Popup = PopupSceneKit;
  using Engine::TextAnchor;
  auto* root = Kit::Rect("PrivacyPolicyPopup", parent, {}, {1000, 500});
  root->gameObject()->SetActive(false);
  auto* popup = root->gameObject()->AddComponent<PrivacyPolicyPopup>();
  // The agreement pages take the agreements' own titles; the push page is the template's.
  const std::string titles[] = {CommonExtension::ToLocalizedText("TERMS_OF_USE"),
                                CommonExtension::ToLocalizedText("PRIVACY_POLICY"),
                                CommonExtension::ToLocalizedText("DATA_COLLECTION"), "Notifications"};
  // One page and one toggle are added per pass, so popup_obj[i] and toggleArray[i] always belong
  // to the same page. The titles were looked up once before the loop, so a language change after
  // building does not reach them.
  for (int i = 0; i < 4; ++i) {
    auto* page = Popup::MakePanel(std::string("Page_") + std::to_string(i), root, {}, {920, 480});
    auto* p = page->transform();
    Popup::MakeText("Title", p, {0, 190}, {840, 64}, 40, titles[i])->alignment = TextAnchor::MiddleCenter;
    if (i < 3 && i < static_cast<int>(agreementTypes.size())) {
      auto* block = Popup::MakeRect("Agreements", p, {0, 30}, {840, 240});
      // The creator component needs its type, sample text and layout before it starts, so the
      // block is off until they are set.
      block->gameObject()->SetActive(false);
      auto* layout = block->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
      layout->childControlWidth = layout->childControlHeight = false;
      layout->childForceExpandWidth = layout->childForceExpandHeight = false;
      layout->spacing = 10;
      auto* text = Popup::MakeText("Article", block, {}, {820, 64}, 28);
      text->alignment = TextAnchor::MiddleLeft;
      // The text is made before the component and passed to it together with the layout it sits
      // in.
      auto* creater = block->gameObject()->AddComponent<UIPrivacypolicyCreater>();
      creater->type = agreementTypes[i];
      creater->text = text;
      creater->layoutGroup = layout;
      block->gameObject()->SetActive(true);
    }
    auto* toggle = CheckBox("Toggle", p, {-360, -110});
    Popup::MakeText("Agree", p, {-80, -110}, {480, 56}, 30, "I agree")->alignment = TextAnchor::MiddleLeft;
    popup->popup_obj.emplace_back(page->gameObject());
    popup->toggleArray.emplace_back(toggle);
    // The third page is the one with a Continue button, which is handed to the popup and gets no
    // listener here.
    if (i == 2)
      popup->dataCollectionContinueButton =
          Popup::MakeButton("Continue", p, {0, -190}, {260, 64}, "Continue");
    if (i == 3) {
      // The texts for both platforms are built on the same spot and passed on as separate objects,
      // so the popup can show the one that fits.
      auto* android = Popup::MakeRect("PushAndroid", p, {0, 40}, {840, 120});
      Popup::MakeText("Text", android, {}, {820, 110}, 32, "May Lumeno send notifications to this device?")
          ->alignment = TextAnchor::MiddleCenter;
      auto* ios = Popup::MakeRect("PushIOS", p, {0, 40}, {840, 120});
      Popup::MakeText("Text", ios, {}, {820, 110}, 32,
                      "May Lumeno send notifications to this iPhone or iPad?")
          ->alignment = TextAnchor::MiddleCenter;
      popup->pushAndroid = android->gameObject();
      popup->pushIOS = ios->gameObject();
      popup->pushNotificationAcceptButton = Popup::MakeButton("Accept", p, {150, -190}, {260, 64}, "Allow");
      // A Ref is captured because the handler lives on the button; it does nothing if the popup no
      // longer exists.
      Engine::Ref<PrivacyPolicyPopup> self(popup);
      // Declining is wired here and reports false. The accept button is handed to the popup
      // instead, without a listener.
      Popup::MakeButton("Decline", p, {-150, -190}, {260, 64}, "Not now")->onClick.AddListener([self] {
        if (self) self->OnClickPushNotificaion(false);
      });
    }
  }
  root->gameObject()->SetActive(true);
  return popup;
}

// Lists the licence names in two columns. Each entry carries its index and title, so that the
// detail page can be told which licence was pressed.
void MakeLicences(Engine::Transform* parent) {
  auto* page = Kit::Rect("OpenSourceLicenses", parent, {}, {1000, 500});
  page->gameObject()->SetActive(false);
  Kit::Text("Title", page, {0, 210}, {600, 60})->SetText("Open-source licences");
  BackButton(page);
  auto* bg = Kit::Rect("parentBg", page, {0, -30}, {900, 12 * 40.0f});
  auto* list = page->gameObject()->AddComponent<OpenSourceLicensesManager>();
  list->parentBg = bg;
  for (size_t i = 0; i < Licences().size(); ++i) {
    int column = static_cast<int>(i % 2), line = static_cast<int>(i / 2);
    auto* entry = Labelled("Licence_" + std::to_string(i), bg, {-220.0f + 440 * column, 170.0f - 64 * line},
                           {420, 56}, Licences()[i].first);
    // Index and title have to be in place before OpenLicenseInfo starts. The entry is switched on
    // again below, but runs only when the page does.
    entry->gameObject()->SetActive(false);
    auto* info = entry->gameObject()->AddComponent<OpenLicenseInfo>();
    // The same number selects the text in MakeLicenceInfo, since both loops walk through
    // Licences() in order.
    info->pageIndex = static_cast<int>(i);
    info->title = Licences()[i].first;
    entry->gameObject()->SetActive(true);
    list->itemList.emplace_back(entry->GetComponent<Engine::RectTransform>());
  }
  page->gameObject()->SetActive(true);
}

// Creates the text of every licence in advance and passes all of them to the manager in list
// order, so an entry's pageIndex is also its index in itemList.
void MakeLicenceInfo(Engine::Transform* parent) {
  auto* page = Kit::Rect("OpenSourceInfo", parent, {}, {1000, 500});
  page->gameObject()->SetActive(false);
  auto* info = page->gameObject()->AddComponent<OpenSourceInfoManager>();
  // The title gets no words here, because they depend on the licence that was chosen.
  info->title = Kit::Text("Title", page, {0, 210}, {600, 60});
  BackButton(page);
  for (size_t i = 0; i < Licences().size(); ++i) {
    // The texts all cover the same area of the page, so they are readable only while a single one
    // is shown.
    auto* text = Kit::Text("Licence_" + std::to_string(i), page, {0, 0}, {860, 300});
    text->SetText(Licences()[i].second);
    info->itemList.emplace_back(text->gameObject());
  }
  page->gameObject()->SetActive(true);
}

// Prepares a scrolling page without content: the title is empty and the articles are to be made
// from the sample text, since both depend on which terms are opened.
void MakeTerms(Engine::Transform* parent) {
  auto* page = Kit::Rect("TermsOfService", parent, {}, {1000, 500});
  page->gameObject()->SetActive(false);
  auto* terms = page->gameObject()->AddComponent<TermsOfServiceSettings>();
  terms->title = Kit::Text("Title", page, {0, 210}, {600, 60});
  BackButton(page);
  auto* view = Kit::Rect("ScrollView", page, {0, -30}, {900, 400});
  auto* content = Kit::Rect("Content", view, {0, 0}, {900, 400});
  auto* texts = Kit::Rect("Texts", content, {}, {860, 400});
  auto* layout = texts->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  // The articles keep their own width and height; the layout just stacks them with gaps of 12.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  layout->spacing = 12;
  // The sample hangs on the page instead of on Texts and is off, so it is neither seen nor counted
  // by the layout.
  auto* prefab = Kit::Text("Article", page, {}, {860, 60});
  prefab->gameObject()->SetActive(false);
  terms->textParent = texts;
  terms->content = content;
  terms->textPrefab = prefab;
  terms->layoutGroup = layout;
  page->gameObject()->SetActive(true);
}

// Builds one line per download type, with a name, a size and a button, and passes the lines to
// Setting_OfflineMode in that order.
void MakeOfflineMode(Engine::Transform* parent) {
  auto* page = Kit::Rect("OfflineMode", parent, {}, {1000, 500});
  page->gameObject()->SetActive(false);
  Kit::Text("Title", page, {0, 210}, {600, 60})->SetText("Offline mode");
  BackButton(page);
  auto* view = Kit::Rect("ScrollView", page, {0, -30}, {800, 400});
  auto* content = Kit::Rect("Content", view, {}, {800, 400});
  auto* items = Kit::Rect("Items", content, {}, {800, 400});
  auto* offline = page->gameObject()->AddComponent<Setting_OfflineMode>();
  offline->listContent = content;
  offline->itemParent = items;
  // In the order of the download types, from everything on.
  const char* names[] = {"Everything",  "Rhymes",      "Zentri",     "STEM",     "Nature",
                         "Kivo Talk 1", "Kivo Talk 2", "Kivo Sound", "Kivo Read"};
  // The position in offlineItems stands for the download type, so names must not be reordered
  // alone. Lines are 44 apart: the first is at 170 and the ninth at 170 - 352 = -182.
  for (int i = 0; i < 9; ++i) {
    auto* item = Kit::Rect("Item_" + std::to_string(i), items, {0, 170.0f - 44 * i}, {780, 42});
    Kit::Text("Name", item, {-220, 0}, {320, 40})->SetText(names[i]);
    // Left empty until a size is known; the line's component receives the label for that.
    auto* size = Kit::Text("Size", item, {60, 0}, {180, 40});
    Labelled("Button", item, {280, 0}, {180, 40}, "Download");
    auto* row = item->gameObject()->AddComponent<Setting_OfflineMode_Item>();
    row->curriculumSizeText = size;
    offline->offlineItems.emplace_back(row);
  }
  page->gameObject()->SetActive(true);
}

// The page's signal icons under "Wifi/g_img_wifi": 0 to 4 bars of an open network, then the same
// with a lock for a secured one.
void RegisterWifiIcons() {
  // The folder is put together from the page's own constants, so the icons are registered under
  // the path the page uses.
  const std::string folder = Engine::Format(Settings_WifiManager::kIconPath, Settings_WifiManager::kIconName);
  // Icons already present under this folder are kept. This also makes the call harmless when the
  // page is opened again, since MakeWifi repeats it each time.
  if (!Engine::Resources::LoadAll<Engine::Sprite>(folder).empty()) return;
  for (int i = 0; i < 10; ++i) {
    // The index holds both facts: 4 is a full signal without a lock, 7 is two bars with a lock,
    // since 7 % 5 is 2 and 7 is at least 5.
    const int bars = i % 5;
    const bool locked = i >= 5;
    // The index is part of the sprite's name, which keeps the ten drawings apart. The drawing
    // function captures its two values by copy, so it does not depend on the loop.
    auto sprite = EngineCore::UI::Theme::DrawnSprite(
        "settings/wifi_" + std::to_string(i), 96, 96, [bars, locked](EngineCore::UI::PixelPainter& p) {
          const Engine::Color on{0.2f, 0.45f, 0.85f, 1}, off{0.78f, 0.8f, 0.84f, 1};
          // Bars start 18 apart and grow by 16: the first is at x 8 and 18 high, the last at x 62
          // and 66 high. Bars from the signal strength upwards are drawn in the pale colour.
          for (int b = 0; b < 4; ++b) {
            const float x = 8 + 18.0f * b, h = 18 + 16.0f * b;
            p.RoundedBox({x, 8, 13, h}, 4, b < bars ? on : off);
          }
          if (locked) {
            // The lock is painted after the bars, so it covers the upper part of the last one: a
            // box with two uprights and a line across as its shackle.
            const Engine::Color lock{0.35f, 0.35f, 0.4f, 1};
            p.RoundedBox({62, 50, 28, 22}, 4, lock);
            p.Line({68, 70}, {68, 80}, 4, lock);
            p.Line({84, 70}, {84, 80}, 4, lock);
            p.Line({68, 82}, {84, 82}, 4, lock);
          }
        });
    Engine::Resources::Register(folder + "/" + std::to_string(i), sprite);
  }
}

// Builds the network list, a sample list item and the three popups for searching, password and
// connecting. The icons are registered first, so they can be found once the page is switched on at
// the end.
void MakeWifi(Engine::Transform* parent) {
  RegisterWifiIcons();
  auto* page = Kit::Rect("Wifi", parent, {}, {1000, 500});
  page->gameObject()->SetActive(false);
  Kit::Text("Title", page, {0, 210}, {600, 60})->SetText("Wi-Fi");
  BackButton(page);
  auto* wifi = page->gameObject()->AddComponent<Settings_WifiManager>();
  auto* list = Kit::Rect("ScrollContent", page, {0, -30}, {800, 400});
  list->gameObject()->AddComponent<Engine::VerticalLayoutGroup>()->spacing = 6;
  wifi->scroll_content = list;
  // The notice has its words from the start and is passed on as an object, so showing or hiding it
  // is all that is left to do.
  auto* info = Kit::Text("InfoText", page, {0, 0}, {600, 60});
  info->SetText("No networks found");
  wifi->info_text = info->gameObject();
  // The item is a child of the page and not of the scroll content, so the list's layout does not
  // include it.
  auto* item = Kit::Button("WifiItem", page, {0, 0}, {780, 56});
  auto* entry = item->gameObject()->AddComponent<WifiListItem>();
  entry->wifi_icon = Kit::Image("Icon", item->transform(), {-350, 0}, {48, 48});
  entry->wifi_name = Kit::Text("Name", item->transform(), {-40, 0}, {520, 50});
  entry->wifi_connected = Kit::Text("Connected", item->transform(), {320, 0}, {120, 50})->gameObject();
  entry->wifi_connected->GetComponent<Engine::Text>()->SetText("v");
  {
    // The listener is tied to this entry through a Ref and does nothing when the entry is gone.
    Engine::Ref<WifiListItem> e(entry);
    item->onClick.AddListener([e] {
      if (e) e->OnClickEvent();
    });
  }
  wifi->wifi_item = item->gameObject();
  // Gives each popup the same panel and heading and creates it switched off. It is created after
  // the list, so it lies above it, and the image is returned so that the caller can add the
  // controls.
  auto popup = [&](const char* name, const std::string& text) {
    auto* p = Kit::Image(name, page, {}, {700, 360});
    EngineCore::UI::Theme::StylePanel(p);
    Kit::Text("Text", p->transform(), {0, 120}, {640, 60})->SetText(text);
    p->gameObject()->SetActive(false);
    return p;
  };
  auto* search = popup("SearchPopup", "Searching...");
  // The capture reuses the name wifi for a Ref, so the handler tests that and does not touch the
  // raw pointer of this function.
  Labelled("Stop", search->transform(), {0, -120}, {200, 56}, "Stop")
      ->onClick.AddListener([wifi = Engine::Ref<Settings_WifiManager>(wifi)] {
        if (wifi) wifi->StopSearch();
      });
  wifi->search_popup = search->gameObject();
  auto* password = popup("PasswordPopup", "Password");
  wifi->wifi_name = Kit::Text("WifiName", password->transform(), {0, 60}, {640, 50});
  auto* fieldImage = Kit::Image("Input", password->transform(), {0, 0}, {500, 56});
  EngineCore::UI::Theme::StylePanel(fieldImage, EngineCore::UI::Theme::kLightPanel);
  // The field needs a text component of its own to show what is typed. Its length limit comes from
  // the shared input limits, so a change belongs there.
  auto* field = fieldImage->gameObject()->AddComponent<Engine::InputField>();
  field->textComponent = Kit::Text("Text", fieldImage->transform(), {}, {480, 52});
  field->characterLimit = InputLimits::kWifiPassword;
  wifi->input_password = field;
  auto* showImage = Kit::Image("ShowPassword", password->transform(), {300, 0}, {50, 40});
  // This toggle has no check mark, hence the null: the box is all there is to show its state.
  EngineCore::UI::Theme::SetCheckBox(showImage, nullptr, EngineCore::UI::Theme::kButton);
  wifi->show_pw = showImage->gameObject()->AddComponent<Engine::Toggle>();
  // Given to the manager without a listener, whereas Cancel is wired right here.
  wifi->ok_button = Labelled("Ok", password->transform(), {-120, -120}, {200, 56}, "OK");
  Labelled("Cancel", password->transform(), {120, -120}, {200, 56}, "Cancel")
      ->onClick.AddListener([wifi = Engine::Ref<Settings_WifiManager>(wifi)] {
        if (wifi) wifi->OnClickPasswordCancel();
      });
  wifi->password_popup = password->gameObject();
  auto* connect = popup("ConnectPopup", "Connecting...");
  Labelled("Cancel", connect->transform(), {0, -120}, {200, 56}, "Cancel")
      ->onClick.AddListener([wifi = Engine::Ref<Settings_WifiManager>(wifi)] {
        if (wifi) wifi->WifiConnectCancel();
      });
  wifi->connect_popup = connect->gameObject();
  page->gameObject()->SetActive(true);
}

// Must run before any settings scene or popup is loaded, because loading goes by the names
// registered here. Page names come from the SceneLevel values, so Settings_Options is loaded as
// "Settings_Options" and renaming a value renames its scene. Registering builds nothing; a builder
// makes a new canvas when its scene is loaded.
void RegisterScenes() {
  // The home scenes' settings button opens the menu.
  *Lessons::QSKNaviManager::openSettings = [] { SettingPopup::OpenSettingsMenu(); };
  WifiMessageBoxPopup::RegisterScene();
  PrivacyPolicyPopup::RegisterScene();
  CdnPopup::RegisterScene();
  ProfileSyncCheckingPopup::RegisterScene();
  Engine::SceneManager::RegisterScene(Engine::EnumName(SceneLevel::Settings_Wifi),
                                      [](Engine::Scene) { MakeWifi(Kit::Canvas("Canvas")->transform()); });
  Engine::SceneManager::RegisterScene(Engine::EnumName(SceneLevel::Settings_OfflineMode), [](Engine::Scene) {
    MakeOfflineMode(Kit::Canvas("Canvas")->transform());
  });
  Engine::SceneManager::RegisterScene(Engine::EnumName(SceneLevel::Settings_TermsOfService),
                                      [](Engine::Scene) { MakeTerms(Kit::Canvas("Canvas")->transform()); });
  Engine::SceneManager::RegisterScene(Engine::EnumName(SceneLevel::Settings_About),
                                      [](Engine::Scene) { MakeAbout(Kit::Canvas("Canvas")->transform()); });
  // The licence list and the licence text are separate scenes, and both take their entries from
  // Licences().
  Engine::SceneManager::RegisterScene(Engine::EnumName(SceneLevel::Settings_OpenSource), [](Engine::Scene) {
    MakeLicences(Kit::Canvas("Canvas")->transform());
  });
  Engine::SceneManager::RegisterScene(
      Engine::EnumName(SceneLevel::Settings_OpenSourceInfo),
      [](Engine::Scene) { MakeLicenceInfo(Kit::Canvas("Canvas")->transform()); });
  Engine::SceneManager::RegisterScene(Engine::EnumName(SceneLevel::Settings),
                                      [](Engine::Scene) { MakeMenu(Kit::Canvas("Canvas")->transform()); });
  Engine::SceneManager::RegisterScene(Engine::EnumName(SceneLevel::Settings_Options),
                                      [](Engine::Scene) { MakeOptions(Kit::Canvas("Canvas")->transform()); });
}

}  // namespace SettingsScenes

}  // namespace ProfilesUi
