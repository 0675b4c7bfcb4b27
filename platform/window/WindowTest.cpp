#include "platform/window/Window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/anim/Tween.h"
#include "platform/assets/Texture2D.h"
#include "platform/assets/VideoClip.h"
#include "platform/audio/VideoTestKitTest.h"
#include "platform/device/Application.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSceneTest.h"
#include "platform/window/SoundOutput.h"

namespace Engine {
namespace {

// SDL's offscreen video and dummy audio drivers: the tests need no display and no sound card.
// SDL's software renderer draws the window: through the GL driver, offscreen windows load Mesa,
// whose start-up allocations the leak checker reports.
void UseHeadlessDrivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
}

std::shared_ptr<Sprite> SolidSprite(Color c) {
  auto tex = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
  tex->SetPixels(std::vector<Color>(16, c));
  tex->Apply();
  return Sprite::FromTexture(tex);
}

void PushMouse(Uint32 type, Vector2 windowPixel, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = static_cast<Sint32>(windowPixel.x);
  e.button.y = static_cast<Sint32>(windowPixel.y);
  e.button.clicks = 1;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushKey(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

Color32 ShownAt(const Window& window, Vector2 windowPixel) {
  auto px = window.ReadShownPixels();
  int x = static_cast<int>(windowPixel.x), y = static_cast<int>(windowPixel.y);
  const uint8_t* p = px.data() + (static_cast<size_t>(y) * window.size().x + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

class WindowTest : public UiTest {
 protected:
  void SetUp() override {
    UseHeadlessDrivers();
    UiTest::SetUp();
    // A red button right of and above the centre of a 1000 × 500 screen, on a blue backdrop.
    MakeImage("Backdrop", {0, 0}, {1000, 500})->SetColor(Color::blue());
    auto* image = MakeImage("Button", {200, 100}, {120, 60});
    image->SetSprite(SolidSprite(Color::red()));
    button = image->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }

  // Runs `change` in the next frame, as the app's code runs.
  static void ChangeInFrame(const std::function<void()>& change) {
    ScopedHook once(FramePhase::Update, change);
    Step();
  }

  // How many window pixels differ from the screen drawn afresh (bars black).
  static int WrongPixels(const Window& window) {
    const Vector2Int size = window.size();
    Compositor fresh(1000, 500);
    fresh.RenderScreen();
    auto shown = window.ReadShownPixels();
    Engine::Rect picture = window.pictureRect();
    int wrong = 0;
    for (int row = 0; row < size.y; ++row)
      for (int x = 0; x < size.x; ++x) {
        const uint8_t* p = shown.data() + (static_cast<size_t>(row) * size.x + x) * 4;
        Vector2 at;
        Color32 want(0, 0, 0, 255);
        if (window.WindowToScreenPoint({static_cast<float>(x), static_cast<float>(row)}, at))
          want = fresh.GetPixel(std::min(static_cast<int>(at.x), 999), std::min(static_cast<int>(at.y), 499));
        if (x < picture.x || x >= picture.x + picture.width || row < picture.y ||
            row >= picture.y + picture.height)
          want = Color32(0, 0, 0, 255);
        if (p[0] != want.r || p[1] != want.g || p[2] != want.b) ++wrong;
      }
    return wrong;
  }

  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(WindowTest, ShowsTheScreenAndClicksAtTheButtonsDrawnCentreReachIt) {
  // Windows smaller than the screen, one with bars above and below, one with bars at the sides.
  struct Case {
    int width, height;
    Engine::Rect picture;
  };
  for (auto c : {Case{500, 250, {0, 0, 500, 250}}, Case{400, 300, {0, 50, 400, 200}},
                 Case{700, 250, {100, 0, 500, 250}}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    clicks = 0;
    Window window(WindowOptions{"Lumeno test", c.width, c.height, {}});
    EXPECT_EQ(window.size(), (Vector2Int{c.width, c.height}));
    EXPECT_EQ(window.pictureRect().x, c.picture.x);
    EXPECT_EQ(window.pictureRect().y, c.picture.y);
    EXPECT_EQ(window.pictureRect().width, c.picture.width);
    EXPECT_EQ(window.pictureRect().height, c.picture.height);
    StepFrames(3);

    Vector2 centre = window.ScreenToWindowPoint(Screen({200, 100}));
    // Red, a little darker once the button is selected by the first case's click.
    Color32 shown = ShownAt(window, centre);
    EXPECT_GE(shown.r, 240);
    EXPECT_EQ(shown.g, 0);
    EXPECT_EQ(shown.b, 0);
    EXPECT_EQ(ShownAt(window, window.ScreenToWindowPoint(Screen({-300, -150}))), Color32(0, 0, 255, 255));
    if (c.picture.y > 0) {
      EXPECT_EQ(ShownAt(window, {5, 5}), Color32(0, 0, 0, 255));
    }

    // A click on the backdrop and one in the bars do nothing; one on the button's centre clicks.
    for (Vector2 miss : {window.ScreenToWindowPoint(Screen({0, 0})), Vector2(2, 2)}) {
      PushMouse(SDL_MOUSEBUTTONDOWN, miss);
      StepFrames(2);
      PushMouse(SDL_MOUSEBUTTONUP, miss);
      StepFrames(2);
    }
    EXPECT_EQ(clicks, 0);
    PushMouse(SDL_MOUSEBUTTONDOWN, centre);
    StepFrames(2);
    PushMouse(SDL_MOUSEBUTTONUP, centre);
    StepFrames(2);
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(WindowTest, AFrameInWhichNothingDrawnChangedIsNotShownAgain) {
  Window window(WindowOptions{"Lumeno test", 500, 250, {}});
  StepFrames(2);
  int shown = window.presentedFrames();
  EXPECT_GE(shown, 1);
  StepFrames(5);
  EXPECT_EQ(window.presentedFrames(), shown);

  auto* label =
      Rect("Label", canvas->transform(), {-300, -150}, {200, 40})->gameObject()->AddComponent<Text>();
  label->SetText("Ii");
  label->SetFontSize(30);
  label->SetColor(Color::white());
  StepFrames(2);
  shown = window.presentedFrames();
  Vector2 moved = window.ScreenToWindowPoint(Screen({-200, 100}));
  Vector2 beside = window.ScreenToWindowPoint(Screen({-300, -150}));
  struct Case {
    const char* name;
    std::function<void()> change;
    std::function<bool()> seen;
  };
  const Case cases[] = {
      {"the button moves",
       [&] {
         button->GetComponent<RectTransform>()->SetAnchoredPosition({-200, 100});
       },
       [&] { return ShownAt(window, moved).r >= 240; }},
      {"an image is added",
       [&] {
         MakeImage("Cover", {-300, -150}, {40, 40})->SetColor(Color::green());
       },
       [&] { return ShownAt(window, beside).g == 255; }},
      {"the text", [&] { label->SetText("IIIIIIIIII"); }, [&] { return true; }},
      {"the button is switched off", [&] { button->gameObject()->SetActive(false); },
       [&] { return ShownAt(window, moved) == Color32(0, 0, 255, 255); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChangeInFrame(c.change);
    EXPECT_EQ(window.presentedFrames(), ++shown);
    EXPECT_TRUE(c.seen());
    StepFrames(3);
    EXPECT_EQ(window.presentedFrames(), shown);
  }

  // Uncovered, the window is drawn again though nothing changed.
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  ASSERT_EQ(SDL_PushEvent(&exposed), 1) << SDL_GetError();
  Step();  // read at this frame's end
  Step();  // shown at the next
  EXPECT_EQ(window.presentedFrames(), shown + 1);
  StepFrames(2);
  EXPECT_EQ(window.presentedFrames(), shown + 1);
}

// At the screen's own size the window shows each screen pixel once, and scaled each window pixel
// shows the nearest screen pixel, bars black: after every change the shown picture is the screen
// drawn afresh, rows from the top, nothing upside down and nothing stale.
class ShownFrameTest : public WindowTest, public ::testing::WithParamInterface<Vector2Int> {};

TEST_P(ShownFrameTest, EachShownFrameIsTheScreenDrawnAfresh) {
  const Vector2Int size = GetParam();
  Window window(WindowOptions{"Lumeno test", size.x, size.y, {}});
  ASSERT_EQ(window.size(), size);
  EXPECT_EQ(window.renderer(), "software");
  // Near the top and near the bottom, so that one frame changes rows far apart.
  auto* high = MakeImage("High", {-400, 200}, {50, 30});
  high->SetColor(Color::green());
  auto* low = MakeImage("Low", {400, -210}, {40, 20});
  low->SetColor(Color::yellow());
  auto* label = Rect("Label", canvas->transform(), {0, -100}, {300, 60})->gameObject()->AddComponent<Text>();
  label->SetText("Ii");
  label->SetFontSize(36);
  label->SetColor(Color::white());
  // A mask: its child shows only inside the mask's rectangle.
  auto* pane = MakeImage("Pane", {-100, 50}, {80, 80});
  pane->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  auto* inside = MakeImage("Inside", {20, 20}, {100, 100}, pane->transform());
  inside->SetColor(Color::magenta());
  StepFrames(2);

  auto matchesScreen = [&] { return WrongPixels(window); };
  EXPECT_EQ(matchesScreen(), 0) << "the first frame";
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"both far apart move",
       [&] {
         high->rectTransform()->SetAnchoredPosition({-380, 190});
         low->rectTransform()->SetAnchoredPosition({420, -200});
       }},
      {"only the bottom one moves",
       [&] {
         low->rectTransform()->SetAnchoredPosition({300, -230});
       }},
      {"only the top one changes colour", [&] { high->SetColor(Color::cyan()); }},
      {"the text", [&] { label->SetText("IIIIiiii"); }},
      {"the masked child moves",
       [&] {
         inside->rectTransform()->SetAnchoredPosition({-30, -10});
       }},
      {"the mask moves",
       [&] {
         pane->rectTransform()->SetAnchoredPosition({-60, 90});
       }},
      {"the button is switched off", [&] { button->gameObject()->SetActive(false); }},
      {"the top one is switched off", [&] { high->gameObject()->SetActive(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int shown = window.presentedFrames();
    ChangeInFrame(c.change);
    EXPECT_EQ(window.presentedFrames(), shown + 1);
    EXPECT_EQ(matchesScreen(), 0);
    StepFrames(2);
    EXPECT_EQ(window.presentedFrames(), shown + 1) << "nothing changed since";
  }
}

INSTANTIATE_TEST_SUITE_P(OneToOneAndScaled, ShownFrameTest,
                         ::testing::Values(Vector2Int{1000, 500}, Vector2Int{1300, 500}, Vector2Int{700, 300},
                                           Vector2Int{1200, 640}));

// Writes a public drawing field from its Update, the frame after it is told to.
class FadeOnCue : public MonoBehaviour {
 public:
  CanvasGroup* group = nullptr;
  bool cue = false;

 protected:
  void Update() override {
    if (!cue) return DrawActivity::Quiet();
    cue = false;
    group->alpha = 0.25f;
  }
};

// While nothing that may change the drawing runs (a button at rest, the canvas laid out), frames
// are not even recorded; whatever the frame loop changes later without test code is still shown
// as drawn afresh: a delayed destruction, a routine after its wait, a cross-fade, a public field
// written by a component's Update.
TEST_F(WindowTest, AnIdleSceneIsNotRecordedAndWhatTheFrameLoopChangesLaterIsShown) {
  auto* cover = MakeImage("Cover", {-300, -150}, {60, 60});
  cover->SetColor(Color::green());
  auto* faded = MakeImage("Faded", {300, -150}, {80, 40});
  faded->SetColor(Color::white());
  auto* group = faded->gameObject()->AddComponent<CanvasGroup>();
  auto* holder = GameObject::Create("Holder");
  auto* fade = holder->AddComponent<FadeOnCue>();
  fade->group = group;
  Window window(WindowOptions{"Lumeno test", 700, 300, {}});
  StepFrames(3);
  const int settled = window.recordedFrames();
  StepFrames(10);
  EXPECT_EQ(window.recordedFrames(), settled) << "an idle scene is recorded";
  EXPECT_EQ(WrongPixels(window), 0);

  struct Case {
    const char* name;
    std::function<void()> start;  // run in a frame, changing nothing drawn yet
    float seconds;                // until the change is due
  };
  const Case cases[] = {
      {"a delayed destruction", [&] { Destroy(cover->gameObject(), 0.2f); }, 0.3f},
      {"a routine after its wait",
       [&] {
         Runtime::StartRoutine([](Image* image) -> Routine {
           co_await WaitForSeconds(0.2f);
           image->SetColor(Color::yellow());
         }(faded));
       },
       0.3f},
      {"a tween",
       [&] {
         Tweens::To([&] { return faded->rectTransform()->anchoredPosition(); },
                    [&](Vector2 at) { faded->rectTransform()->SetAnchoredPosition(at); }, Vector2(250, -120),
                    0.2f);
       },
       0.3f},
      {"a public field written by an Update", [&] { fade->cue = true; }, 0.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int shown = window.presentedFrames();
    ChangeInFrame(c.start);
    StepSeconds(c.seconds);
    EXPECT_GT(window.presentedFrames(), shown);
    EXPECT_EQ(WrongPixels(window), 0);
    int recorded = window.recordedFrames();
    StepFrames(5);
    EXPECT_EQ(window.recordedFrames(), recorded) << "recorded again once at rest";
  }
}

TEST_F(WindowTest, ARendererNamedThatIsNotThereIsRefused) {
  try {
    Window window(WindowOptions{"Lumeno test", 200, 100, "no-such-renderer"});
    FAIL() << "opened with " << window.renderer();
  } catch (const InvalidOperationException& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("no-such-renderer"));
  }
}

TEST_F(WindowTest, WindowPixelsMapToTheScreenPointsDrawnThere) {
  Window window(WindowOptions{"Lumeno test", 250, 125, {}});
  struct Case {
    Vector2 pixel, screen;
    bool inside;
  };
  // Each window pixel shows 4 × 4 screen pixels; its centre is the middle of that block.
  for (auto c : {Case{{0, 0}, {2, 498}, true}, Case{{249, 124}, {998, 2}, true},
                 Case{{125, 62}, {502, 250}, true}, Case{{-1, 0}, {-2, 498}, false}}) {
    Vector2 screen;
    EXPECT_EQ(window.WindowToScreenPoint(c.pixel, screen), c.inside);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
  }
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndClosingTheWindowQuits) {
  Window window(WindowOptions{"Lumeno test", 500, 250, {}});
  Step();
  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  Step();  // read at this frame's end
  Step();  // applied at the next frame's start
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  PushKey(SDL_KEYUP, SDLK_ESCAPE);
  StepFrames(2);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

  EXPECT_FALSE(Application::IsQuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  Step();
  EXPECT_TRUE(window.closed());
  EXPECT_TRUE(Application::IsQuitRequested());
}

// A person types into a form: the click focuses the field drawn there, the desktop's text events
// fill it, a held Backspace deletes at each repeat, Tab moves to the next field and Enter submits.
TEST_F(WindowTest, TheKeyboardTypesIntoTheFieldClickedAndItsKeysEditIt) {
  auto makeField = [this](const char* name, Vector2 at) {
    auto* field = MakeImage(name, at, {300, 60})->gameObject()->AddComponent<InputField>();
    field->textComponent =
        Ref<Text>(Rect("Label", field->transform(), {0, 0}, {300, 60})->gameObject()->AddComponent<Text>());
    return field;
  };
  auto* name = makeField("Name", {-200, 150});
  auto* code = makeField("Code", {-200, -150});
  std::vector<std::string> submitted;
  code->onSubmit.AddListener([&](const std::string& text) { submitted.push_back(text); });
  Window window(WindowOptions{"Lumeno test", 500, 250, {}});
  Step();
  window.PushClick(Screen({-200, 150}));
  StepFrames(3);
  ASSERT_TRUE(name->isFocused());
  window.PushText("Mína!");
  StepFrames(2);
  EXPECT_EQ(name->text(), "Mína!");
  // Held down: the first press and two repeats delete three characters.
  PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
  for (int repeat = 0; repeat < 2; ++repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = 1;
    e.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&e);
  }
  StepFrames(8);
  PushKey(SDL_KEYUP, SDLK_BACKSPACE);
  StepFrames(2);
  EXPECT_EQ(name->text(), "Mí");
  EXPECT_TRUE(window.PushKey(KeyCode::Tab));
  StepFrames(3);
  EXPECT_TRUE(code->isFocused());
  window.PushText("42");
  StepFrames(2);
  EXPECT_TRUE(window.PushKey(KeyCode::KeypadEnter));
  StepFrames(3);
  EXPECT_EQ(submitted, std::vector<std::string>{"42"});
  EXPECT_FALSE(code->isFocused());
  EXPECT_FALSE(window.PushKey(KeyCode::A));
}

TEST_F(WindowTest, OpensAtTheScreenSizeScaledToFitTheDesktop) {
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
  Screen::SetResolution(usable.w * 2, usable.h);
  Window window;
  Vector2Int size = window.size();
  EXPECT_LE(size.x, usable.w);
  EXPECT_LE(size.y, usable.h);
  EXPECT_NEAR(static_cast<float>(size.x) / static_cast<float>(size.y), 2.0f * usable.w / usable.h, 0.02f);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

class SoundOutputTest : public TestWorld {
 protected:
  void SetUp() override {
    UseHeadlessDrivers();
    TestWorld::SetUp();
  }
};

TEST_F(SoundOutputTest, TheDeviceCallbackPlaysTheMixersSound) {
  auto output = SoundOutput::Open();
  ASSERT_TRUE(output);
  // Held still while the test reads the queue itself.
  SDL_PauseAudioDevice(output->deviceId(), 1);
  int rate = output->sampleRate();
  // A mono clip of 0.25 everywhere, one second long, at the output's rate.
  auto clip = AudioClip::Create("dc", rate, 1, rate, false);
  clip->SetData(std::vector<float>(static_cast<size_t>(rate), 0.25f), 0);
  AudioSystem::SetOutput(output);
  auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  source->clip = clip;
  source->SetVolume(2.0f);
  source->Play();
  Step(0.01f);  // a hundredth of a second of sound
  std::size_t queued = output->framesQueued();
  EXPECT_NEAR(static_cast<double>(queued), rate / 100.0, 1.0);

  std::vector<float> buffer(queued * 2 + 8, -1.0f);
  output->Fill(buffer);
  EXPECT_THAT(std::vector<float>(buffer.begin(), buffer.end() - 8), ::testing::Each(0.5f));
  EXPECT_THAT(std::vector<float>(buffer.end() - 8, buffer.end()), ::testing::Each(0.0f))
      << "silence when dry";
  EXPECT_EQ(output->framesQueued(), 0u);

  // Running, SDL's callback takes what the frames write.
  SDL_PauseAudioDevice(output->deviceId(), 0);
  uint64_t before = output->framesPlayed();
  Step(0.05f);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (output->framesQueued() > 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(output->framesQueued(), 0u);
  EXPECT_GE(output->framesPlayed() - before, static_cast<uint64_t>(rate / 20));
}

TEST_F(SoundOutputTest, AFrameLoopFasterThanRealTimeKeepsOnlyTheNewestSound) {
  auto output = SoundOutput::Open();
  ASSERT_TRUE(output);
  SDL_PauseAudioDevice(output->deviceId(), 1);
  std::vector<float> second(static_cast<size_t>(output->sampleRate()) * 2, 0.1f);
  second.back() = 0.9f;
  output->Write(second);
  EXPECT_EQ(output->framesQueued(),
            static_cast<std::size_t>(SoundOutput::kMaxQueuedSeconds * output->sampleRate()));
  std::vector<float> all(output->framesQueued() * 2);
  output->Fill(all);
  EXPECT_EQ(all.back(), 0.9f);
}

// A playing video's sound reaches the sound device: SDL's disk driver writes what the device plays
// to a file, and that holds the clip's tone of its first second; the picture follows the sound.
TEST_F(SoundOutputTest, AVideosSoundIsPlayedOnTheDevice) {
  auto file =
      std::filesystem::temp_directory_path() / ("lumeno-disk-audio-" + std::to_string(getpid()) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  auto output = SoundOutput::Open();
  ASSERT_TRUE(output);
  AudioSystem::SetOutput(output);
  TestClips::ClipPlan plan;
  auto* player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
  player->targetTexture = std::make_shared<RenderTexture>(8, 8);
  player->clip = VideoClip::FromFile(TestClips::Make(plan), "tones");
  player->Play();
  // In real time, as the window's frame loop runs.
  auto start = std::chrono::steady_clock::now();
  double latencySeen = 0;
  while (player->time() < 0.9 && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    Step(1.0f / 60);
    latencySeen = std::max(latencySeen, output->latency());
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  EXPECT_GE(player->time(), 0.9);
  EXPECT_GT(latencySeen, 0);
  EXPECT_LT(latencySeen, SoundOutput::kMaxQueuedSeconds + 0.1);
  AudioSystem::SetOutput(nullptr);
  output.reset();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::ifstream in(file, std::ios::binary);
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  std::vector<float> played(raw.size() / sizeof(float));
  std::memcpy(played.data(), raw.data(), played.size() * sizeof(float));
  ASSERT_GT(played.size(), 48000u);
  EXPECT_GT(Peak(played), 0.4);
  EXPECT_GT(ToneStrength(played, plan.tones[0]), 4 * ToneStrength(played, plan.tones[2]));
}

TEST_F(SoundOutputTest, NoDeviceMeansOneWarningAndSilence) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<std::string> warnings;
  int sink = Log::AddSink([&](const LogEntry& entry) {
    if (entry.type == LogType::Warning) warnings.push_back(entry.message);
  });
  EXPECT_EQ(SoundOutput::Open(), nullptr);
  Log::RemoveSink(sink);
  EXPECT_EQ(warnings.size(), 1u);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace Engine
