/*
 * Lists activities in columns and launches the one that is tapped. The screen's Awake publishes
 * itself in a state kept per world and numbers its columns; a column's Start then turns its groups
 * into entries, leaving out ids without an open lesson page, and moves to its stored height. A tap
 * records that height and hands the lesson page to a launcher held in the same state. As the state
 * outlives the screen, a later visit opens on the same column and place.
 */
#include "lessons/qa/ExerciseQA.h"

#include <cstring>
#include <memory>

#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/launch/GoToExercise.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/Exercises.h"
#include "lessons/state/LearningEvents.h"
#include "lessons/state/LessonRoot.h"
#include "masterdata/tables/CurriculumTables.h"
#include "masterdata/tables/VazTables.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

namespace Lessons {

namespace {
// Lives outside the screen object, so destroying the screen loses neither the selected column nor
// the positions. posYs is indexed by column.
struct QAState {
  Engine::Ref<ExerciseQA> instance;
  int currentIndex = 0;
  bool isFirstLoad = false;
  std::vector<float> posYs;
  // The launcher of the last launch; it lives until the next one, as its answers may come later.
  std::unique_ptr<GoToExercise> launcher;
};
Engine::PerWorld<QAState> state;

// The first open lesson page of a type and content index.
std::string PageOf(const std::string& typeName, int contentIndex) {
  if (auto dic = Orvane::MasterTableVazLessonPage::GetDic())
    for (const auto& [id, page] : *dic)
      if (page.ContentOpen == 1 && page.ContentIndex == contentIndex &&
          page.ActivityIdentifier.value_or("") == typeName)
        return id;
  return {};
}
}  // namespace

ExerciseQA* ExerciseQA::Instance() { return state->instance.Get(); }
int ExerciseQA::CurrentIndex() { return state->currentIndex; }
float ExerciseQA::PosY(int column) {
  return column >= 0 && column < static_cast<int>(state->posYs.size())
             ? state->posYs[static_cast<std::size_t>(column)]
             : 0;
}

// ---- entry -----------------------------------------------------------------------------------

std::string ExerciseQAScrollItem::ModifyText(const std::string& typeName) {
  std::string text = typeName;
  // A prefix is removed wherever it stands, and the list is worked through in order:
  // zentri2_nature_scene loses zentri2_, then nature_, and becomes scene. The underscores must
  // still be there at this point, as the prefixes contain them.
  for (const char* prefix : {"zentri_", "zentri2_", "rhyme_", "common_", "nature_", "stem_"})
    for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix))
      text.erase(at, std::strlen(prefix));
  for (auto& c : text)
    if (c == '_') c = '\n';
  return text;
}

void ExerciseQAScrollItem::ApplyData(ExerciseType typeValue, SceneLevel scene, int contentId,
                                     Engine::Color colour) {
  exerciseType = typeValue;
  sceneLevel = scene;
  exerciseID = contentId;
  std::string name(Engine::EnumName(typeValue));
  vazLessonPageMid.clear();
  // This type finds its page through the episode column, which holds the id as text; the first
  // match ends the search. Without a match the page id stays empty.
  if (typeValue == ExerciseType::ombrans) {
    if (auto dic = Orvane::MasterTableVazOmbrans::GetDic())
      for (const auto& [id, row] : *dic)
        if (row.OmbransEpisodeMid.value_or("") == std::to_string(contentId)) {
          vazLessonPageMid = id;
          break;
        }
  } else {
    vazLessonPageMid = PageOf(name, contentId);
  }
  if (type) type->SetText(ModifyText(name));
  if (id) id->SetText(std::to_string(contentId));
  if (bg) bg->SetColor(colour);
  if (auto* button = GetComponent<Engine::Button>()) {
    Engine::Ref<ExerciseQAScrollItem> self = this;
    // Applying data again must not leave an older listener behind, or one tap would launch twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
      if (self) self->Launch();
    });
  }
}

void ExerciseQAScrollItem::Launch() {
  if (!LessonRoot::Present()) return;
  SoundManager::AllStop();
  SequenceManager::SetShowStart(true);
  LearningEvents::SetLogEnabled(false);
  ExerciseLaunch::Open(ExerciseOfPage(vazLessonPageMid, exerciseType, exerciseID, 1));
  LearningEvents::InitSongPlayRecord(exerciseID);
  // The position is read from the live column, so it is taken before the launcher is started.
  if (auto* qa = ExerciseQA::Instance()) qa->RecordScrollPos();
  state->launcher = std::make_unique<GoToExercise>();
  state->launcher->GoExercise(vazLessonPageMid);
}

// ---- column ----------------------------------------------------------------------------------

Engine::Transform* ExerciseQAScroll::Root() const {
  return transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
}

void ExerciseQAScroll::Start() {
  auto* qa = ExerciseQA::Instance();
  if (!qa) return;
  std::size_t k = 0;
  for (const auto& group : items) {
    Engine::Color colour = qa->colors.empty() ? Engine::Color::white() : qa->colors[k];
    std::vector<int> ids;
    // Zeros in the explicit list are dropped. The range includes both ends, so 3 to 7 tries five
    // ids, and an end below the start gives none.
    if (EnableEachIDs(group)) {
      for (int each : group.eachIDs)
        if (each != 0) ids.push_back(each);
    } else {
      for (int i = group.startID; i <= group.endID; ++i) ids.push_back(i);
    }
    auto type = Engine::EnumParse<ExerciseType>(Engine::Strings::Trim(group.exerciseType));
    auto scene = Engine::EnumParse<SceneLevel>(Engine::Strings::Trim(group.sceneLevel));
    bool usable = type && scene && *type != ExerciseType::none && *scene != SceneLevel::AppManagerScene;
    for (int contentId : ids) {
      // usable is tested first because type holds no value when its name did not parse.
      if (!usable || PageOf(std::string(Engine::EnumName(*type)), contentId).empty()) continue;
      if (!qa->itemPrefab) continue;
      auto* entry = qa->itemPrefab->Instantiate(Root());
      entry->transform()->SetLocalScale({1, 1, 1});
      if (auto* item = entry->GetComponent<ExerciseQAScrollItem>())
        item->ApplyData(*type, *scene, contentId, colour);
    }
    // The colour also advances after a group that made no entries, so it depends on the group's
    // place in the list alone.
    if (!qa->colors.empty()) k = (k + 1) % qa->colors.size();
  }
  auto p = Root()->localPosition();
  Root()->SetLocalPosition({p.x, ExerciseQA::PosY(index), p.z});
}

// ---- screen ----------------------------------------------------------------------------------

void ExerciseQA::Awake() {
  state->instance = this;
  int columns = root ? root->childCount() : 0;
  // Runs on the first visit alone; assigning again later would throw away the stored positions.
  if (!state->isFirstLoad) {
    state->isFirstLoad = true;
    state->posYs.assign(static_cast<std::size_t>(columns), resetPosY);
  }
  exerciseQAScrolls.clear();
  for (int i = 0; i < columns; ++i)
    if (auto* column = root->GetChild(i)->GetComponent<ExerciseQAScroll>()) {
      column->index = i;
      exerciseQAScrolls.push_back(column);
    }
  selectBGs.clear();
  if (selectRoot && selectRoot->childCount() > 0)
    for (auto* child : selectRoot->GetChild(0)->children())
      if (auto* image = child->GetComponent<Engine::Image>()) selectBGs.push_back(image);
}

void ExerciseQA::Start() { StartRoutine(SelectAtEndOfFrame()); }

// Selecting a column records its position. Done before the column's Start has restored it, this
// would overwrite the stored value with the unscrolled one.
Engine::Routine ExerciseQA::SelectAtEndOfFrame() {
  co_await Engine::EndOfFrame();
  OnClickButton(state->currentIndex);
}

void ExerciseQA::OnDestroy() {
  // A newer screen may have registered itself already; its entry must stay.
  if (state->instance.Get() == this) state->instance = nullptr;
}

void ExerciseQA::OnClickButton(int column) {
  state->currentIndex = column;
  for (std::size_t i = 0; i < selectBGs.size(); ++i)
    if (selectBGs[i]) selectBGs[i]->SetColor(static_cast<int>(i) == column ? selectColor : unselectColor);
  for (std::size_t i = 0; i < exerciseQAScrolls.size(); ++i)
    if (exerciseQAScrolls[i]) exerciseQAScrolls[i]->gameObject()->SetActive(static_cast<int>(i) == column);
  // currentIndex is already the new column here, so the position recorded belongs to the column
  // just shown, not to the one left.
  RecordScrollPos();
}

void ExerciseQA::RecordScrollPos() {
  int column = state->currentIndex;
  if (column < 0 || column >= static_cast<int>(exerciseQAScrolls.size()) ||
      !exerciseQAScrolls[static_cast<std::size_t>(column)])
    return;
  // Needed when a later screen has more columns than the first, whose count sized the list.
  if (static_cast<int>(state->posYs.size()) <= column)
    state->posYs.resize(static_cast<std::size_t>(column) + 1, resetPosY);
  state->posYs[static_cast<std::size_t>(column)] =
      exerciseQAScrolls[static_cast<std::size_t>(column)]->Root()->localPosition().y;
}

void ExerciseQA::OnClickButtonEtc() { Engine::SceneManager::LoadScene("Exercise_QA_Etc"); }

void ExerciseQA::OnClickBack() {
  // A second tap must not ask for another scene change; the flag is not reset, so a screen goes
  // back once.
  if (isBack_) return;
  isBack_ = true;
  LessonRoot::BeforeSceneChange();
}

}  // namespace Lessons
