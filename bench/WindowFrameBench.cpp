// The frames the window shows at 1920 × 1080 in a real X window (DISPLAY, or an Xvfb of 1920 × 1080
// this bench starts on the first free display from :56 and stops at its end).
//
// In real time, as a person sees it (the frame loop on its deadlines, a few seconds each): the
// whole process's CPU (every thread: the app's, SDL's, the X client's) per second and per shown
// frame, beside the app's thread alone and the X server's share when this bench started it; the
// frames stepped and shown a second; the label names the renderer and the window's size. The
// renderer is the one the app takes here (arg renderer:0), or OpenGL forced (renderer:1); the window
// is as the app opens it, fitted to the desktop (scaled:1), or the screen's size (scaled:0):
// - the mode choice left alone (goal: at most 1 % of a core);
// - the balloon page, its balloons rising (goal: at most 45 % at 59.5 to 60 frames a second);
// - the count syllables page settled on its question (goal: at most 5 %).
//
// Stepped frame by frame, each beside a practical frame of the same size measured in the same run:
// a clear, one full-screen blend of a picture (SSE2) and one copy. CPU time of this thread a frame.
// - the mode choice left alone: nothing drawn changes, so nothing is composed, uploaded or shown
//   (goal: the process at most 3 % of a core at 60 frames a second);
// - the lesson map left alone: its cards, bars and tabs looked over every frame, nothing shown;
// - the mode choice with its largest picture's colour changed every frame: all of it composed,
//   uploaded and shown each frame, as every frame was before;
// - letter catch with a finger down, its letters falling and Rusk following the finger: a page
//   moving every frame (goal: 60 frames a second, the thread at most 2 × the practical frame);
// - a solid full-screen fill through the compositor against an SSE2 loop blending one colour
//   (goal: 1.2 ×).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "activities/phonics/count_three_syllables/CountThreeSyllablesBottom.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesManager.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesScene.h"
#include "activities/talk_keyword/letter_catch/LetterCatchManager.h"
#include "activities/talk_keyword/letter_catch/LetterCatchScene.h"
#include "app/binary/SubsystemWiring.h"
#include "app/root/AppManager.h"
#include "app/scenes/AppScenes.h"
#include "appbase/state/GlobalStateData.h"
#include "bench/BalloonPopGame.h"
#include "bench/BareFrame.h"
#include "engine/sound/SoundManager.h"
#include "lessons/flow/LessonFlow.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/zentri/letters/LetterGameTables.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/assets/VideoClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/GeneratedClipTest.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/device/Reachability.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Window.h"
#include "records/collection/LessonEventsBridge.h"
#include "tests/peers/TempFolder.h"
#include "tests/peers/TestInstall.h"

using Lessons::ExerciseLaunch;
using Lessons::SequenceManager;

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr size_t kPixels = static_cast<size_t>(kW) * kH;

// An X display for the window: DISPLAY when set, else an Xvfb of 1920 × 1080 started on the first
// free display from :56, stopped when the bench ends.
class XDisplay {
 public:
  static XDisplay& Get() {
    static XDisplay display;
    return display;
  }
  bool ok() const { return ok_; }
  // The X server's CPU seconds so far, when this bench started it (0 otherwise).
  double ServerCpuSeconds() const {
    if (server_ <= 0) return 0;
    std::ifstream stat("/proc/" + std::to_string(server_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    // After the name: state (3) ... utime (14) and stime (15).
    for (int i = 3; i <= 15 && fields >> field; ++i)
      if (i >= 14) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  ~XDisplay() {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }

 private:
  XDisplay() {
    if (const char* shown = std::getenv("DISPLAY"); shown && *shown) {
      ok_ = true;
      return;
    }
    namespace fs = std::filesystem;
    for (int n = 56; n < 100 && !ok_; ++n) {
      std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      if (fs::exists("/tmp/.X" + std::to_string(n) + "-lock") || fs::exists(socket)) continue;
      std::string name = ":" + std::to_string(n);
      pid_t pid = fork();
      if (pid == 0) {
        execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
      }
      if (pid < 0) break;
      for (int i = 0; i < 100 && !fs::exists(socket); ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
          pid = -1;
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      if (pid > 0 && fs::exists(socket)) {
        server_ = pid;
        setenv("DISPLAY", name.c_str(), 1);
        ok_ = true;
      } else if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
      }
    }
  }
  pid_t server_ = -1;
  bool ok_ = false;
};

// The window on the X display, drawn by the renderer the app would take (the bench's arguments
// may force one); no sound device. False without a display.
bool UseTheDisplay() {
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_RENDER_DRIVER");
  unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return XDisplay::Get().ok();
}

#if defined(__SSE2__)
// `n` pixels of `src` over the opaque `dst`, straight alpha, four at a time.
void BlendLayer(uint8_t* dst, const uint8_t* src, size_t n) {
  const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128),
                opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  auto over = [&](__m128i s, __m128i d) {
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    __m128i v =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(c255, a))), c128);
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
  };
  for (size_t i = 0; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * i));
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + 4 * i));
    __m128i out = _mm_packus_epi16(over(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                   over(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * i), _mm_or_si128(out, opaque));
  }
}

// One colour over the opaque `dst`, four pixels at a time.
void BlendColour(uint8_t* dst, uint32_t colour, size_t n) {
  const __m128i zero = _mm_setzero_si128(), c128 = _mm_set1_epi16(128),
                opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  int a = static_cast<int>(colour >> 24);
  __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
  __m128i sa = _mm_add_epi16(_mm_mullo_epi16(s, _mm_set1_epi16(static_cast<int16_t>(a))), c128);
  __m128i keep = _mm_set1_epi16(static_cast<int16_t>(255 - a));
  auto over = [&](__m128i d) {
    __m128i v = _mm_add_epi16(sa, _mm_mullo_epi16(d, keep));
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
  };
  for (size_t i = 0; i + 4 <= n; i += 4) {
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + 4 * i));
    __m128i out = _mm_packus_epi16(over(_mm_unpacklo_epi8(d, zero)), over(_mm_unpackhi_epi8(d, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * i), _mm_or_si128(out, opaque));
  }
}
#endif

// CPU ns of the practical frame: clear, one full-screen layer blended, one copy (the mean of `frames`).
double PracticalFrameNs(int frames = 60) {
  std::vector<uint8_t> frame(kPixels * 4), layer(kPixels * 4), shown(kPixels * 4);
  for (size_t i = 0; i < kPixels; ++i) {
    layer[4 * i] = static_cast<uint8_t>(i), layer[4 * i + 1] = static_cast<uint8_t>(i >> 8);
    layer[4 * i + 2] = 90, layer[4 * i + 3] = static_cast<uint8_t>(i * 7);
  }
  double start = BenchFrame::CpuNs();
  for (int f = 0; f < frames; ++f) {
    const uint32_t grey = 0xFF404040u;
    for (size_t i = 0; i < kPixels; ++i) std::memcpy(frame.data() + 4 * i, &grey, 4);
#if defined(__SSE2__)
    BlendLayer(frame.data(), layer.data(), kPixels);
#endif
    std::memcpy(shown.data(), frame.data(), shown.size());
    benchmark::DoNotOptimize(shown.data());
  }
  return (BenchFrame::CpuNs() - start) / frames;
}

void Report(benchmark::State& state, double frameNs, double practicalNs) {
  state.counters["frame_ms"] = frameNs / 1e6;
  state.counters["practical_ms"] = practicalNs / 1e6;
  state.counters["ratio"] = practicalNs > 0 ? frameNs / practicalNs : 0;
  // This thread's share of a core at 60 frames a second.
  state.counters["core_at_60fps"] = frameNs / (1e9 / 60);
}

// The app on its embedded default, stepped until the mode choice shows.
bool OpenModeChoice() {
  Engine::Runtime::Reset();
  Engine::Screen::SetResolution(kW, kH);
  AppScenes::Root().useWebServer = false;
  AppScenes::Root().useWebMasterData = false;
  AppScenes::Root().forceOffline = true;
  AppScenes::Register();
  Lessons::LessonFlow::Install();
  LessonEventsBridge::Connect();
  SubsystemWiring::WireSubsystems({});
  SubsystemWiring::RegisterActivityScenes();
  Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Engine::SceneManager::LoadScene(0);
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!(Engine::SceneManager::IsSceneLoaded("ModeSelectScene") && AppManager::Instance() &&
           !AppManager::Instance()->isSceneChange)) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    Engine::Runtime::Step(0.02f);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  // Its openings played out.
  for (int i = 0; i < 300; ++i) Engine::Runtime::Step(BenchFrame::kStep);
  return true;
}

// The app's frames in a window at the screen's size, after `settle` frames that open it: this
// thread's CPU time a frame, and how many of them were shown. `beforeFrame` (given the frame's
// number) may change the screen first.
void StepInTheWindow(benchmark::State& state, double practical, int settle,
                     const std::function<void(int64_t)>& beforeFrame = {}) {
  Engine::Window window(Engine::WindowOptions{"bench", kW, kH, {}});
  state.SetLabel(window.renderer());
  for (int i = 0; i < settle; ++i) Engine::Runtime::Step(BenchFrame::kStep);
  int shownBefore = window.presentedFrames();
  double ns = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    if (beforeFrame) beforeFrame(frames);
    double start = BenchFrame::CpuNs();
    Engine::Runtime::Step(BenchFrame::kStep);
    ns += BenchFrame::CpuNs() - start;
    ++frames;
  }
  Report(state, ns / static_cast<double>(frames), practical);
  state.counters["shown_per_frame"] =
      static_cast<double>(window.presentedFrames() - shownBefore) / static_cast<double>(frames);
}

// change:0 leaves the mode choice alone; change:1 changes its background each frame.
void BM_ModeChoiceInTheWindow(benchmark::State& state) {
  if (!UseTheDisplay()) {
    state.SkipWithError("no X display (DISPLAY, or Xvfb to start)");
    return;
  }
  bool change = state.range(0) != 0;
  double practical = PracticalFrameNs();
  Peers::TestInstall install;
  if (!OpenModeChoice()) {
    state.SkipWithError("the mode choice never showed");
    return;
  }
  // The largest picture shown, its colour changed a little each frame: every row changes.
  Engine::Graphic* largest = nullptr;
  float area = 0;
  for (auto* g : Engine::FindObjectsOfType<Engine::Graphic>()) {
    Engine::Rect r = g->rectTransform() ? g->rectTransform()->rect() : Engine::Rect();
    if (g->isActiveAndEnabled() && r.width * r.height > area) largest = g, area = r.width * r.height;
  }
  Engine::Color colour = largest ? largest->color() : Engine::Color();
  StepInTheWindow(state, practical, 1, [&](int64_t frame) {
    if (!change || !largest) return;
    colour.r = frame % 2 ? 0.9f : 1.0f;
    largest->SetColor(colour);
  });
  Engine::Runtime::Reset();
}
BENCHMARK(BM_ModeChoiceInTheWindow)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("change")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

// The lesson map left alone in the window, the Learn mode's first screen: its list of lesson
// cards, its bars and its tabs, with the popups it opens on arrival closed.
void BM_LessonMapInTheWindow(benchmark::State& state) {
  if (!UseTheDisplay()) {
    state.SkipWithError("no X display (DISPLAY, or Xvfb to start)");
    return;
  }
  double practical = PracticalFrameNs();
  Peers::TestInstall install;
  if (!OpenModeChoice()) {
    state.SkipWithError("the mode choice never showed");
    return;
  }
  AppManager::Instance()->GoToSceneByMode(PlayMode::Learn);
  for (int i = 0; i < 600 && !(Engine::SceneManager::GetActiveScene().name() == "MainScene" &&
                               !AppManager::Instance()->isSceneChange);
       ++i)
    Engine::Runtime::Step(BenchFrame::kStep);
  if (Engine::SceneManager::GetActiveScene().name() != "MainScene") {
    state.SkipWithError("the lesson map never showed");
    return;
  }
  for (const auto& name : Engine::SceneManager::LoadedSceneNames())
    if (name.find("Popup") != std::string::npos) Engine::SceneManager::UnloadSceneAsync(name);
  for (int i = 0; i < 300; ++i) Engine::Runtime::Step(BenchFrame::kStep);
  StepInTheWindow(state, practical, 10);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_LessonMapInTheWindow)->Unit(benchmark::kMillisecond)->Iterations(300);

// The mode choice composed in full into a buffer (no window): what each of its frames cost before.
void BM_ModeChoiceComposed(benchmark::State& state) {
  double practical = PracticalFrameNs();
  Peers::TestInstall install;
  if (!OpenModeChoice()) {
    state.SkipWithError("the mode choice never showed");
    return;
  }
  Engine::Compositor out(kW, kH, Engine::RowOrder::TopDown);
  double ns = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    double start = BenchFrame::CpuNs();
    out.RenderScreen();
    benchmark::DoNotOptimize(out.pixels().data());
    ns += BenchFrame::CpuNs() - start;
    ++frames;
  }
  Report(state, ns / static_cast<double>(frames), practical);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_ModeChoiceComposed)->Unit(benchmark::kMillisecond)->Iterations(100);

std::map<std::string, std::string> LetterRow() {
  return {{"Letter", "a;b;c"},
          {"LetterQuiz", "Catch a!;Catch b!;Catch c!"},
          {"Quiz", "3"},
          {"LetterAudio", "l_a;l_b;l_c"},
          {"QuizAudio", "q_a;q_b;q_c"},
          {"Bg_Audio", "bg"},
          {"Effect_audio", "e_right;e_miss"},
          {"guidance_sentence_text", "Catch the letter.;Move Rusk.;Tilt or drag."},
          {"guidance_sentence_audio", "g_start;g_help1;g_help2"},
          {"intro_sentence", "Let's catch letters!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well caught!"},
          {"outro_sentence_audio", "outro"}};
}

bool Falling(const LetterCatch::Letter_Controller* letter) {
  auto* body = letter->gameObject()->GetComponent<Engine::Rigidbody>();
  return letter->gameObject()->activeInHierarchy() && letter->isTrigger && body && body->useGravity;
}

// Letter catch at 1920 × 1080, stepped until the first letters fall; null when that never comes.
LetterCatch::LetterCatchManager* OpenLetterCatch(const std::string& dbFile) {
  using LetterCatch::LetterCatchManager;
  Engine::Runtime::Reset();
  Engine::Screen::SetResolution(kW, kH);
  SequenceManager::RegisterTemplate();
  LetterCatch::RegisterScene();
  auto* service = Engine::GameObject::Create("SoundManager");
  service->AddComponent<Engine::AudioSource>();
  service->AddComponent<SoundManager>();
  Engine::DontDestroyOnLoad(service);
  const std::string bundle = LetterCatchManager::SoundBundleName;
  auto voice = [](const std::string& path) {
    Engine::Resources::Register(path, Engine::AudioClip::Create(path, 500, 1, 1000));
  };
  for (const char* name : {"intro", "bg", "l_a", "l_b", "l_c", "q_a", "q_b", "q_c", "e_right", "e_miss",
                           "g_start", "g_help1", "g_help2"})
    voice(bundle + "/" + name);
  voice("Sounds_common/outro");
  voice("Sounds_common/common_learn_end_fanfare");
  Lessons::LessonSession::SetTutorial(false);
  if (!BenchFrame::LoadTextRow<Orvane::MasterTableZentriLettercatch>(dbFile, "zentri_lettercatch", 10001,
                                                                     LetterRow()))
    return nullptr;
  ExerciseLaunch::Open(ExerciseInfo(0, 43, 10001, 1));
  Engine::SceneManager::LoadScene("Zentri_Exercise_LetterCatch");
  Engine::Random::InitState(11);
  for (int frame = 0; frame < 60 * 60; ++frame) {
    Engine::Runtime::Step(BenchFrame::kStep);
    auto* m = LetterCatchManager::Instance();
    if (!m || m->refused() || !m->rusk || !m->rusk->isPlaying) continue;
    if (std::any_of(m->letterList.begin(), m->letterList.end(),
                    [](auto& l) { return l && Falling(l.Get()); }))
      return m;
  }
  return nullptr;
}

// Letters falling and Rusk dragged to and fro under a finger: the page moves every frame.
// window:1 shows each frame in the window; window:0 steps the page alone (its frame without drawing).
void BM_LetterCatchPage(benchmark::State& state) {
  if (!UseTheDisplay()) {
    state.SkipWithError("no X display (DISPLAY, or Xvfb to start)");
    return;
  }
  bool shown = state.range(0) != 0;
  double practical = PracticalFrameNs();
  Peers::TempFolder folder;
  auto* m = OpenLetterCatch(folder / "master.db");
  if (!m) {
    state.SkipWithError("the letters never fell");
    return;
  }
  // The clock and the count out of reach: the play does not end within the timed frames.
  m->countUI->SetEndTime(1e9f);
  m->countUI->SetCountLimit(1 << 30);
  {
    std::unique_ptr<Engine::Window> window;
    if (shown) {
      window = std::make_unique<Engine::Window>(Engine::WindowOptions{"bench", kW, kH, {}});
      state.SetLabel(window->renderer());
    }
    auto* rusk = m->rusk->transform();
    auto screenOf = [](Engine::Vector3 world) {
      auto p = Engine::Camera::main()->WorldToScreenPoint(world);
      return Engine::Vector2(p.x, p.y);
    };
    Engine::Input::TouchDown(0, screenOf(rusk->position()));
    Engine::Runtime::Step(BenchFrame::kStep);
    int shownBefore = window ? window->presentedFrames() : 0;
    double ns = 0;
    int64_t frames = 0;
    for (auto _ : state) {
      float phase = static_cast<float>(frames % 240) / 240;
      Engine::Vector3 at = rusk->position();
      at.x += std::clamp(-6.5f + 13.0f * (phase < 0.5f ? 2 * phase : 2 - 2 * phase) - at.x, -0.3f, 0.3f);
      Engine::Input::TouchMove(0, screenOf(at));
      double start = BenchFrame::CpuNs();
      Engine::Runtime::Step(BenchFrame::kStep);
      ns += BenchFrame::CpuNs() - start;
      ++frames;
    }
    Engine::Input::TouchUp(0);
    Report(state, ns / static_cast<double>(frames), practical);
    if (window)
      state.counters["shown_per_frame"] =
          static_cast<double>(window->presentedFrames() - shownBefore) / static_cast<double>(frames);
  }
  Engine::Runtime::Reset();
}
BENCHMARK(BM_LetterCatchPage)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("window")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

// ---- In real time ----

// The frame loop in real time for `seconds` in a window (as the app opens it, or at the screen's
// size), after a few frames that show it: the whole process's CPU, the app's thread's and the X
// server's, and the frames stepped and shown.
void RunInTheWindow(benchmark::State& state, double seconds = 5) {
  bool forceGl = state.range(0) != 0, scaled = state.range(1) != 0;
  Engine::WindowOptions options{"bench", scaled ? 0 : kW, scaled ? 0 : kH, forceGl ? "opengl" : ""};
  std::unique_ptr<Engine::Window> window;
  try {
    window = std::make_unique<Engine::Window>(options);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  for (int i = 0; i < 10; ++i) Engine::Runtime::Step(BenchFrame::kStep);
  auto processSeconds = [] {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
  };
  double process = 0, thread = 0, server = 0, wall = 0;
  int64_t frames = 0;
  int shown = 0;
  for (auto _ : state) {
    double process0 = processSeconds(), thread0 = BenchFrame::CpuNs(),
           server0 = XDisplay::Get().ServerCpuSeconds();
    int shown0 = window->presentedFrames();
    auto start = std::chrono::steady_clock::now();
    Engine::RunOptions run;
    run.realtime = true;
    run.stopWhen = [&] {
      ++frames;
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds;
    };
    Engine::Runtime::Run(run);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    process += processSeconds() - process0;
    thread += (BenchFrame::CpuNs() - thread0) / 1e9;
    server += XDisplay::Get().ServerCpuSeconds() - server0;
    shown += window->presentedFrames() - shown0;
  }
  Engine::Vector2Int size = window->size();
  state.SetLabel(window->renderer() + ", " + std::to_string(size.x) + "x" + std::to_string(size.y));
  state.counters["fps"] = static_cast<double>(frames) / wall;
  state.counters["shown_fps"] = shown / wall;
  state.counters["process_core"] = process / wall;
  state.counters["thread_core"] = thread / wall;
  state.counters["xserver_core"] = server / wall;
  state.counters["process_ms_per_shown"] = shown > 0 ? process * 1e3 / shown : 0;
  window.reset();
  Engine::Runtime::Reset();
}

void RealTimeArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"renderer", "scaled"})
      ->Args({0, 1})
      ->Args({0, 0})
      ->Args({1, 1})
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
}

// A page opened by `open` (false: it never showed, `missing` says what), then run in the window.
void RunPageInTheWindow(benchmark::State& state, const std::function<bool()>& open, const char* missing) {
  if (!UseTheDisplay()) {
    state.SkipWithError("no X display (DISPLAY, or Xvfb to start)");
    return;
  }
  Peers::TestInstall install;
  if (!open()) {
    state.SkipWithError(missing);
    return;
  }
  RunInTheWindow(state);
}

void BM_RealTimeModeChoice(benchmark::State& state) {
  RunPageInTheWindow(state, OpenModeChoice, "the mode choice never showed");
}
BENCHMARK(BM_RealTimeModeChoice)->Apply(RealTimeArgs);

void BM_RealTimeBalloonPage(benchmark::State& state) {
  Peers::TempFolder folder;
  RunPageInTheWindow(
      state, [&] { return BalloonPopGame::OpenGame(folder / "master.db", kW, kH) != nullptr; },
      "the balloon game never began its play");
}
BENCHMARK(BM_RealTimeBalloonPage)->Apply(RealTimeArgs);

// The count syllables page on the sample master data's row, settled on its first question.
bool OpenCountSyllables() {
  using CountThreeSyllables::CountThreeSyllablesManager;
  Engine::Runtime::Reset();
  ActivityTest::PrepareScenes(CountThreeSyllables::RegisterScene);
  Engine::Screen::SetResolution(kW, kH);
  constexpr int kKey = 10001;
  if (!ActivityTest::LoadSampleMasterData()) return false;
  Engine::Random::InitState(11);
  ActivityTest::OpenScene(CountThreeSyllables::kSceneName, 114, kKey);
  auto* m = CountThreeSyllablesManager::Instance();
  if (!m || m->refused()) return false;
  if (!ActivityTest::StepUntil([] {
        auto* g = CountThreeSyllablesManager::Instance();
        return g && g->bottomPanel && g->bottomPanel->buttonsEnabled();
      }))
    return false;
  // Its question's entrance played out.
  Engine::Runtime::StepFrames(120, BenchFrame::kStep);
  return true;
}

// A 720p clip (H.264 and AAC, 30 frames a second, made here) playing over the whole window
// through a picture of its 1280 x 720 texture, looping (goal: the process at most half a core).
bool OpenVideo720p() {
  static const std::vector<uint8_t> bytes = [] {
    Engine::TestClips::ClipPlan plan;
    plan.width = 1280;
    plan.height = 720;
    plan.fps = 30;
    plan.preset = "veryfast";
    plan.noisyTop = true;
    return Engine::TestClips::Make(plan);
  }();
  Engine::Runtime::Reset();
  Engine::Screen::SetResolution(kW, kH);
  auto* root = Engine::GameObject::Create("VideoPage");
  root->AddComponent<Engine::RectTransform>();
  root->AddComponent<Engine::Canvas>();
  auto* picture = Engine::GameObject::Create("Picture", root->transform());
  auto* rect = picture->AddComponent<Engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  auto* image = picture->AddComponent<Engine::RawImage>();
  auto* player = picture->AddComponent<Engine::VideoPlayer>();
  player->playOnAwake = false;
  player->targetTexture = std::make_shared<Engine::RenderTexture>(1280, 720);
  image->SetTexture(player->targetTexture);
  player->clip = Engine::VideoClip::FromFile(bytes, "bench720");
  player->isLooping = true;
  player->Play();
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!player->isPlaying()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    Engine::Runtime::Step(BenchFrame::kStep);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void BM_RealTimeVideo720p(benchmark::State& state) {
  RunPageInTheWindow(state, OpenVideo720p, "the video never played");
}
BENCHMARK(BM_RealTimeVideo720p)->Apply(RealTimeArgs);

void BM_RealTimeCountSyllablesSettled(benchmark::State& state) {
  RunPageInTheWindow(state, OpenCountSyllables, "the count syllables page never asked its question");
}
BENCHMARK(BM_RealTimeCountSyllablesSettled)->Apply(RealTimeArgs);

// solid:1 fills the screen with a translucent colour through the compositor; solid:0 is the SSE2
// loop blending the same colour over the same pixels.
void BM_SolidFillAgainstSse2Loop(benchmark::State& state) {
  bool compositor = state.range(0) != 0;
  Engine::Compositor out(kW, kH);
  out.Clear(Engine::Color(0.25f, 0.5f, 0.75f, 1));
  const Engine::Color dim(0, 0, 0, 0.5f);
  Engine::Color32 c(dim);
  uint32_t packed = c.r | (uint32_t(c.g) << 8) | (uint32_t(c.b) << 16) | (uint32_t(c.a) << 24);
  for (auto _ : state) {
    if (compositor) {
      out.FillRect(Engine::Rect(0, 0, kW, kH), dim);
    } else {
#if defined(__SSE2__)
      BlendColour(out.pixels().data(), packed, kPixels);
#endif
    }
    benchmark::DoNotOptimize(out.pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kPixels));
}
BENCHMARK(BM_SolidFillAgainstSse2Loop)->Arg(0)->Arg(1)->ArgName("solid")->Unit(benchmark::kMillisecond);

}  // namespace
