/*
 * Builds the slide show popup and handles its buttons. BuildScene lays out an empty row, a hidden
 * set of slide templates, the dots and the arrows, and connects them to a SlideDrag and a
 * SlideShowManager. Awake then gives the carousel its slide count and clones the templates into
 * the row. Closing runs the welcome reward and unloads the scene, while the account buttons set
 * the shared sign-up flag and ask the app for a scene change.
 */
#include "app/slides/SlideShowManager.h"

#include "app/root/AppManager.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace {

// Passes no callback, so the popup closes without waiting for the reward to finish. Without an app
// or a learning manager nothing is played.
void PlayWelcomeReward() {
  if (auto* learning = AppManager::Instance() ? AppManager::Instance()->Learning() : nullptr)
    learning->PlayWelcomeShowReward(nullptr);
}

namespace Theme = EngineCore::UI::Theme;

// What each slide shows: one of the kit's characters and a line about the app.
struct SlideLook {
  const char* character;
  const char* line;
};
// The order here is the order of the slides; the last entry also gets the cheering pose and the
// start button.
constexpr SlideLook kSlideLooks[] = {
    {"kivo", "Learn English with Kivo and friends."},
    {"fennix", "Sing songs, read stories and play games."},
    {"tamsin", "Listen, speak and trace in every lesson."},
    {"rusk", "Parents follow the learning in the learning summary."},
};

// A round dot in white, inked by the image's colour.
std::shared_ptr<Engine::Sprite> DotSprite() {
  // A radius of 15 around (16, 16) spans 1 to 31, which leaves one pixel free at each edge of the
  // 32-pixel square.
  return Theme::DrawnSprite("theme/dot", 32, 32, [](EngineCore::UI::PixelPainter& p) {
    p.Circle({16, 16}, 15, Engine::Color::white());
  });
}

}  // namespace

// Additive loading keeps the current scene open under the popup. Once the popup is loaded, a
// further call does nothing.
void SlideShowManager::Show() {
  if (!Engine::SceneManager::IsSceneLoaded(kSceneName))
    Engine::SceneManager::LoadSceneAsync(kSceneName, Engine::LoadSceneMode::Additive);
}

void SlideShowManager::Close() {
  if (Engine::SceneManager::IsSceneLoaded(kSceneName)) Engine::SceneManager::UnloadSceneAsync(kSceneName);
}

void SlideShowManager::Awake() {
  // The count comes from the templates, not from the row, which is still empty at this point.
  if (slideDrag) slideDrag->Initialize(static_cast<int>(slidePrefab.size()));
  InitializeSlides();
}

void SlideShowManager::InitializeSlides() {
  if (!content) return;
  for (const auto& slide : slidePrefab)
    if (slide) Engine::Instantiate(slide.Get(), content.Get())->SetActive(true);
}

void SlideShowManager::OnClickClose() {
  PlayWelcomeReward();
  Close();
}

void SlideShowManager::OnClickSignUp() { OpenAccount(true); }

void SlideShowManager::OnClickMember() { OpenAccount(false); }

// The flag is written before the scene change is requested, so the account screens find it set.
// GlobalStateData declares a separate value of the same name, which this does not touch.
void SlideShowManager::OpenAccount(bool signUp) {
  *CommonGlobalStateData::showSignUp = signUp;
  if (auto* app = AppManager::Instance()) app->NextSceneChange(SceneLevel::Account);
}

// Runs on the clone in the row. Slides without a start button are left alone, and the listener
// captures nothing, so it does not depend on the slide.
void SlideInstanceInfo::Start() {
  if (!startButton) return;
  startButton->gameObject()->SetActive(true);
  startButton->onClick.AddListener([] {
    PlayWelcomeReward();
    SlideShowManager::Close();
  });
}

void SlideShowManager::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  // The view, the slides, the row and the grid cells share this width. SlideDrag takes its step
  // from the cell size, so 4 slides rest at 0, -1200, -2400 and -3600.
  constexpr float kSlideWidth = 1200;
  constexpr int kSlides = 4;
  // The loop below indexes the table by slide number, so both counts must change together.
  static_assert(sizeof(kSlideLooks) / sizeof(kSlideLooks[0]) == kSlides);
  auto* root = MakeCanvas("SlideShow");
  // The view takes the drags that begin on the slides.
  auto* view = MakePanel("View", root, {0, 50}, {kSlideWidth, 700})->rectTransform();
  // Only the slide in the view shows; its neighbours wait clipped beside it.
  view->gameObject()->AddComponent<Engine::RectMask2D>();
  // The row starts with its first slide in the view; the grid lays the copies out side by side.
  auto* row = MakeRect("Content", view, {0, 0}, {kSlideWidth * kSlides, 700});
  auto* grid = row->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->cellSize = {kSlideWidth, 700};

  auto* templates = MakeRect("Templates", root, {0, 0}, {0, 0});
  std::vector<Engine::Ref<Engine::GameObject>> slides;
  for (int i = 0; i < kSlides; ++i) {
    auto* slide = MakeRect("Slide" + std::to_string(i + 1), templates, {0, 0}, {kSlideWidth, 700});
    const SlideLook& look = kSlideLooks[i];
    auto* picture = MakeImage("Picture", slide, {-340, 20}, {360, 480});
    picture->SetSprite(Theme::CharacterSprite(
        look.character, i == kSlides - 1 ? Theme::CharacterPose::Cheering : Theme::CharacterPose::Greeting));
    picture->preserveAspect = true;
    // The picture must not take the pointer, so that a drag begun on it reaches the view.
    picture->raycastTarget = false;
    auto* text = MakeText("Text", slide, {200, 40}, {640, 300}, 52, look.line);
    text->alignment = Engine::TextAnchor::MiddleLeft;
    if (i == kSlides - 1) {
      auto* start = MakeButton("StartButton", slide, {200, -220}, {360, 110}, "Start");
      Theme::StyleButton(start, Theme::kAccent);
      // Stays hidden until SlideInstanceInfo::Start shows it and adds its listener.
      start->gameObject()->SetActive(false);
      slide->gameObject()->AddComponent<SlideInstanceInfo>()->startButton = start;
    }
    slides.push_back(slide->gameObject());
  }
  auto* dots = MakeRect("Dots", root, {0, -350}, {400, 40});
  // A child of the dots row, so it counts as one of the dots. The plain dot below sits among the
  // templates and is only cloned.
  auto* onDot = MakeImage("OnMark", dots, {0, 0}, {30, 30});
  onDot->SetSprite(DotSprite());
  onDot->SetColor(Theme::kAccent);
  auto* offDot = MakeImage("OffMark", templates, {0, 0}, {20, 20});
  offDot->SetSprite(DotSprite());
  // Hides the originals through their parent; their own active flags stay set, apart from the
  // start button's.
  templates->gameObject()->SetActive(false);
  auto* leftArrow = MakeButton("ArrowLeft", root, {-700, 50}, {100, 100});
  Theme::SetIcon(leftArrow, Theme::Icon::Back);
  auto* rightArrow = MakeButton("ArrowRight", root, {700, 50}, {100, 100});
  Theme::SetIcon(rightArrow, Theme::Icon::Next);
  auto* close = MakeButton("CloseButton", root, {820, 440}, {120, 120});
  Theme::SetIcon(close, Theme::Icon::Close);
  auto* signUp = MakeButton("SignUpButton", root, {-200, -450}, {360, 100}, "Sign up");
  auto* member = MakeButton("MemberButton", root, {200, -450}, {360, 100}, "Sign in");

  auto* drag = view->gameObject()->AddComponent<SlideDrag>();
  drag->content = row;
  drag->gridLayout = grid;
  drag->dots = dots;
  drag->offMark = offDot->gameObject();
  drag->onMarkDot = onDot->gameObject();
  drag->arrowLeft = leftArrow->gameObject();
  drag->arrowRight = rightArrow->gameObject();
  // The listeners capture a Ref and test it at each click instead of keeping the raw pointer.
  Engine::Ref<SlideDrag> dragRef(drag);
  leftArrow->onClick.AddListener([dragRef] {
    if (dragRef) dragRef->MoveLeft();
  });
  rightArrow->onClick.AddListener([dragRef] {
    if (dragRef) dragRef->MoveRight();
  });

  auto* manager = root->gameObject()->AddComponent<SlideShowManager>();
  // Awake reads these fields, so they must be filled before it runs.
  manager->slidePrefab = slides;
  manager->slideDrag = drag;
  manager->content = row;
  Engine::Ref<SlideShowManager> self(manager);
  close->onClick.AddListener([self] {
    if (self) self->OnClickClose();
  });
  signUp->onClick.AddListener([self] {
    if (self) self->OnClickSignUp();
  });
  member->onClick.AddListener([self] {
    if (self) self->OnClickMember();
  });
}
