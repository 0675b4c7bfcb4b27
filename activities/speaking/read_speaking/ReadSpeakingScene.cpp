#include "activities/speaking/read_speaking/ReadSpeakingScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/speaking/read_speaking/ReadSpeakingGameManager.h"
#include "activities/speaking/read_speaking/ReadSpeakingQuizTextObject.h"
#include "activities/speaking/read_speaking/ReadSpeakingStepFourChoice.h"
#include "activities/speaking/read_speaking/ReadSpeakingVideoController.h"
#include "activities/speaking/read_speaking/ReadspeakingVideoSlider.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/assets/RenderTexture.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace ReadSpeaking {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// At most this many rows' passages, from the first row key on.
constexpr int kPassageRows = 20;

const Engine::Color kBoxColors[] = {{0.30f, 0.62f, 0.92f, 1},
                                    {0.40f, 0.75f, 0.40f, 1},
                                    {0.95f, 0.65f, 0.25f, 1},
                                    {0.70f, 0.50f, 0.85f, 1},
                                    {1, 1, 1, 1},
                                    {0.55f, 0.55f, 0.58f, 1},
                                    {0.85f, 0.85f, 0.85f, 1}};

// A label in the ink that stands out on `on`, the fill it is drawn on (fixed: no per-frame look-up).
Engine::Text* Label(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                    Engine::Vector2 size, const std::string& text, Engine::Color on) {
  auto* label = Kit::Text(name, parent, at, size);
  label->SetText(text);
  label->raycastTarget = false;
  Theme::StyleLabel(label, on);
  return label;
}

// `size` where it fits, smaller down to `least` where the words are too long for their box.
void ReadableSize(Engine::Text* text, int size, int least) {
  text->SetFontSize(size);
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = least;
  text->resizeTextMaxSize = size;
}

Engine::Button* LabelledButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                               Engine::Vector2 size, const std::string& text, Engine::Color fill) {
  auto* button = Kit::Button(name, parent, at, size);
  if (!text.empty()) Label("Label", button->transform(), {}, size, text, fill);
  Theme::StyleButton(button, fill);
  return button;
}

// A passage: its body says to listen and holds the passage's words, which its "box" marks with
// the answer highlight (the right answer) once it is found.
void Passage(Engine::Transform* quizText, int index, const std::string& answer) {
  auto* body = Kit::Image("Passage" + std::to_string(index), quizText, {}, {340, 260});
  Theme::StylePanel(body, Theme::kLightPanel);
  auto* passage = body->gameObject()->AddComponent<ReadSpeakingQuizTextObject>();
  ReadableSize(Label("Hint", body->transform(), {35, 80}, {240, 60}, "Listen and read.", Theme::kLightPanel),
               26, 20);
  auto* box = Kit::Rect("box", body->transform(), {0, -30}, {320, 120});
  auto* highlight = Kit::Image("Answer", box, {}, {320, 110});
  Theme::StylePanel(highlight, Theme::kAccent);
  // Dark ink reads on the light card and on the amber highlight alike.
  auto* words = Kit::Text("PassageText", box, {}, {300, 100});
  words->SetText(answer);
  words->raycastTarget = false;
  words->SetFontSize(34);
  Theme::StyleLabel(words, Theme::kLightPanel);
  auto* listen = LabelledButton("ListenButton", body->transform(), {-125, 80}, {60, 60}, "", Theme::kButton);
  listen->spriteState.pressedSprite = Theme::RoundedSprite(Theme::kAccent);
  Theme::SetIcon(listen, Theme::Icon::Play);
  passage->thisBody = body->gameObject();
  passage->answerObject = highlight->gameObject();
  passage->listenButton = listen;
  passage->listenButtonImage = listen->GetComponent<Engine::Image>();
  passage->defaultListenButton_sprite = passage->listenButtonImage->sprite();
  passage->playingListenButton_sprite = listen->spriteState.pressedSprite;
}

// While the question page stands in place, the empty video screen behind it is put away: the page
// shows on the plain background, its title clear of the screen's frame.
class ScreenAway : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> screen;

 protected:
  void LateUpdate() override {
    bool pageIn = std::abs(transform()->localPosition().y) < 300;
    if (!screen || screen->activeSelf() != pageIn) return Engine::DrawActivity::Quiet();
    screen->SetActive(!pageIn);
  }
};

// The video's screen is laid out kScreenSize large about the background's centre, then drawn so
// many times larger and placed so high on the background that, zoomed as a video plays, it
// stands whole on the screen and clear of the corner controls (the back button, and the gauge of
// `gaugeSize` beside the other corner): under them across the width, or between them down the
// whole height, whichever gives the larger picture.
constexpr Engine::Vector2 kScreenSize{580, 350};
constexpr float kScreenGap = 8;

struct ScreenPlace {
  float scale;  // of the laid-out screen
  float y;      // of its centre on the background
};

ScreenPlace PlaceOfScreen(Engine::Vector2 screen, Engine::Vector2 gaugeSize) {
  const float zoom = ReadSpeakingGameManager::ZoomScale;
  float top =
      0.5f * screen.y - Kit::kCornerMargin - std::max(Kit::kCornerControlSize, gaugeSize.y) - kScreenGap;
  float bottom = -0.5f * screen.y + kScreenGap;
  float under = std::min((screen.x - 2 * kScreenGap) / kScreenSize.x, (top - bottom) / kScreenSize.y);
  float side =
      0.5f * screen.x - Kit::kCornerMargin - std::max(Kit::kCornerControlSize, gaugeSize.x) - kScreenGap;
  float between = std::min(2 * side / kScreenSize.x, (screen.y - 2 * kScreenGap) / kScreenSize.y);
  float zoomedY = under >= between ? 0.5f * (top + bottom) : 0;
  return {std::max(under, between) / zoom, (zoomedY - ReadSpeakingGameManager::ZoomY) / zoom};
}

// A rectangle and everything on it drawn `k` times as large about its parent's centre.
void Enlarge(Engine::Transform* transform, float k) {
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform)) {
    rect->SetSizeDelta(rect->sizeDelta() * k);
    rect->SetAnchoredPosition(rect->anchoredPosition() * k);
  }
  for (int i = 0; i < transform->childCount(); ++i) Enlarge(transform->GetChild(i), k);
}

// The mark of an answer box not yet tapped: a white dot.
std::shared_ptr<Engine::Sprite> ChoiceDotSprite() {
  return Theme::DrawnSprite("readspeaking/choice_dot", 48, 48, [](EngineCore::UI::PixelPainter& p) {
    p.Circle({24, 24}, 22, Engine::Color::white());
  });
}

void QuestionPage(Engine::Transform* root, ReadSpeakingGameManager* m) {
  auto* page = Kit::Rect("QuestionPage", root, {0, ReadSpeakingStepFourChoice::HiddenPageY}, {1000, 500});
  auto* step = page->gameObject()->AddComponent<ReadSpeakingStepFourChoice>();
  // A sheet under the passage and the answers, over the video's frame; Tamsin stays in sight at
  // its left.
  auto* sheet = Kit::Image("Sheet", page, {75, -40}, {790, 410});
  Theme::StylePanel(sheet, Theme::kPanel);
  sheet->raycastTarget = false;
  // The question on a light plate of its own over the day scene, clear of the round counter.
  auto* plate = Kit::Image("TitlePlate", page, {0, 200}, {640, 66});
  Theme::StylePanel(plate, Theme::kLightPanel);
  plate->raycastTarget = false;
  // The question and the answers in words a child reads from arm's length; a long one shrinks to
  // its box.
  step->titleText = Label("Title", plate->transform(), {}, {620, 62}, "", Theme::kLightPanel);
  ReadableSize(step->titleText, 34, 24);
  auto* quizText = Kit::Rect("QuizText", page, {-130, 0}, {340, 280});
  step->quizText = quizText;
  // Three passages per row, by row key from the first, up to the last row of the table.
  int rows = 0;
  if (auto table = Orvane::MasterTableReadSpeakingActivity::GetDic())
    for (const auto& [key, r] : *table)
      if (key >= ReadSpeakingGameManager::FallbackRowKey)
        rows = std::max(rows, std::min(key - ReadSpeakingGameManager::FallbackRowKey + 1, kPassageRows));
  for (int k = 0; k < rows; ++k) {
    auto row = Orvane::MasterTableReadSpeakingActivity::GetInfo(ReadSpeakingGameManager::FallbackRowKey + k);
    const std::vector<std::string>* answers[] = {row ? &row->MultipleChoiceText1 : nullptr,
                                                 row ? &row->MultipleChoiceText2 : nullptr,
                                                 row ? &row->MultipleChoiceText3 : nullptr};
    for (int j = 0; j < 3; ++j)
      Passage(quizText, k * 3 + j, answers[j] && !answers[j]->empty() ? answers[j]->front() : std::string());
  }

  auto* answerPanel = Kit::Rect("AnswerPanel", page, {255, 0}, {420, 300});
  step->answerPanel = answerPanel->gameObject();
  step->answerPanelAnimator =
      Kit::TriggerAnimator(answerPanel->gameObject(), "AnswerPanel", {{"affordance", 1.0f, ""}});
  for (int i = 0; i < ReadSpeakingStepFourChoice::fourChoiceCount; ++i) {
    auto* box = Kit::Button("Box" + std::to_string(i), answerPanel,
                            {0, 105.0f - 70.0f * static_cast<float>(i)}, {400, 60});
    Theme::StyleButton(box, Engine::Color(1, 1, 1, 1));
    step->fourChoiceButtons.push_back(box);
    step->fourChoiceImages.push_back(box->GetComponent<Engine::Image>());
    auto* text = Kit::Text("Text", box->transform(), {20, 0}, {320, 56});
    text->raycastTarget = false;
    ReadableSize(text, 30, 22);
    step->fourChoiceTexts.push_back(text);
    // Before an answer a box carries a plain white dot, no sign of right or wrong.
    auto* mark = Kit::Image("Mark", box->transform(), {-170, 0}, {28, 28});
    mark->raycastTarget = false;
    mark->SetSprite(ChoiceDotSprite());
    step->fourChoiceIcon.push_back(mark->gameObject());
    auto* wrong = Label("WrongMark", box->transform(), {-170, 0}, {40, 40}, "X", Engine::Color(1, 1, 1, 1));
    wrong->gameObject()->SetActive(false);
    step->fourChoiceWrongIcon.push_back(wrong->gameObject());
    step->fourChoiceParticles.push_back(Kit::Effect("Effect", box->transform()));
  }
  step->boxColorSetting.assign(std::begin(kBoxColors), std::end(kBoxColors));

  auto* recordPanel = Kit::Rect("RecordPanel", page, {255, 90}, {420, 120});
  step->recordPanel = recordPanel->gameObject();
  for (auto fill :
       {Theme::kPanel, Theme::kButton, Theme::kPanel, Theme::kAccent, Engine::Color(0.9f, 0.2f, 0.2f, 1)})
    step->recordStateSprite.push_back(Theme::RoundedSprite(fill));
  auto* record = Kit::Button("RecordButton", recordPanel, {0, 0}, {100, 100});
  Theme::StyleButton(record, Theme::kAccent);
  Label("Label", record->transform(), {}, {90, 40}, "Record", Theme::kAccent);
  step->recordButton = record;
  step->recordGageImage = Kit::Image("Gage", record->transform(), {0, -60}, {100, 12});
  step->recordGageImage->raycastTarget = false;
  step->recordGageImage->SetSprite(Theme::RoundedSprite(Theme::kAccent));
  step->recordGageImage->type = Engine::Image::Type::Filled;
  step->recordGageImage->fillMethod = Engine::Image::FillMethod::Horizontal;
  step->recordGageImage->SetFillAmount(0);
  step->recordingParticles.push_back(Kit::Effect("Voice", record->transform(), 0.5f));
  step->playButton = LabelledButton("PlayButton", recordPanel, {-140, 0}, {90, 90}, "Play", Theme::kButton);
  step->nextRoundButton =
      LabelledButton("NextRoundButton", recordPanel, {150, 0}, {110, 80}, "Next", Theme::kButton);
  step->nextRoundToDoneImage = Theme::RoundedSprite(Engine::Color(0.3f, 0.7f, 0.3f, 1));
  auto* stamp = Kit::Image("Stamp", page, {-130, -185}, {140, 100});
  stamp->raycastTarget = false;
  step->recordAssessmentObj = stamp->gameObject();
  step->recordAssessmentImage = stamp;
  // By stamp: awesome, good, try again.
  for (auto fill :
       {Engine::Color(0.25f, 0.7f, 0.3f, 1), Theme::kButton, Engine::Color(0.55f, 0.55f, 0.58f, 1)})
    step->recordAssessmentSprite.push_back(Theme::RoundedSprite(fill));
  stamp->gameObject()->SetActive(false);
  auto* particle = Kit::Effect("StampEffect", stamp->transform());
  step->recordAssesmentParticle = particle->gameObject();
  auto* hand = Kit::HandImage("TutorialHand", recordPanel, {30, -40}, {60, 60});
  step->tutorialHand = hand->gameObject();
  step->tutorialHandAnimator =
      Kit::TriggerAnimator(hand->gameObject(), "TutorialHand", {{"fadeout", 1.0f, ""}});
  hand->gameObject()->SetActive(false);
  recordPanel->gameObject()->SetActive(false);
  m->stepFourChoice = step;
  m->secondPage = page->gameObject();
  page->gameObject()->AddComponent<ScreenAway>();
}

// The pause sign on the play button's own face, so that it hides the play sign beneath it.
std::shared_ptr<Engine::Sprite> PauseSprite() {
  return Theme::DrawnSprite("readspeaking/pause", 96, 96, [](EngineCore::UI::PixelPainter& p) {
    p.RoundedBox({0, 0, 96, 96}, Theme::kCornerRadius, Theme::kButton);
    p.RoundedBox({30, 26, 12, 44}, 4, Engine::Color::white());
    p.RoundedBox({54, 26, 12, 44}, 4, Engine::Color::white());
  });
}

void VideoControls(Engine::Transform* root, ReadSpeakingGameManager* m, Engine::VideoPlayer* player) {
  // The bar rests just below the screen; a tap on the video slides it up. The touch is fitted to
  // the zoomed video once the screen is placed.
  auto* touch = Kit::Button("VideoTouchButton", root, {0, 20}, {1000, 420});
  touch->GetComponent<Engine::Image>()->SetColor(Engine::Color(0, 0, 0, 0));
  auto* bar = Kit::Image("VideoControls", root, {0, -0.5f * Kit::ScreenInUnits().y - 45}, {900, 80});
  Theme::StylePanel(bar);
  auto* controller = bar->gameObject()->AddComponent<ReadSpeakingVideoController>();
  controller->videoPlayer = player;
  controller->videoTouchButton = touch;
  auto* toggleImage = Kit::Image("PlayToggle", bar->transform(), {-400, 0}, {60, 60});
  Theme::StylePanel(toggleImage, Theme::kButton);
  // Paused, the play sign shows; playing, the pause sign covers it (the toggle's mark).
  auto* playSign = Kit::Image("PlaySign", toggleImage->transform(), {}, {36, 36});
  playSign->SetSprite(Theme::IconSprite(Theme::Icon::Play));
  playSign->raycastTarget = false;
  auto* pauseSign = Kit::Image("PauseSign", toggleImage->transform(), {}, {60, 60});
  pauseSign->SetSprite(PauseSprite());
  pauseSign->raycastTarget = false;
  auto* toggle = toggleImage->gameObject()->AddComponent<Engine::Toggle>();
  toggle->targetGraphic = toggleImage;
  toggle->graphic = pauseSign;
  toggle->SetIsOnWithoutNotify(true);
  controller->playToggle = toggle;
  controller->remainTimeText =
      Label("CurrentTime", bar->transform(), {-320, 0}, {90, 50}, "0:00", Theme::kPanel);
  controller->totalTimeText = Label("TotalTime", bar->transform(), {390, 0}, {90, 50}, "0:00", Theme::kPanel);
  auto* seek = Kit::Image("SeekBar", bar->transform(), {30, 0}, {600, 20});
  auto* slider = seek->gameObject()->AddComponent<Engine::Slider>();
  auto* fill = Kit::Image("Fill", seek->transform(), {}, {600, 20});
  fill->raycastTarget = false;
  Theme::StylePanel(fill, Theme::kAccent);
  slider->fillRect = fill->GetComponent<Engine::RectTransform>();
  slider->SetValueWithoutNotify(0);
  auto* seekBar = seek->gameObject()->AddComponent<ReadspeakingVideoSlider>();
  seekBar->slider = slider;
  seekBar->controller = controller;
  controller->videoSlider = seekBar;
  m->controller = controller;
}

// What the background holds that is placed again once the screen's place is known.
struct VideoScreen {
  Engine::Image* screen = nullptr;
  Engine::Image* frame = nullptr;
  Engine::RectTransform* video = nullptr;
  Engine::VideoPlayer* player = nullptr;
};

// The background over the whole screen, whatever its shape, with the video's screen, its poster,
// Tamsin, the video's frame and the video itself.
VideoScreen BuildBackground(Engine::Transform* root, ReadSpeakingGameManager* m,
                            Engine::Vector2 screenUnits) {
  auto* background =
      Kit::Image("Background", root, {}, {std::max(1000.0f, screenUnits.x), std::max(500.0f, screenUnits.y)});
  Theme::SetDayScene(background, {0.78f, 0.88f, 0.98f, 1});
  background->raycastTarget = false;
  m->background = background->transform();
  // Where the video will play, and Tamsin, who hosts it, seen while it is fetched.
  auto* screen = Kit::Image("Screen", background->transform(), {}, kScreenSize);
  screen->raycastTarget = false;
  Theme::SetProp(screen, Theme::Prop::Frame, {0.75f, 0.55f, 0.35f, 1});
  auto* poster = Kit::Image("Poster", screen->transform(), {}, {120, 120});
  poster->raycastTarget = false;
  poster->SetSprite(Theme::IconSprite(Theme::Icon::Play));
  poster->SetColor(Theme::kAccent);
  // Far enough left to leave the screen wholly while the background is zoomed.
  auto* host = Kit::Image("Tamsin", background->transform(), {-420, -40}, {150, 200});
  host->raycastTarget = false;
  host->preserveAspect = true;
  host->SetSprite(Theme::CharacterSprite("tamsin"));
  auto* frame = Kit::Image("VideoFrame", background->transform(), {}, kScreenSize - Engine::Vector2{20, 20});
  Theme::StylePanel(frame, Theme::kLightPanel);
  frame->raycastTarget = false;
  frame->SetColor(Engine::Color(1, 1, 1, 0));
  m->videoBgImage = frame;
  auto* videoObject = Kit::Rect("Video", background->transform(), {}, {533, 300});
  auto* video = videoObject->gameObject()->AddComponent<Engine::RawImage>();
  video->raycastTarget = false;
  video->SetColor(Engine::Color(1, 1, 1, 0));
  auto* player = videoObject->gameObject()->AddComponent<Engine::VideoPlayer>();
  player->playOnAwake = false;
  player->source = Engine::VideoSource::Url;
  player->targetTexture = std::make_shared<Engine::RenderTexture>(640, 360);
  video->SetTexture(player->targetTexture);
  m->videoImage = video;
  return {screen, frame, videoObject, player};
}

// The count before the clip plays: a round badge at the screen's corner, off the picture, hidden.
Engine::Image* BuildCountDown(Engine::Transform* root, ReadSpeakingGameManager* m) {
  auto* badge = Kit::Image("CountDown", root, {}, {130, 130});
  badge->SetSprite(Theme::DrawnSprite(
      "readspeaking/count_badge", 128, 128,
      [](EngineCore::UI::PixelPainter& p) {
        p.Circle({64, 64}, 63, Theme::kAccent);
      },
      {}, Theme::kAccent));
  badge->raycastTarget = false;
  auto* countDown = Label("Text", badge->transform(), {}, {130, 130}, "3", Theme::kAccent);
  countDown->SetFontSize(84);
  badge->gameObject()->SetActive(false);
  m->countDown = badge->gameObject();
  m->countDownText = countDown;
  return badge;
}

// The panel shown when the video cannot be loaded, with its retry button.
void BuildRetryPanel(Engine::Transform* root, ReadSpeakingGameManager* m) {
  auto* retry = Kit::Image("RetryPanel", root, {}, {520, 220});
  Theme::StylePanel(retry);
  Label("Message", retry->transform(), {0, 40}, {480, 60}, ReadSpeakingGameManager::UrlFailText,
        Theme::kPanel);
  m->retryButton =
      LabelledButton("RetryButton", retry->transform(), {0, -50}, {180, 70}, "Retry", Theme::kAccent);
  m->retryPanel = retry->gameObject();
}

// The video's screen placed and sized on the screen's shape, the badge at its corner, and the
// touch over the video covering it as it stands zoomed.
void PlaceVideoScreen(const VideoScreen& parts, Engine::Image* badge, ReadSpeakingGameManager* m,
                      Engine::Vector2 screenUnits) {
  auto place = PlaceOfScreen(screenUnits, m->countingUI->GetComponent<Engine::RectTransform>()->sizeDelta());
  for (auto* part :
       {parts.screen->transform(), parts.frame->transform(), static_cast<Engine::Transform*>(parts.video)}) {
    Enlarge(part, place.scale);
    part->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, place.y});
  }
  Engine::Vector2 shown = kScreenSize * place.scale;
  badge->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(
      {0.5f * shown.x + 75, place.y + 0.5f * shown.y - 65});
  if (auto* touch = m->controller->videoTouchButton.Get()) {
    auto* rect = touch->GetComponent<Engine::RectTransform>();
    rect->SetSizeDelta(shown * ReadSpeakingGameManager::ZoomScale);
    rect->SetAnchoredPosition(
        {0, place.y * ReadSpeakingGameManager::ZoomScale + ReadSpeakingGameManager::ZoomY});
  }
}

void Build(Engine::Scene) {
  auto stage = Kit::BuildStage<ReadSpeakingGameManager>({.manager = "GameManager", .canvasFirst = true});
  auto* m = stage.manager;
  auto* root = stage.root;
  Engine::Vector2 screenUnits = Kit::ScreenInUnits();
  auto parts = BuildBackground(root, m, screenUnits);
  auto* badge = BuildCountDown(root, m);
  VideoControls(root, m, parts.player);
  QuestionPage(root, m);
  m->secondPage->GetComponent<ScreenAway>()->screen = parts.screen->gameObject();
  BuildRetryPanel(root, m);
  m->backButton = stage.backButton;
  m->countingUI = stage.gauge;
  PlaceVideoScreen(parts, badge, m, screenUnits);
  stage.Activate();
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Read_speaking_scene", &Build);
  ContentRowLookup::Use<Orvane::MasterTableReadSpeakingActivity>("MasterTableReadSpeakingActivity");
}

}  // namespace ReadSpeaking
