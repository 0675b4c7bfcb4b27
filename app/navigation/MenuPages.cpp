/*
 * Builds the two menu pages in code and closes them again. Each BuildScene makes a canvas named
 * after its scene, a page panel on it and a back button whose press unloads the scene. The
 * curriculum page reads the lesson table while it is built, makes one card for each curriculum and
 * leaves its starting state to the component's Awake, so the component's fields have to be filled
 * before the page is activated. The guide has fixed steps and takes its back handler from
 * SceneBackButton.
 */
#include "app/navigation/MenuPages.h"

#include <map>
#include <string>

#include "app/navigation/ModeSelector.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/MasterTableUIText.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/runtime/Format.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {

namespace Theme = EngineCore::UI::Theme;
using namespace PopupSceneKit;

// Falls back to the English text when the UI text table has no entry for the key, so a page never
// shows a bare key for a missing row.
std::string Caption(const char* key, const char* english) {
  return MasterTableUIText::GetInfo(key) ? CommonExtension::ToLocalizedText(key) : english;
}

// The lessons of each curriculum, in the order the table gives the curricula.
struct Curriculum {
  std::string name;
  // Taken from the first row that names the curriculum; later rows do not change it.
  int level = 0;
  std::vector<std::string> lessons;
};

// Groups the lesson rows by AppName. `at` holds each name's index in `out`, not a pointer, because
// `out` may reallocate as it grows. Rows A, B, A give two entries: A at index 0 with two lessons
// and B at index 1 with one. An absent table gives an empty list.
std::vector<Curriculum> Curricula() {
  std::vector<Curriculum> out;
  std::map<std::string, std::size_t> at;
  if (auto dic = Orvane::MasterTableVazLesson::GetDic())
    for (const auto& [id, lesson] : *dic) {
      std::string name = lesson.AppName.value_or("");
      if (name.empty()) continue;
      auto [it, added] = at.emplace(name, out.size());
      if (added) out.push_back({name, lesson.LessonLevel, {}});
      // A lesson without a name is kept as an empty string, so it still counts in the card's
      // lesson total.
      out[it->second].lessons.push_back(lesson.LessonName.value_or(""));
    }
  return out;
}

// A rounded panel in `fill`; labels made on it afterwards take the ink that stands out.
Engine::Image* Panel(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                     Engine::Vector2 size, Engine::Color fill = Theme::kPanel) {
  auto* image = MakeImage(name, parent, position, size);
  Theme::StylePanel(image, fill);
  return image;
}

// Has no listener yet: each page connects its own way of closing.
Engine::Button* BackButton(Engine::Transform* parent, Engine::Vector2 position) {
  auto* back = MakeButton("BackButton", parent, position, {120, 100});
  Theme::SetIcon(back, Theme::Icon::Back);
  return back;
}

}  // namespace

// ---- curriculum overview ---------------------------------------------------------------------

void OurCurriculumManager::Awake() {
  // Both banners and the sign-up panel may be unset, so each is checked before it is switched.
  if (!banner.empty() && banner[0]) banner[0]->SetActive(false);
  if (banner.size() > 1 && banner[1]) banner[1]->SetActive(true);
  if (bottomSignUp) bottomSignUp->SetActive(false);
  if (scrollContent) {
    // Only the height is replaced; the width stays as the scene set it.
    auto size = scrollContent->sizeDelta();
    scrollContent->SetSizeDelta({size.x, contentHeight});
  }
  // The page closes itself only when it was opened as a popup scene. The listener checks its
  // reference first, since the button's event may outlive the component.
  if (isPopupScene && backButton) {
    Engine::Ref<OurCurriculumManager> self = this;
    backButton->onClick.AddListener([self] {
      if (self) self->OnClickBackButton();
    });
  }
}

// The page is hidden first because the unload is asynchronous and would otherwise leave it on
// screen until it finishes.
void OurCurriculumManager::OnClickBackButton() {
  gameObject()->SetActive(false);
  if (Engine::SceneManager::IsSceneLoaded(kSceneName)) Engine::SceneManager::UnloadSceneAsync(kSceneName);
}

void OurCurriculumManager::BuildScene(Engine::Scene) {
  auto* root = MakeCanvas(kSceneName);
  auto* page = Panel("Page", root, {0, 0}, {1600, 960});
  // Kept inactive while it is built: Awake reads banner, bottomSignUp, scrollContent and
  // backButton, which are filled in further down. On an active page it would run at AddComponent
  // and find them empty.
  page->gameObject()->SetActive(false);
  auto* manager = page->gameObject()->AddComponent<OurCurriculumManager>();
  manager->isPopupScene = true;
  std::string title = Caption("OUR_CURRICULUM_TITLE", "Our curriculum");
  // Both banners have the same place and title. Awake hides index 0 and shows index 1, so the
  // order of the push_back calls matters.
  for (int i = 0; i < 2; ++i) {
    auto* banner =
        Panel(Engine::Format("Banner{0}", i), page->transform(), {0, 400}, {1500, 110}, Theme::kAccent);
    MakeText("Title", banner->transform(), {0, 0}, {1200, 90}, 56, title)->alignment =
        Engine::TextAnchor::MiddleCenter;
    manager->banner.push_back(banner->gameObject());
  }
  manager->backButton = BackButton(page->transform(), {-700, 400});

  // The page scrolls down the curricula.
  auto* view = MakeRect("Scroll", page->transform(), {0, -70}, {1500, 780});
  view->gameObject()->AddComponent<Engine::Image>()->SetColor({1, 1, 1, 0});
  view->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* content = MakeRect("Content", view, {0, 0}, {1500, manager->contentHeight});
  // Anchors and pivot sit at the top edge, so the content hangs from the top of the view and the
  // cards run down with negative y. The position is set last, once it is measured from there.
  content->SetAnchorMin({0.5f, 1});
  content->SetAnchorMax({0.5f, 1});
  content->SetPivot({0.5f, 1});
  content->SetAnchoredPosition({0, 0});
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->content = content;
  scroll->viewport = view;
  scroll->horizontal = false;
  manager->scrollContent = content;

  // Each card is 230 high and the step is 250, which leaves a gap of 20: the cards start at -20,
  // -270, -520 and so on. The twelfth ends at 20 + 11 * 250 + 230 = 3000, inside the default
  // content height of 3100.
  float y = -20;
  for (const auto& curriculum : Curricula()) {
    std::string lessons;
    for (const auto& name : curriculum.lessons) lessons += (lessons.empty() ? "" : ", ") + name;
    // The card carries the curriculum's name as its object name, and the tests find it by that.
    auto* card = Panel(curriculum.name, content, {0, 0}, {1420, 230}, Theme::kLightPanel);
    auto* rect = card->rectTransform();
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, y});
    MakeText("Name", card->transform(), {-300, 60}, {760, 70}, 48, curriculum.name)->alignment =
        Engine::TextAnchor::MiddleLeft;
    // A translated text has to keep the {0} placeholder, or the card shows no number.
    MakeText("Count", card->transform(), {450, 60}, {420, 60}, 36,
             Engine::Format(Caption("OUR_CURRICULUM_LESSONS", "{0} lessons"),
                            static_cast<int>(curriculum.lessons.size())))
        ->alignment = Engine::TextAnchor::MiddleRight;
    MakeText("Lessons", card->transform(), {0, -40}, {1340, 120}, 32, lessons)->alignment =
        Engine::TextAnchor::UpperLeft;
    y -= 250;
  }

  auto* signUp = Panel("BottomSignUp", page->transform(), {0, -420}, {1500, 100});
  manager->bottomSignUp = signUp->gameObject();
  // Runs Awake now that the fields are set.
  page->gameObject()->SetActive(true);
}

// ---- learning guide --------------------------------------------------------------------------

namespace LearningGuidePopup {

void BuildScene(Engine::Scene) {
  auto* root = MakeCanvas(kSceneName);
  auto* page = Panel("Page", root, {0, 0}, {1600, 960});
  auto* banner = Panel("Banner", page->transform(), {0, 400}, {1500, 110}, Theme::kAccent);
  MakeText("Title", banner->transform(), {0, 0}, {1200, 90}, 56,
           Caption("LEARNING_GUIDE_TITLE", "Learning guide"))
      ->alignment = Engine::TextAnchor::MiddleCenter;
  struct Step {
    const char* key;
    const char* english;
    Theme::Icon icon;
  };
  const Step steps[] = {
      {"LEARNING_GUIDE_STEP_1", "Pick a lesson card and press its start button.", Theme::Icon::Home},
      {"LEARNING_GUIDE_STEP_2", "Press a picture on the lesson page to play its activity.",
       Theme::Icon::Play},
      {"LEARNING_GUIDE_STEP_3", "Finish an activity to earn a star and go on to the next one.",
       Theme::Icon::Star},
      {"LEARNING_GUIDE_STEP_4", "Parents can follow the learning in the learning summary.",
       Theme::Icon::LearningSummary}};
  // Rows are 160 high and 185 apart, so the four sit at 220, 35, -150 and -335. The last one ends
  // at -415, inside the page's lower edge at -480; a fifth would not fit.
  float y = 220;
  int number = 1;
  for (const auto& step : steps) {
    auto* row = Panel(Engine::Format("Step{0}", number++), page->transform(), {0, y}, {1400, 160},
                      Theme::kLightPanel);
    auto* mark = MakeImage("Icon", row->transform(), {-610, 0}, {110, 110});
    mark->SetSprite(Theme::IconSprite(step.icon));
    mark->SetColor(Theme::kButton);
    mark->preserveAspect = true;
    MakeText("Text", row->transform(), {80, 0}, {1180, 140}, 40, Caption(step.key, step.english))->alignment =
        Engine::TextAnchor::MiddleLeft;
    y -= 185;
  }
  // The handler sits on the button's own object, so a press hides just the button at once; the
  // rest of the page goes when the scene has unloaded.
  auto* back = BackButton(page->transform(), {-700, 400});
  auto* handler = back->gameObject()->AddComponent<SceneBackButton>();
  Engine::Ref<SceneBackButton> self = handler;
  back->onClick.AddListener([self] {
    if (self) self->OnClickLearningGuideBack();
  });
}

}  // namespace LearningGuidePopup
