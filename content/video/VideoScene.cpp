#include "content/video/VideoScene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/video/LanguageSetter.h"
#include "content/video/VideoController.h"
#include "content/video/VideoSetter.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/SceneBuilders.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/RenderTexture.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace VeskMedia {

namespace {

namespace Build = EngineCore::UI::SceneBuilders;
namespace Theme = EngineCore::UI::Theme;
using Engine::Color;
using Engine::Vector2;

// The bars' height, the corner controls' size and margin, in canvas units (a screen is at least
// 1000 × 500 of them).
constexpr float kBarHeight = 90;
constexpr float kControlSize = 74;
constexpr float kMargin = 14;
// The subtitles' lower edge: just above the bottom bar while it shows, near the screen's edge
// while it is hidden.
constexpr float kSubtitleHigh = kBarHeight + 10;
constexpr float kSubtitleLow = 22;
constexpr int kSubtitleFontSize = 40;
// The picture drawn into the target texture at the video's own size, at most this large.
constexpr int kMaxTextureWidth = 1920, kMaxTextureHeight = 1080;

const Color kBarFill{0, 0, 0, 0.6f};
const Color kWhite{1, 1, 1, 1};

Engine::RectTransform* Stretch(Engine::RectTransform* rect, Vector2 min = {0, 0}, Vector2 max = {1, 1}) {
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
  rect->SetOffsetMin({});
  rect->SetOffsetMax({});
  return rect;
}

// Anchors and pivot at `at` (fractions of the parent), the rectangle `offset` from there.
Engine::RectTransform* Pin(Engine::RectTransform* rect, Vector2 at, Vector2 offset) {
  rect->SetAnchorMin(at);
  rect->SetAnchorMax(at);
  rect->SetPivot(at);
  rect->SetAnchoredPosition(offset);
  return rect;
}

Engine::RectTransform* RectOf(Engine::Component* c) {
  return c->gameObject()->GetComponent<Engine::RectTransform>();
}

Engine::Image* Plain(const std::string& name, Engine::Transform* parent, Color color) {
  auto* image = Build::Image(name, parent);
  Theme::MarkPlain(image);
  image->SetColor(color);
  return image;
}

// A label in white on the dark bars and panels.
Engine::Text* Label(const std::string& name, Engine::Transform* parent, Vector2 size, int fontSize,
                    const std::string& text = "") {
  auto* rect = Build::Rect(name, parent, {}, size);
  auto* label = rect->gameObject()->AddComponent<Engine::Text>();
  label->raycastTarget = false;
  label->alignment = Engine::TextAnchor::MiddleCenter;
  label->SetFontSize(fontSize);
  label->SetColor(kWhite);
  label->SetText(text);
  return label;
}

// A round button face in the button colour with a white rim, and `sign` drawn on it in white: the
// sign is part of the picture, so a button whose image is switched off shows nothing.
std::shared_ptr<Engine::Sprite> RoundFace(const std::string& name,
                                          const std::function<void(EngineCore::UI::PixelPainter&)>& sign) {
  return Theme::DrawnSprite("video/" + name, 128, 128, [sign](EngineCore::UI::PixelPainter& p) {
    p.Circle({64, 64}, 63, kWhite);
    p.Circle({64, 64}, 57, Theme::kButton);
    sign(p);
  });
}

std::shared_ptr<Engine::Sprite> PlaySprite() {
  return RoundFace("play", [](EngineCore::UI::PixelPainter& p) {
    const Vector2 triangle[] = {{50, 34}, {50, 94}, {98, 64}};
    p.Polygon(triangle, kWhite);
  });
}

std::shared_ptr<Engine::Sprite> PauseSprite() {
  return RoundFace("pause", [](EngineCore::UI::PixelPainter& p) {
    p.RoundedBox({40, 36, 17, 56}, 5, kWhite);
    p.RoundedBox({71, 36, 17, 56}, 5, kWhite);
  });
}

// A caption box with two lines of words: the subtitle choice.
std::shared_ptr<Engine::Sprite> SubtitlesSprite() {
  return RoundFace("subtitles", [](EngineCore::UI::PixelPainter& p) {
    p.RoundedBox({26, 38, 76, 54}, 10, kWhite);
    p.RoundedBox({33, 45, 62, 40}, 6, Theme::kButton);
    p.RoundedBox({41, 68, 46, 8}, 4, kWhite);
    p.RoundedBox({41, 54, 30, 8}, 4, kWhite);
  });
}

// The picture fills the screen as far as it can keeping the video's shape (bands of black beside
// or above and below it), drawn from a target texture of the video's own size.
class VideoScreenFit : public Engine::MonoBehaviour {
 protected:
  void Awake() override {
    player = GetComponent<Engine::VideoPlayer>();
    picture = GetComponent<Engine::RawImage>();
  }
  void LateUpdate() override {
    bool changed = false;
    int w = 0, h = 0;
    if (auto* video = player.Get()) {
      w = video->width();
      h = video->height();
      if ((w <= 0 || h <= 0) && video->source == Engine::VideoSource::VideoClip && video->clip) {
        w = video->clip->width();
        h = video->clip->height();
      }
      if (w > 0 && h > 0) changed = FitTexture(*video, w, h);
    }
    if (w <= 0 || h <= 0) w = 16, h = 9;
    changed = FitRect(w, h) || changed;
    if (!changed) Engine::DrawActivity::Quiet();
  }

 private:
  bool FitTexture(Engine::VideoPlayer& video, int w, int h) {
    float scale = std::min({1.0f, static_cast<float>(kMaxTextureWidth) / static_cast<float>(w),
                            static_cast<float>(kMaxTextureHeight) / static_cast<float>(h)});
    int tw = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * scale)));
    int th = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * scale)));
    auto& texture = video.targetTexture;
    if (texture && texture->width() == tw && texture->height() == th) {
      if (picture && picture->texture() != texture) picture->SetTexture(texture);
      return false;
    }
    texture = std::make_shared<Engine::RenderTexture>(tw, th);
    texture->Clear(Color::black());
    if (picture) picture->SetTexture(texture);
    return true;
  }

  bool FitRect(int w, int h) {
    auto* rect = RectOf(this);
    auto* parent = rect ? dynamic_cast<Engine::RectTransform*>(rect->parent()) : nullptr;
    if (!parent) return false;
    Engine::Rect area = parent->rect();
    if (area.width <= 0 || area.height <= 0) return false;
    float fit = std::min(area.width / static_cast<float>(w), area.height / static_cast<float>(h));
    Vector2 size{static_cast<float>(w) * fit, static_cast<float>(h) * fit};
    if (std::fabs(rect->sizeDelta().x - size.x) < 0.01f && std::fabs(rect->sizeDelta().y - size.y) < 0.01f)
      return false;
    rect->SetSizeDelta(size);
    return true;
  }

  Engine::Ref<Engine::VideoPlayer> player;
  Engine::Ref<Engine::RawImage> picture;
};

// A dark plate behind the subtitle's words, as wide as its longest line, fading with them.
class SubtitlePlate : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> words;

 protected:
  void LateUpdate() override {
    auto* plate = GetComponent<Engine::Image>();
    auto* text = words.Get();
    if (!plate || !text) return;
    Engine::Rect box = RectOf(text)->rect();
    bool shown = !text->text().empty() && text->rendererColor().a > 0;
    Vector2 size = shown ? Vector2{std::min(text->preferredWidth(), box.width) + 36,
                                   std::min(text->preferredHeight(), box.height) + 14}
                         : Vector2{};
    Color color = kBarFill;
    color.a *= text->rendererColor().a;
    auto* rect = RectOf(this);
    if (rect->sizeDelta() == size && plate->color() == color && plate->enabled() == shown)
      return Engine::DrawActivity::Quiet();
    rect->SetSizeDelta(size);
    plate->SetColor(color);
    plate->SetEnabled(shown);
  }
};

// The language panel as tall as the languages it shows, its lower edge kept over the bottom bar.
constexpr float kPanelTop = 112, kPanelRow = 50, kPanelBottom = 12;
class PanelFit : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::RectTransform> group;

 protected:
  void LateUpdate() override {
    auto* rows = group.Get();
    if (!rows) return;
    int shown = 0;
    for (int i = 0; i < rows->childCount(); ++i) shown += rows->GetChild(i)->gameObject()->activeSelf();
    float height = kPanelRow * static_cast<float>(shown);
    auto* rect = RectOf(this);
    Engine::Vector2 size{rect->sizeDelta().x, kPanelTop + height + kPanelBottom};
    if (rect->sizeDelta() == size && rows->sizeDelta().y == height) return Engine::DrawActivity::Quiet();
    rect->SetSizeDelta(size);
    rows->SetSizeDelta({rows->sizeDelta().x, height});
  }
};

// How far the controls show (0 hidden to 1 shown): the bars slide in from the screen's top and
// bottom edges and fade in, take taps only once shown, and the subtitles move up above them.
struct ControlsLook {
  Engine::Ref<Engine::CanvasGroup> above, under;
  Engine::Ref<Engine::RectTransform> aboveRect, underRect, subtitles;
  float shown = 0;

  void Apply(float s, bool taps) {
    shown = std::clamp(s, 0.0f, 1.0f);
    float eased = shown * shown * (3 - 2 * shown);
    for (auto* group : {above.Get(), under.Get()}) {
      if (!group) continue;
      group->alpha = eased;
      group->blocksRaycasts = taps;
      group->interactable = taps;
    }
    if (aboveRect) aboveRect->SetAnchoredPosition({0, (1 - eased) * kBarHeight});
    if (underRect) underRect->SetAnchoredPosition({0, -(1 - eased) * kBarHeight});
    if (subtitles) subtitles->SetAnchoredPosition({0, kSubtitleLow + eased * (kSubtitleHigh - kSubtitleLow)});
  }
};

// The animator's "Show" and "Hide" states, each moving the look over its clip from where it stands.
class ControlsMotion : public Engine::StateMachineBehaviour {
 public:
  ControlsMotion(std::shared_ptr<ControlsLook> look, bool show) : look_(std::move(look)), show_(show) {}
  void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& info, int) override { Move(info); }
  void OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& info, int) override { Move(info); }

 private:
  void Move(const Engine::AnimatorStateInfo& info) {
    float t = std::clamp(info.normalizedTime, 0.0f, 1.0f);
    float target = show_ ? std::max(look_->shown, t) : std::min(look_->shown, 1 - t);
    if (target == look_->shown && t >= 1) return;
    look_->Apply(target, show_);
  }
  std::shared_ptr<ControlsLook> look_;
  bool show_;
};

// The controls' visibility: "isOn" moves between a hidden and a shown state of 0.3 s each. It is
// on at first, so that the child finds the back and pause buttons; a tap on the picture hides them.
std::shared_ptr<Engine::AnimatorController> ControlsAnimation(const std::shared_ptr<ControlsLook>& look) {
  auto controller = Engine::AnimatorController::Create("VideoControls");
  controller->AddParameter("isOn", Engine::AnimatorControllerParameterType::Bool);
  controller->parameters.back().defaultBool = true;
  auto& layer = controller->AddLayer("Base Layer");
  auto& hide = layer.AddState("Hide", Engine::AnimationClip::Create("VideoControlsHide", 0.3f));
  auto& show = layer.AddState("Show", Engine::AnimationClip::Create("VideoControlsShow", 0.3f));
  hide.AddBehaviour(std::make_shared<ControlsMotion>(look, false));
  show.AddBehaviour(std::make_shared<ControlsMotion>(look, true));
  hide.AddTransition("Show").AddCondition(Engine::AnimatorConditionMode::If, 0, "isOn");
  show.AddTransition("Hide").AddCondition(Engine::AnimatorConditionMode::IfNot, 0, "isOn");
  return controller;
}

// A bar along the screen's top or bottom edge, sliding with the look.
Engine::RectTransform* Bar(const std::string& name, Engine::Transform* parent, bool top,
                           Engine::Ref<Engine::CanvasGroup>& group) {
  auto* bar = Plain(name, parent, kBarFill);
  auto* rect = RectOf(bar);
  float edge = top ? 1.0f : 0.0f;
  rect->SetAnchorMin({0, edge});
  rect->SetAnchorMax({1, edge});
  rect->SetPivot({0.5f, edge});
  rect->SetSizeDelta({0, kBarHeight});
  rect->SetAnchoredPosition({});
  group = bar->gameObject()->AddComponent<Engine::CanvasGroup>();
  return rect;
}

// A toggle row of the language panel: a box that shows a tick while on, and its words.
Engine::Toggle* ToggleRow(const std::string& name, Engine::Transform* parent, const std::string& words) {
  auto* row = Plain(name, parent, Color(0, 0, 0, 0));
  RectOf(row)->SetSizeDelta({280, 46});
  auto* toggle = row->gameObject()->AddComponent<Engine::Toggle>();
  auto* box = Build::Image("Box", row->transform(), {-115, 0}, {40, 40});
  Theme::StylePanel(box, Theme::kLightPanel);
  box->raycastTarget = false;
  auto* tick = Build::Image("Check", box->transform(), {}, {34, 34});
  tick->SetSprite(Theme::IconSprite(Theme::Icon::Check));
  tick->SetColor(Theme::kButton);
  tick->raycastTarget = false;
  toggle->targetGraphic = box;
  toggle->graphic = tick;
  auto* label = Label("Label", row->transform(), {210, 44}, 26, words);
  label->alignment = Engine::TextAnchor::MiddleLeft;
  RectOf(label)->SetAnchoredPosition({30, 0});
  return toggle;
}

void BuildScene(Engine::Scene) {
  auto* canvas = Build::Canvas("VideoCanvas");
  auto* root = canvas->gameObject();
  root->SetActive(false);
  auto* background = Plain("Background", root->transform(), Color::black());
  background->raycastTarget = false;
  Stretch(RectOf(background));
  // The player's parent: the picture, the touch area and the controls over it.
  auto* screen = Stretch(Build::Rect("Screen", root->transform()));

  auto* video = Build::Rect("VideoPlayer", screen);
  video->gameObject()->AddComponent<Engine::Canvas>();
  auto* player = video->gameObject()->AddComponent<Engine::VideoPlayer>();
  player->playOnAwake = false;
  video->gameObject()->AddComponent<Engine::RawImage>()->raycastTarget = false;
  video->gameObject()->AddComponent<VideoSetter>();
  video->gameObject()->AddComponent<VideoFader>();
  video->gameObject()->AddComponent<VideoScreenFit>();

  auto* touch = Stretch(RectOf(Plain("Touch", screen, Color(0, 0, 0, 0))));
  touch->gameObject()->AddComponent<VideoTouch>();

  auto look = std::make_shared<ControlsLook>();
  auto* bar = Stretch(Build::Rect("Controller", screen));
  bar->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(ControlsAnimation(look));

  // The subtitles, under the bars so that a bar shown over them leaves them whole above it.
  auto* subtitleArea = Build::Rect("Subtitles", bar, {}, {0, 130});
  subtitleArea->SetAnchorMin({0.06f, 0});
  subtitleArea->SetAnchorMax({0.94f, 0});
  subtitleArea->SetPivot({0.5f, 0});
  look->subtitles = subtitleArea;
  auto* plate = Plain("SubtitlePlate", subtitleArea, kBarFill);
  plate->raycastTarget = false;
  // Its lower edge a little below the words' lowest line.
  Pin(RectOf(plate), {0.5f, 0}, {0, -8});
  auto* subText = Label("SubtitleText", subtitleArea, {}, kSubtitleFontSize);
  Stretch(RectOf(subText));
  subText->alignment = Engine::TextAnchor::LowerCenter;
  subText->SetColor(kWhite);
  auto* outline = subText->gameObject()->AddComponent<Engine::Outline>();
  outline->effectColor = Color(0, 0, 0, 0.85f);
  outline->effectDistance = {2, -2};
  plate->gameObject()->AddComponent<SubtitlePlate>()->words = subText;

  // The top strip: the back button at the corner where every screen has it, the title beside it.
  look->aboveRect = Bar("AboveTap", bar, true, look->above);
  auto* back = Build::IconButton("BackButton", look->aboveRect.Get(), {}, {kControlSize, kControlSize},
                                 Theme::Icon::Back);
  Pin(RectOf(back), {0, 0.5f}, {kMargin, 0});
  auto* title = Label("Title", look->aboveRect.Get(), {}, 34);
  Stretch(RectOf(title));
  RectOf(title)->SetOffsetMin({kControlSize + 2 * kMargin, 0});
  RectOf(title)->SetOffsetMax({-(kControlSize + 2 * kMargin), 0});

  // The bottom bar: play and pause, the position, the seek slider, the length, the subtitle choice.
  look->underRect = Bar("UnderBar", bar, false, look->under);
  auto* under = look->underRect.Get();
  auto* play = Build::Image("PlayButton", under, {}, {kControlSize, kControlSize});
  play->SetSprite(PlaySprite());
  play->gameObject()->AddComponent<Engine::Button>();
  Pin(RectOf(play), {0, 0.5f}, {kMargin, 0});
  constexpr float kTimeWidth = 100;
  auto* remain = Label("RemainTime", under, {kTimeWidth, 60}, 30, "0:00");
  Pin(RectOf(remain), {0, 0.5f}, {kControlSize + 2 * kMargin, 0});
  auto* allTime = Label("AllTime", under, {kTimeWidth, 60}, 30, "0:00");
  Pin(RectOf(allTime), {1, 0.5f}, {-(kControlSize + 2 * kMargin), 0});

  constexpr float kSliderInset = kControlSize + 3 * kMargin + kTimeWidth;
  auto* sliderImage = Plain("Slider", under, Color(0, 0, 0, 0));
  auto* sliderRect = RectOf(sliderImage);
  sliderRect->SetAnchorMin({0, 0.5f});
  sliderRect->SetAnchorMax({1, 0.5f});
  sliderRect->SetSizeDelta({-2 * kSliderInset, 70});
  sliderRect->SetAnchoredPosition({});
  constexpr float kHandle = 44;
  auto* track = Plain("Track", sliderRect, Color(1, 1, 1, 0.35f));
  track->raycastTarget = false;
  Stretch(RectOf(track), {0, 0.5f}, {1, 0.5f})->SetSizeDelta({-kHandle, 12});
  auto* fillArea = Stretch(Build::Rect("FillArea", sliderRect), {0, 0.5f}, {1, 0.5f});
  fillArea->SetSizeDelta({-kHandle, 12});
  auto* fill = Plain("Fill", fillArea, Theme::kAccent);
  fill->raycastTarget = false;
  // The slider sets its anchors along the bar; it takes the area's height.
  Stretch(RectOf(fill));
  auto* handleArea = Stretch(Build::Rect("HandleArea", sliderRect));
  handleArea->SetSizeDelta({-kHandle, 0});
  auto* handle = Build::Image("Handle", handleArea, {}, {kHandle, kHandle});
  handle->SetSprite(Theme::DrawnSprite("video/handle", 64, 64, [](EngineCore::UI::PixelPainter& p) {
    p.Circle({32, 32}, 31, kWhite);
    p.Circle({32, 32}, 22, Theme::kAccent);
  }));
  handle->raycastTarget = false;
  auto* slider = sliderImage->gameObject()->AddComponent<Engine::Slider>();
  slider->fillRect = RectOf(fill);
  slider->handleRect = RectOf(handle);
  slider->targetGraphic = sliderImage;
  slider->SetValue(0.5f);
  slider->SetValueWithoutNotify(0);
  sliderImage->gameObject()->AddComponent<VideoSlider>();

  auto* setting = Build::Image("SettingButton", under, {}, {kControlSize, kControlSize});
  setting->SetSprite(SubtitlesSprite());
  auto* settingButton = setting->gameObject()->AddComponent<Engine::Button>();
  Pin(RectOf(setting), {1, 0.5f}, {-kMargin, 0});

  // The next button of lesson videos, shown at the end in the middle of the picture.
  auto* next = Build::Button("NextButton", bar, {}, {150, 150});
  Theme::StyleButton(next, Theme::kAccent);
  Theme::SetIcon(next, Theme::Icon::Next);

  // The subtitle language panel, over the bottom bar's right end.
  auto* displayer = bar->gameObject()->AddComponent<SubtitleDisplayer>();
  displayer->vp = player;
  displayer->subText = subText;
  auto* languages = bar->gameObject()->AddComponent<LanguageSetter>();
  languages->settingButton = settingButton;
  auto* panel = Build::Image("LanguagePanel", bar, {}, {320, 250});
  Theme::StylePanel(panel);
  Pin(RectOf(panel), {1, 0}, {-60, 100});
  languages->languagePanel = panel->gameObject();
  auto* heading = Label("Heading", panel->transform(), {280, 44}, 28, "Subtitles");
  Pin(RectOf(heading), {0.5f, 1}, {0, -12});
  auto* onOff = ToggleRow("SubtitleOnOff", panel->transform(), "Show");
  Pin(RectOf(onOff), {0.5f, 1}, {0, -60});
  onOff->SetIsOnWithoutNotify(true);
  languages->onOffToggle = onOff;
  auto* group = Build::Rect("Togglegroup", panel->transform(), {}, {280, 0});
  Pin(group, {0.5f, 1}, {0, -kPanelTop});
  panel->gameObject()->AddComponent<PanelFit>()->group = group;
  auto* stack = group->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  stack->spacing = 4;
  stack->childAlignment = Engine::TextAnchor::UpperCenter;
  stack->childControlWidth = stack->childControlHeight = false;
  stack->childForceExpandWidth = stack->childForceExpandHeight = false;
  auto* choice = group->gameObject()->AddComponent<Engine::ToggleGroup>();
  choice->allowSwitchOff = true;
  for (auto [code, name] :
       {std::pair{"us", "English"}, std::pair{"kr", "Korean"}, std::pair{"jp", "Japanese"},
        std::pair{"cn", "Chinese"}, std::pair{"es", "Spanish"}}) {
    auto* entry = Build::Rect(code, group, {}, {280, 46});
    ToggleRow("Toggle", entry, name)->SetGroup(choice);
  }
  panel->gameObject()->SetActive(false);

  auto* controller = bar->gameObject()->AddComponent<VideoController>();
  controller->sPlay = PlaySprite();
  controller->sStop = PauseSprite();
  controller->nextBtn = next;
  controller->languageTr = panel->gameObject();
  look->Apply(0, false);
  root->SetActive(true);

  Engine::Ref<VideoController> self(controller);
  play->GetComponent<Engine::Button>()->onClick.AddListener([self] {
    if (auto* live = self.Get()) live->ClickPlayButton();
  });
}

}  // namespace

void VideoScene::Register() { Engine::SceneManager::RegisterScene(kSceneName, &BuildScene); }

}  // namespace VeskMedia
