#pragma once
// Test helpers of the activity scenes: the sound service and clips by resource path, the sample
// master data as the app ships it (and edited copies of it), a launcher that loads the scene it
// picks, a root-object stand-in with a progress store, stepping until a state holds, and touches
// at screen points.
#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/state/GlobalStateData.h"
#include "engine/sound/SoundManager.h"
#include "lessons/launch/GoToExercise.h"
#include "lessons/launch/LaunchHooks.h"
#include "lessons/progress/StorageDataController.h"
#include "lessons/state/LessonRoot.h"
#include "masterdata/loader/MasterData.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/ScreenPoint.h"

namespace ActivityTest {

constexpr float kFrame = 0.1f;

// The sound service, kept across scene loads.
inline void AddSoundManager() {
  auto* sounds = Engine::GameObject::Create("SoundManager");
  sounds->AddComponent<Engine::AudioSource>();
  sounds->AddComponent<SoundManager>();
  Engine::DontDestroyOnLoad(sounds);
}

// A silent clip of `seconds` at a resource path ("<folder>/<name>").
inline void Voice(const std::string& path, float seconds) {
  Engine::Resources::Register(path,
                              Engine::AudioClip::Create(path, static_cast<int>(seconds * 1000), 1, 1000));
}

// The launcher's scene is loaded at once (no loading scene).
inline void LoadLaunchedScenes() {
  LaunchHooks::Current().startLoading = [](SceneLevel scene, std::vector<std::string>) {
    Engine::SceneManager::LoadScene(Engine::EnumName(scene));
  };
}

// The lesson page opened by the offline launcher, one frame on.
inline void OpenPage(const std::string& page) {
  OfflineGoToExercise launcher;
  launcher.GoExercise(page);
  Engine::Runtime::Step(kFrame);
}

// The packaged sample master data, copied and loaded as the app does at start-up.
inline bool LoadSampleMasterData() { return Orvane::MasterData().LoadAssetbundle("online"); }

// A copy of the loaded sample database in `folder` with `sql` applied, for a table to load from.
inline std::unique_ptr<SQLite::Database> EditedSample(const std::string& folder, const std::string& sql) {
  auto path = folder + "/edited.db";
  std::filesystem::copy_file(Orvane::MasterData::FilePath("online"), path,
                             std::filesystem::copy_options::overwrite_existing);
  auto db = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE);
  db->exec(sql);
  return db;
}

// A root object whose back navigation is counted, with a progress store of its own.
struct RootStandIn {
  std::unique_ptr<StorageDataController> store;
  int backs = 0;

  void Install() {
    auto& root = LessonRoot::Current();
    root.present = true;
    store = std::make_unique<StorageDataController>("p-1");
    store->Load({});
    root.dataController = [this] { return store.get(); };
    root.beforeSceneChange = [this](LessonRoot::Action) { ++backs; };
  }
  // Marks the lesson page cleared, so that the next play of it is a replay.
  void ClearPage(const std::string& lesson, const std::string& page) {
    *GlobalStateData::vaz_lesson_mid = lesson;
    GlobalStateData::exerciseInfo->strContentID = page;
    store->ClearContent({});
  }
};

// Steps frames until `done` holds; false after `seconds` of game time.
inline bool StepUntil(const std::function<bool()>& done, float seconds = 60) {
  for (float t = 0; t < seconds; t += kFrame) {
    if (done()) return true;
    Engine::Runtime::Step(kFrame);
  }
  return done();
}

inline Engine::Vector2 At(const Engine::GameObject* object) { return Engine::ScreenPointOf(object).value(); }

// Pressed, moved there in four frames, released.
inline void Drag(Engine::Vector2 from, Engine::Vector2 to) {
  Engine::Input::TouchDown(0, from);
  Engine::Runtime::Step(kFrame);
  for (int i = 1; i <= 4; ++i) {
    Engine::Input::TouchMove(0, from + (to - from) * (i / 4.0f));
    Engine::Runtime::Step(kFrame);
  }
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(kFrame);
}

inline void Tap(Engine::Vector2 at) {
  Engine::Input::TouchDown(0, at);
  Engine::Runtime::Step(kFrame);
  Engine::Input::TouchUp(0);
  Engine::Runtime::StepFrames(2, kFrame);
}

}  // namespace ActivityTest
