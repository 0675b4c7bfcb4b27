#pragma once
// What the two coding games share: the content row and its checks, every round's map file read
// and checked before play (a broken one refuses the run: no intro, only the back button), the
// background music, the emptying of the map, model and renderer areas, and delayed actions.
// `T` is the game's manager (its single instance); `Map` the map layout its files hold, read by
// `ReadMap`.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/stem/coding_map/CodingMap.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "lessons/widgets/ExerciseTimer.h"
#include "masterdata/zentri/stem/StemTables.h"
#include "platform/assets/TextAsset.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"

namespace Coding {

// The children of `area` destroyed, last first; `keep` stays.
void ClearChildren(Engine::Transform* area, Engine::Transform* keep = nullptr);
// The map, model and renderer areas emptied but for `keep`; the models' cameras stop drawing into
// their textures before the models go.
void ClearCodingAreas(Engine::Transform* mapArea, Engine::Transform* modelArea,
                      Engine::Transform* rendererArea, Engine::Transform* keep = nullptr);
// `action` after `seconds`.
Engine::Routine AfterSeconds(float seconds, std::function<void()> action);

template <class T, class Map, MapRead<Map> (*ReadMap)(std::string_view)>
class CodingGame : public Activities::ActivityManager<T> {
  using Base = Activities::ActivityManager<T>;

 public:
  static constexpr const char* kSoundFolder = "Sounds_zentri2_stem_coding";

  // Set in the scene.
  Engine::Ref<Engine::Transform> mapArea;
  // Far outside the view: the character models, which film themselves into their render textures.
  Engine::Ref<Engine::Transform> modelArea;
  Engine::Ref<Engine::Transform> rendererArea;
  Engine::Ref<Lessons::ExerciseTimer> timer;

  std::shared_ptr<const Orvane::MasterInfoZentri2StemCoding> masterDataInfo;
  bool isTutorial = false;
  int gameMaxPlayCount = 2;
  int gamePlayCount = 0;

  // The map file of round `round` of this exercise.
  std::string MapPath(int round) const {
    return Engine::Format("StemCoding_{0}/MapData/map{1}", Base::exerciseID, round);
  }
  bool finished() const { return finished_; }

 protected:
  explicit CodingGame(std::string activityName) : Base(kSoundFolder, std::move(activityName)) {}

  // The scene's own parts are all set.
  virtual bool HasSceneAreas() const = 0;
  // The checks of one read map beyond its layout (`path` names it in the failures); true when all held.
  virtual bool CheckMap(const Map& map, const std::string& path) = 0;
  // What stays in the areas when they are emptied.
  virtual Engine::Transform* KeptInAreas() const { return nullptr; }

  void Awake() override {
    Base::RegisterInstance();
    Base::TakeExercise();
    typename Base::BackRule back;
    back.needsRoot = true;
    Base::BindBack(back);
    masterDataInfo = Orvane::MasterTableZentri2StemCoding::GetInfo(Base::exerciseID);
    if (!masterDataInfo) {
      Debug::LogError(Engine::Format("not found MasterInfoZentriCounting id : {0}", Base::exerciseID));
      Base::Require(false, "row exists");
      return;
    }
    const auto& r = *masterDataInfo;
    gameMaxPlayCount = r.RepeatTime;
    sounds_ = r.SoundResource;
    Activities::RowChecks need;
    need(r.RepeatTime >= 1, "one round or more");
    need(r.SoundResource.size() >= 16, "sixteen sound resources");
    need.FrameColumns(r.IntroSentence.value_or(""), r.IntroSentenceAudio.value_or(""), r.CloseSentence,
                      r.CloseSentenceAudio);
    need(HasSceneAreas(), "the scene's areas");
    if (!Base::Accept(need) || !ReadMaps()) return;
    if (r.SoundBg.value_or("").empty())
      Debug::LogError("###### dataInfo.SoundBG is null #####");
    else
      EngineExtension::PlaySound(*r.SoundBg, kSoundFolder, true, 1);
  }

  void OnLeaving() override { ClearAreas(); }

  void ClearChildren(Engine::Transform* area) { Coding::ClearChildren(area, KeptInAreas()); }
  void ClearAreas() { ClearCodingAreas(mapArea.Get(), modelArea.Get(), rendererArea.Get(), KeptInAreas()); }

  std::vector<Map> maps_;
  std::vector<std::string> sounds_;
  bool finished_ = false;

 private:
  bool ReadMaps() {
    bool ok = true;
    for (int round = 0; round < gameMaxPlayCount; ++round) {
      std::string path = MapPath(round);
      auto asset = ::Resources::Load<Engine::TextAsset>(path);
      if (!asset) {
        ok = Base::Require(false, "map " + path + ": missing") && ok;
        continue;
      }
      auto read = ReadMap(asset->text());
      if (!read.map) {
        ok = Base::Require(false, "map " + path + ": " + read.error) && ok;
        continue;
      }
      ok = CheckMap(*read.map, path) && ok;
      maps_.push_back(std::move(*read.map));
    }
    return ok;
  }
};

}  // namespace Coding
