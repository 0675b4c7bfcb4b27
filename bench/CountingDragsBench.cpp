// The frame cost of two counting games' drags: the ten friends game with the friend dragged to and
// fro, and the nine stars game with a star dragged to and fro over the sky, beside a bare frame step
// of as many objects, each with an updating component. CPU time per frame. (The balloon-pop frame
// is measured by BalloonPopBench.cpp.)
#include <SQLiteCpp/Database.h>
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

#include "activities/counting/nine_stars/NineStarsScene.h"
#include "activities/counting/nine_stars/NumbersStarGameManager.h"
#include "activities/counting/ten_friends/NumbersFriendCharacterController.h"
#include "activities/counting/ten_friends/NumbersFriendGameManager.h"
#include "activities/counting/ten_friends/TenFriendsScene.h"
#include "appbase/state/GlobalStateData.h"
#include "bench/BareFrame.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/ScreenPoint.h"
#include "tests/peers/TempFolder.h"

using Lessons::ExerciseLaunch;
using Lessons::SequenceManager;

namespace {

// Registers a made clip under the path the game asks for, so the benchmarks need no sound files.
void Voice(const std::string& path) {
  Engine::Resources::Register(path, Engine::AudioClip::Create(path, 500, 1, 1000));
}

// Counts transforms because every object has one, whatever other components it carries.
int ObjectCount() { return static_cast<int>(Engine::FindObjectsOfType<Engine::Transform>(true).size()); }

// A fresh world with the lesson frame, the scenes and the sound service, and silent clips.
void PrepareWorld(void (*registerScenes)(), const std::string& soundFolder,
                  std::initializer_list<const char*> sounds) {
  // The reset comes first, so that the screen size, scenes, service and clips set up below belong
  // to the new world. This is why the scene registration is passed in as a function and not called
  // beforehand.
  Engine::Runtime::Reset();
  Engine::Screen::SetResolution(1000, 500);
  SequenceManager::RegisterTemplate();
  registerScenes();
  auto* service = Engine::GameObject::Create("SoundManager");
  service->AddComponent<Engine::AudioSource>();
  service->AddComponent<SoundManager>();
  // The benchmarks load their scene after this, and a scene load destroys ordinary objects; the
  // mark lets the sound service live through it.
  Engine::DontDestroyOnLoad(service);
  for (const char* name : sounds) Voice(soundFolder + "/" + name);
  for (const char* name : {"outro", "common_learn_end_fanfare"}) Voice(std::string("Sounds_common/") + name);
}

// Steps until `ready` holds; false after a long while.
template <class Ready>
bool StepUntil(Ready ready) {
  // The limit is counted in frames, not real time: 100,000 steps of 1/60 s are about 1,667 seconds
  // of game time. The condition is tested before each step, so one that already holds costs no
  // frame.
  for (int frame = 0; frame < 100000; ++frame) {
    if (ready()) return true;
    Engine::Runtime::Step(1.0f / 60);
  }
  return false;
}

void LoadFriendsRow(const std::string& file) {
  // The file lies in the benchmark's own temporary folder, so it is new and the plain CREATE TABLE
  // meets no earlier table.
  SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec(
      "CREATE TABLE zentri_counting (zentri_counting_mid INTEGER, version INTEGER, count_scene TEXT, bgm "
      "TEXT,"
      " object_image TEXT, object_audio TEXT, startsound_audio TEXT, effects_audio TEXT,"
      " correct_answer_audio TEXT, wrong_answer_audio TEXT, complete_audio TEXT, complete_audio_narration "
      "TEXT,"
      " guidance_sentence TEXT, guidance_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT,"
      " close_sentence TEXT, close_sentence_audio TEXT)");
  // Fields with several values are split by semicolons: the effects, the complete sounds and their
  // narrations each list ten, one for each friend.
  db.exec(
      "INSERT INTO zentri_counting VALUES (1, 1, 'Zentri_Exercise_Numbers_TenFriends', 'bgm', 'friend', 'o',"
      " 's', 'e;e;e;e;e;e;e;e;e;e', 'c', 'w', 'n;n;n;n;n;n;n;n;n;n', '1;2;3;4;5;6;7;8;9;10', 'Drag!', 'g',"
      " 'Hi!', 'intro', 'Bye!', 'outro')");
  Orvane::MasterTableZentriCounting::Load(db);
}

// Handed to PrepareWorld, which calls it after its reset.
void RegisterFriendScenes() {
  TenFriendsCounting::RegisterScene();
  Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
}

void BM_TenFriendsDragFrame(benchmark::State& state) {
  using ZentriExerciseNumbersFriend::NumbersFriendGameManager;
  Peers::TempFolder folder;
  PrepareWorld(&RegisterFriendScenes, "Sounds_zentri_counting",
               {"bgm", "o", "s", "e", "c", "w", "n", "g", "intro"});
  LoadFriendsRow(folder / "master.db");
  ExerciseLaunch::Open(ExerciseInfo(0, 33, 1, 1));
  Engine::SceneManager::LoadScene(TenFriendsCounting::kSceneName);
  Engine::Runtime::Step(1.0f / 60);
  // The manager and its character may not exist in the first frames, so each pointer is tested
  // before use, and the manager is looked up anew at every call. The friend counts as waiting only
  // when it stands still and the game takes touches.
  auto waiting = [] {
    auto* m = NumbersFriendGameManager::Instance();
    auto* c = m ? m->Character() : nullptr;
    return c && c->currentCharacter && !c->walking() && m->CanTouch();
  };
  // A first play: a tap shows the drag, after which the friend can be dragged.
  bool ready = StepUntil(waiting);
  if (ready && NumbersFriendGameManager::Instance()->UseTuto()) {
    // Press and release each get a frame of their own, so the game sees the finger down in one
    // frame and lifted in the next.
    Engine::Input::TouchDown(
        0, *Engine::ScreenPointOf(NumbersFriendGameManager::Instance()->Character()->currentCharacter.Get()));
    Engine::Runtime::Step(1.0f / 60);
    Engine::Input::TouchUp(0);
    Engine::Runtime::Step(1.0f / 60);
    // Waiting for the friend alone isn't enough, as the tutorial may still be on; both conditions
    // must hold in the same frame.
    ready = StepUntil([&] { return waiting() && !NumbersFriendGameManager::Instance()->UseTuto(); });
  }
  if (!ready) {
    state.SkipWithError("the friend never waited to be dragged");
    return;
  }
  auto* c = NumbersFriendGameManager::Instance()->Character();
  state.counters["objects"] = ObjectCount();
  Engine::Vector2 from = *Engine::ScreenPointOf(c->currentCharacter.Get());
  // The press is stepped before the loop, so the timed frames contain only the drag and not the
  // pick-up.
  Engine::Input::TouchDown(0, from);
  Engine::Runtime::Step(1.0f / 60);
  int frame = 0;
  for (auto _ : state) {
    // The finger alternates between 20 and 40 units left of the press point, always 10 above it in
    // y: frame 1 is at (-20, 10), frame 2 at (-40, 10), frame 3 at (-20, 10) again. Each timed
    // frame thus has a real movement to handle.
    Engine::Input::TouchMove(0, from + Engine::Vector2{(++frame % 2 == 0 ? -40.0f : -20.0f), 10});
    Engine::Runtime::Step(1.0f / 60);
  }
  // Read before the release, which would end the drag. A 0 in the report means the friend wasn't
  // held at the end, so the time isn't that of a drag.
  state.counters["held"] = c->isClicked ? 1 : 0;
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(1.0f / 60);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_TenFriendsDragFrame);

void LoadStarsRow(const std::string& file) {
  SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec("DROP TABLE IF EXISTS zentri_counting");
  db.exec(
      "CREATE TABLE zentri_counting (zentri_counting_mid INTEGER, version INTEGER, count_scene TEXT, bgm "
      "TEXT,"
      " object_image TEXT, object_audio TEXT, startsound_audio TEXT, effects_audio TEXT,"
      " correct_answer_audio TEXT, wrong_answer_audio TEXT, complete_audio TEXT, complete_audio_narration "
      "TEXT,"
      " guidance_sentence TEXT, guidance_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT,"
      " close_sentence TEXT, close_sentence_audio TEXT)");
  // The same columns as for the ten friends, but with eight complete sounds and eight narrations.
  db.exec(
      "INSERT INTO zentri_counting VALUES (1, 1, 'Zentri_Exercise_Numbers_NineStars', 'bgm', 'star', 'o', "
      "'s', '',"
      " 'c;c;c', 'w', 'n;n;n;n;n;n;n;n', '1;2;3;4;5;6;7;8', 'Tap the star.', 'g;g', 'Hi!', 'intro', 'Bye!',"
      " 'outro')");
  Orvane::MasterTableZentriCounting::Load(db);
}

// Like the friends' registration, this runs inside PrepareWorld, after the reset.
void RegisterStarScenes() {
  ZentriExerciseNumbersStar::RegisterScene();
  Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
}

// A replay: the keyword star tapped, then the last star of the bar taken and held over the sky,
// the finger moving to and fro. Its bare frame is stepped here too (the "ratio" counter).
void BM_NineStarsDragFrame(benchmark::State& state) {
  using ZentriExerciseNumbersStar::NumbersStarGameManager;
  Peers::TempFolder folder;
  PrepareWorld(&RegisterStarScenes, "Sounds_zentri_counting", {"bgm", "o", "s", "c", "w", "n", "g", "intro"});
  LoadStarsRow(folder / "master.db");
  // Set before the launch and the scene load, so the scene starts with the tutorial already off.
  Lessons::LessonSession::SetTutorial(false);
  ExerciseLaunch::Open(ExerciseInfo(0, 33, 1, 1));
  Engine::SceneManager::LoadScene(ZentriExerciseNumbersStar::kSceneName);
  Engine::Runtime::Step(1.0f / 60);
  // Taken after the first step, once the loaded scene has had a frame. A null manager makes ready
  // false through the && below, and the benchmark is skipped.
  auto* m = NumbersStarGameManager::Instance();
  Engine::GameObject* keyword = nullptr;
  bool ready = m && StepUntil([&] {
                 // Looked up again in each frame until found; the pointer kept from the last test
                 // is the one tapped below.
                 keyword = Engine::GameObject::Find("Star");
                 return m->introEnded() && keyword && m->tuto->canClick;
               });
  if (ready) {
    Engine::Input::TouchDown(0, *Engine::ScreenPointOf(keyword));
    Engine::Runtime::Step(1.0f / 60);
    Engine::Input::TouchUp(0);
    Engine::Runtime::Step(1.0f / 60);
    // The tap must be worked through before a star can be dragged, so this waits until the manager
    // takes touches.
    ready = StepUntil([&] { return m->CanTouch(); });
  }
  if (!ready) {
    state.SkipWithError("the stars never took a drag");
    return;
  }
  auto* star = m->examples.back().Get();
  Engine::Vector2 from = *Engine::ScreenPointOf(star->gameObject());
  Engine::Vector2 sky = *Engine::ScreenPointOf(Engine::GameObject::Find("TouchPlace"));
  Engine::Input::TouchDown(0, from);
  Engine::Runtime::Step(1.0f / 60);
  // The star is carried to the sky in two stretches, first to the midpoint: from (100, 50) to a
  // sky point at (500, 250), the finger stops at (300, 150). The loop's first move covers the
  // rest.
  Engine::Input::TouchMove(0, (from + sky) * 0.5f);
  Engine::Runtime::Step(1.0f / 60);
  // Counted while the scene stands, because the bare frame must later be built with the same
  // number of objects.
  int objects = ObjectCount();
  long frames = 0;
  // The loop is also timed by hand, since the ratio needs the CPU time per frame as a plain number
  // inside this function.
  double start = BenchFrame::CpuNs();
  for (auto _ : state) {
    // The same to and fro as in the friends' drag, but around the sky point, so the star stays in
    // hand over the sky.
    Engine::Input::TouchMove(0, sky + Engine::Vector2{(++frames % 2 == 0 ? -40.0f : -20.0f), 10});
    Engine::Runtime::Step(1.0f / 60);
  }
  // Read straight after the loop, so the counters, the release and the reset don't add to the
  // drag's time.
  double timed = BenchFrame::CpuNs() - start;
  state.counters["objects"] = objects;
  state.counters["held"] = star->dragged() ? 1 : 0;
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(1.0f / 60);
  Engine::Runtime::Reset();
  // The reset above comes first, so the game's objects are gone before the bare frame is measured.
  // With no frames counted, the time is given as 0 instead of dividing by zero.
  BenchFrame::ReportRatio(state, frames ? timed / frames : 0, BenchFrame::BareFrameNs(objects));
}
BENCHMARK(BM_NineStarsDragFrame);

// The least an updating component can do: one overridden call and one addition per frame, 1.5 at a
// step of 1/60 s. The angle stays in the field and doesn't turn the object.
class Spinner : public Engine::MonoBehaviour {
 public:
  float angle = 0;

 protected:
  void Update() override { angle += 90.0f * Engine::Time::deltaTime(); }
};

// As many objects as the scenes hold, each with an updating component.
void BM_BareFrameOfAsManyObjects(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  Engine::Runtime::Reset();
  auto* root = Engine::GameObject::Create("Root");
  // Starts at 1 because the root is itself one of the objects: an argument of 69 gives the root
  // and 68 children with spinners.
  for (int i = 1; i < objects; ++i)
    Engine::GameObject::Create("Object", root->transform())->AddComponent<Spinner>();
  // One untimed step takes the first-frame work of the new components out of the measurement.
  Engine::Runtime::Step(1.0f / 60);
  for (auto _ : state) Engine::Runtime::Step(1.0f / 60);
  Engine::Runtime::Reset();
}
// As many objects as the nine stars and the ten friends scenes hold.
BENCHMARK(BM_BareFrameOfAsManyObjects)->Arg(69)->Arg(86);

}  // namespace
