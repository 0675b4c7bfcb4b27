/*
 * Runs one maze game from the check of its data to the outro. Awake checks the rows, then Start
 * leads through Begin, where the map is built and the intro set, to GameStart, which opens play
 * once the start instruction is done. A keyword pickup goes through ShowKeywordPopup and
 * MoveToPanel to AddQuestionCount, which either sets everyone moving again or starts End. MazeInfo
 * and the chosen set in mazeInfoKeyword must both be filled before GameStart, which reads them
 * unchecked. Keyword indexes count within that set, not within the row.
 */
#include "activities/nature/mazehunter/MazeHunterGameManager.h"

#include <algorithm>
#include <utility>

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/frame/SequenceScore.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"

using Lessons::ExerciseTutorial;
using Lessons::SequenceManager;
using Lessons::SequenceScore;

namespace MazeHunter {

namespace {
// Hands back a reference, so the optional must outlive its use; the static string gives an absent
// text something lasting to refer to.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}

// Clamps to the list's end instead of failing: from 8 with count 4 on a list of ten gives two
// entries, and a start past the end gives none.
std::vector<std::string> Slice(const std::vector<std::string>& list, size_t from, size_t count) {
  if (from >= list.size()) return {};
  return {list.begin() + from, list.begin() + std::min(list.size(), from + count)};
}

// Reads the list as x, y pairs, with x below the width and y below the height. An empty list
// passes, and an odd last number is not looked at, so callers that need a certain count check it
// themselves.
bool PairsInside(const std::vector<int32_t>& coords, const MazeLayout& maze) {
  for (size_t i = 0; i + 1 < coords.size(); i += 2)
    if (coords[i] < 0 || coords[i] >= maze.width || coords[i + 1] < 0 || coords[i + 1] >= maze.height)
      return false;
  return true;
}
}  // namespace

void MazeHunterGameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack(BackRule{.leavesFirst = true});
  // A map set in the scene wins over one found on this object. It gets its link back to the
  // manager here, before Start can ask it to build.
  if (!map) map = GetComponent<MazeHunterMapCreator>();
  if (map) map->game = this;
  CheckRows();
}

// Every row of the set is checked, as any of them may be the one played.
bool MazeHunterGameManager::CheckRows() {
  auto rows = MazeHunterMapCreator::SetRows(exerciseID);
  Require(!rows.empty(), "row exists");
  if (rows.empty()) return false;
  Activities::RowChecks need;
  for (const auto& row : rows) {
    const Row& r = *row;
    auto maze = ReadMaze(Txt(r.MazeInfo));
    need(maze.has_value(), "maze of equal rows of digits");
    // An unreadable maze becomes a default layout so that the remaining checks of the row still
    // run; the cell check below tests maze first and never relies on that layout.
    MazeLayout grid = maze.value_or(MazeLayout{});
    // Two numbers per cell, so four keywords need at least eight.
    need(r.KeywordCoord.size() >= 2u * fixedKeywordCount, "four keyword cells");
    need(r.FennixCoord.size() == 2, "one character cell");
    need(maze && PairsInside(r.KeywordCoord, grid) && PairsInside(r.GrumbleCoord, grid) &&
             PairsInside(r.FennixCoord, grid),
         "cells inside the maze");
    size_t words = r.MazeKeyword.size();
    // Whole sets are played; a remainder is dropped.
    need(words >= static_cast<size_t>(fixedKeywordCount), "keywords in sets of four");
    need(r.KeywordImgGray.size() == words && r.KeywordImg.size() == words && r.KeywordImgPu.size() == words &&
             r.KeywordAudio.size() == words,
         "a picture set and sound per keyword");
    // Whole division: ten keywords make two sets, and the last two are never picked. Spare start
    // instructions do no harm, but each set needs its own.
    size_t sets = words / fixedKeywordCount;
    need(r.MazeStartInst.size() >= sets && r.MazeStartInstDc.size() >= sets, "a start instruction per set");
    // One sound for each EffectSound value, 0 to 4, as PlayEffectSound uses the value as the
    // index.
    need(r.MazeSfx.size() == 5, "five effect sounds");
    need(r.OutroScore.size() == 2, "two time limits");
    need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  }
  return Accept(need);
}

// Needs MazeInfo to be set. Keyword lists are cut by four and the instruction lists by one: set 1
// takes keywords 4 to 7 and instruction 1. All cuts start at the same place, so one index from 0
// to 3 means the same keyword in every list.
void MazeHunterGameManager::SetRandomData() {
  if (!MazeInfo) {
    Debug::LogWarning("No maze data pz check");
    return;
  }
  const Row& r = *MazeInfo;
  int sets = static_cast<int>(r.MazeKeyword.size()) / fixedKeywordCount;
  SelectedSetNumber = sets > 0 ? Engine::Random::Range(0, sets) : 0;
  size_t from = static_cast<size_t>(fixedKeywordCount * SelectedSetNumber);
  mazeInfoKeyword = {};
  mazeInfoKeyword.MazeKeyword = Slice(r.MazeKeyword, from, fixedKeywordCount);
  mazeInfoKeyword.KeywordImgGray = Slice(r.KeywordImgGray, from, fixedKeywordCount);
  mazeInfoKeyword.KeywordImg = Slice(r.KeywordImg, from, fixedKeywordCount);
  mazeInfoKeyword.KeywordImgPu = Slice(r.KeywordImgPu, from, fixedKeywordCount);
  mazeInfoKeyword.KeywordAudio = Slice(r.KeywordAudio, from, fixedKeywordCount);
  mazeInfoKeyword.MazeStartInst = Slice(r.MazeStartInst, SelectedSetNumber, 1);
  mazeInfoKeyword.MazeStartInstDc = Slice(r.MazeStartInstDc, SelectedSetNumber, 1);
}

void MazeHunterGameManager::Start() {
  if (refused() || !map) return;
  if (timer) timer->Initialize(3599);
  Begin();
}

// The map is built once the loading overlay is up; it goes when the map is done and the intro set.
void MazeHunterGameManager::Begin() {
  // The callbacks hold a Ref and test it, since they may run after this object is gone.
  Engine::Ref<MazeHunterGameManager> self = this;
  LoadingPopup::Show([self] {
    if (!self || !self->map) return;
    self->map->SetMap(self->exerciseID, [self] {
      if (!self || !self->MazeInfo) return;
      const Row& r = *self->MazeInfo;
      self->StartSequence(SequenceManager::CharacterIndex::kivo, Txt(r.IntroSentence), r.OutroSentence,
                          Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [self] {
                            if (self) self->GameStart();
                          });
      LoadingPopup::Hide();
    });
  });
}

void MazeHunterGameManager::OnLeaving() {
  // GameStart's callback and StartEnemy test this flag after their waits, so neither sets play
  // going once the child has left.
  finishExercise = true;
  SoundManager::AllStop();
}

void MazeHunterGameManager::GameStart() {
  const Row& r = *MazeInfo;
  CreateIdleTimer(
      StartsRoutine(this, &MazeHunterGameManager::Tutorial), [this] { Affordance(); }, Txt(r.MazeAffordance),
      0, mazeSoundPath);
  // The start instruction's own reporting name (the set copies it for this).
  ReportAudio(mazeInfoKeyword.MazeStartInstDc[0]);
  Engine::Ref<MazeHunterGameManager> self = this;
  Play(mazeInfoKeyword.MazeStartInst[0], [self] {
    // The child may have gone back while the instruction was spoken; clock, music and touch then
    // stay off.
    if (!self || self->finishExercise) return;
    self->SetTimerState(true);
    self->PlayBgmSound();
    self->PlayEffectSound(EffectSound::MAZE_START);
    self->CanTouch = true;
  });
}

Engine::Routine MazeHunterGameManager::Tutorial() {
  const Row& r = *MazeInfo;
  // The five seconds of the panel are kept out of the play time that End turns into stars.
  SetTimerState(false);
  if (tutorialPanel) tutorialPanel->SetActive(true);
  Play(Txt(r.MazeTutorial));
  ReportAudio(Txt(r.MazeTutorialDc));
  co_await Engine::WaitForSeconds(5);
  if (tutorialPanel) tutorialPanel->SetActive(false);
  SetTimerState(true);
  ExerciseTutorial::ResetTimer();
}

void MazeHunterGameManager::Affordance() {
  if (keywords.empty()) {
    Debug::LogWarning("#####No keyword object pz check#####");
    return;
  }
  // The effect sound takes over from the fourth prompt on, while the keywords show their hint on
  // every prompt.
  if (!affordanceCounter.Next()) PlayEffectSound(EffectSound::AFFORDANCE);
  for (auto& keyword : keywords)
    if (keyword) keyword->PlayAffordance();
}

// Works once per game; later calls return at once. One foe sets off after 5 seconds and the other
// after 10, and the draw decides which: on a 1, enemy 0 waits 10 and enemy 1 waits 5.
void MazeHunterGameManager::SetTouchedFirst() {
  if (isTouchedFirst_) return;
  isTouchedFirst_ = true;
  float delays[2] = {5, 10};
  if (Engine::Random::Range(0, 2) == 1) std::swap(delays[0], delays[1]);
  for (int i = 0; i < 2 && i < static_cast<int>(enemies.size()); ++i) StartRoutine(StartEnemy(i, delays[i]));
}

Engine::Routine MazeHunterGameManager::StartEnemy(int enemy, float delay) {
  co_await Engine::WaitForSeconds(delay);
  Engine::Ref<MazeHunterKeywordPopup> popup = keywordPopup;
  // A foe whose delay ends while a keyword is on show waits for the popup to close, or it would
  // move while the others stand still. No popup counts as closed.
  co_await Engine::WaitUntil([popup] { return !popup || !popup->IsShowing; });
  if (finishExercise || enemy >= static_cast<int>(enemies.size()) || !enemies[enemy]) co_return;
  // Marks the foe as released. GoEveryoneMoving skips unmarked foes, so a pickup during the delay
  // does not set one off early.
  enemies[enemy]->IsFirstMoving = true;
  enemies[enemy]->Moving();
}

void MazeHunterGameManager::AddEnemy(MazeHunterEnemy* enemy) {
  if (!enemy) {
    Debug::LogWarning("No enemy data");
    return;
  }
  enemies.emplace_back(enemy);
}

void MazeHunterGameManager::AddKeyword(MazeHunterKeyword* keyword) {
  if (!keyword) {
    Debug::LogWarning("No keyword data");
    return;
  }
  keywords.emplace_back(keyword);
}

// Compares the first two foes only, by x and y. With the limit at 1.3, a gap of 1 by 0.8 (about
// 1.28) is near and 1 by 1 (about 1.41) is not. A missing foe means not near.
bool MazeHunterGameManager::IsNearBetweenEnemy() const {
  if (enemies.size() < 2 || !enemies[0] || !enemies[1]) return false;
  auto a = enemies[0]->transform()->position(), b = enemies[1]->transform()->position();
  Engine::Vector2 gap{a.x - b.x, a.y - b.y};
  return gap.magnitude() < avoidDistanceEachEnemy;
}

// The place within the chosen set; the first match wins if a picture name occurs twice.
// ShowKeywordPopup and PlayKeywordSound both ignore the -1 of an unknown name.
int MazeHunterGameManager::GetImageIndexByName(const std::string& name) const {
  const auto& images = mazeInfoKeyword.KeywordImg;
  auto found = std::find(images.begin(), images.end(), name);
  return found == images.end() ? -1 : static_cast<int>(found - images.begin());
}

void MazeHunterGameManager::ShowKeywordPopup(int index) {
  if (index < 0 || index >= static_cast<int>(mazeInfoKeyword.MazeKeyword.size())) return;
  if (keywordPopup)
    keywordPopup->SetPopup(index, assetFolderPath + "/" + mazeInfoKeyword.KeywordImgPu[index],
                           mazeInfoKeyword.MazeKeyword[index]);
  // Logged before the flight begins, so the record holds just the swipes that led to this keyword.
  DataCollection(true, mazeInfoKeyword.MazeKeyword[index]);
  StartRoutine(MoveToPanel(index));
}

Engine::Routine MazeHunterGameManager::MoveToPanel(int index) {
  PlayKeywordSound(index, true);
  co_await Engine::WaitForSeconds(2);
  Engine::Vector2 goal;
  if (!KeywordPanel)
    Debug::Log("no panel");
  else
    goal = KeywordPanel->GetPositionByIndex(index);
  auto* popup = keywordPopup.Get();
  if (popup && popup->txt) popup->txt->gameObject()->SetActive(false);
  auto* img = popup ? popup->img.Get() : nullptr;
  // Without a picture the flight is skipped, but the steps after it still run, so the keyword is
  // counted all the same.
  while (img) {
    float dt = Engine::Time::deltaTime();
    auto p = img->transform()->position();
    Engine::Vector2 at{p.x, p.y};
    // Each frame covers a share of what is left, so the picture slows as it nears the panel. At 60
    // frames a second that is about 0.05; the cap at 1 keeps a long frame from overshooting the
    // goal.
    float share = std::min(1.0f, dt * 3);
    at = at + (goal - at) * share;
    img->transform()->SetPosition({at.x, at.y, p.z});
    auto size = img->rectTransform()->sizeDelta();
    img->rectTransform()->SetSizeDelta(size + (Engine::Vector2{150, 150} - size) * share);
    float left = (goal - at).magnitude();
    // Within 150 of the goal the picture also turns towards white and fades out.
    if (left < 150) {
      auto c = img->color();
      float fade = dt * 6;
      img->SetColor(
          {c.r + (1 - c.r) * fade, c.g + (1 - c.g) * fade, c.b + (1 - c.b) * fade, c.a - c.a * fade});
    }
    // Easing by shares may never land exactly on the goal, so closer than 10 counts as arrived.
    if (left < 10) break;
    co_await Engine::NextFrame();
  }
  // The fade may be unfinished on arrival, so the end state is set outright.
  if (img) img->SetColor({1, 1, 1, 0});
  if (popup && popup->effect) {
    popup->effect->transform()->SetPosition({goal.x, goal.y, 0});
    popup->effect->Play();
  }
  if (KeywordPanel) KeywordPanel->ShowColorByIndex(index);
  PlayEffectSound(EffectSound::STICKING);
  if (popup) {
    popup->ShowChildren(false);
  }
  AddQuestionCount();
  // Cleared last: a foe waiting in StartEnemy is let go only after AddQuestionCount has set the
  // others moving, and so is not started by both.
  if (popup) popup->IsShowing = false;
}

void MazeHunterGameManager::PlayEffectSound(EffectSound effect) {
  if (!MazeInfo) return;
  size_t at = static_cast<size_t>(effect);
  // A missing or empty entry is silent. The hint's reporting name below goes out even then.
  if (at < MazeInfo->MazeSfx.size() && !MazeInfo->MazeSfx[at].empty()) Play(MazeInfo->MazeSfx[at]);
  if (effect == EffectSound::AFFORDANCE) ReportAudio(Txt(MazeInfo->MazeAffordanceDc));
}

void MazeHunterGameManager::PlayKeywordSound(int index, bool withDataCollection) {
  const auto& sounds = mazeInfoKeyword.KeywordAudio;
  if (index < 0 || index >= static_cast<int>(sounds.size()) || sounds[index].empty()) return;
  Play(sounds[index]);
  if (withDataCollection) ReportAudio(mazeInfoKeyword.MazeKeyword[index]);
}

void MazeHunterGameManager::PlayBgmSound() {
  if (!MazeInfo || Txt(MazeInfo->MazeBgm).empty()) return;
  EngineExtension::PlaySound(Txt(MazeInfo->MazeBgm), mazeSoundPath, true, kMusicChannel);
}

void MazeHunterGameManager::StopEveryoneMoving() {
  for (auto& enemy : enemies)
    if (enemy) enemy->StopPosition();
  if (player) player->StopPosition();
}

// The player always moves on, but foes only once StartEnemy has released them.
void MazeHunterGameManager::GoEveryoneMoving() {
  for (auto& enemy : enemies)
    if (enemy && enemy->IsFirstMoving) enemy->Moving();
  if (player) player->Moving();
}

void MazeHunterGameManager::SetTimerState(bool start) {
  if (!timer) return;
  if (start) {
    timer->StartTimer();
  } else {
    timer->StopTimer();
    Debug::Log(std::to_string(timer->CurrentTime()));
  }
}

void MazeHunterGameManager::AddDirection(Direction direction) {
  if (direction == Direction::NONE) return;
  // The record is made by the first swipe or contact after the last one was logged.
  if (!dataCollection) dataCollection = std::make_unique<MazeHunterDataCollection>();
  dataCollection->directionSwiped.push_back(ToString(direction));
}

void MazeHunterGameManager::DataCollection(bool isCorrect, const std::string& answer) {
  if (!dataCollection) dataCollection = std::make_unique<MazeHunterDataCollection>();
  dataCollection->isCorrect = isCorrect;
  dataCollection->answer = answer;
  LogRecord(*dataCollection);
  // Dropped once logged, so the next record starts with no swipes.
  dataCollection.reset();
}

void MazeHunterGameManager::AddQuestionCount() {
  ++currentQuestCount;
  // The fourth keyword ends the game and returns before touch, clock and movement are turned on
  // again.
  if (currentQuestCount >= fixedKeywordCount) {
    StartRoutine(End());
    return;
  }
  CanTouch = true;
  SetTimerState(true);
  GoEveryoneMoving();
}

Engine::Routine MazeHunterGameManager::End() {
  co_await Engine::WaitForSeconds(1);
  // Stopped before the outro so that no idle prompt cuts into it.
  ExerciseTutorial::StopTutorial();
  int seconds = PlaySeconds();
  Debug::Log(std::to_string(seconds));
  // Both limits are read without a check here; CheckRows asks for exactly two. Without a timer the
  // time counts as 0 seconds.
  stars = GetStarsByTimeRecord(static_cast<float>(seconds), MazeInfo->OutroScore[0], MazeInfo->OutroScore[1]);
  if (backButton) backButton->gameObject()->SetActive(false);
  SequenceManager::S_Outro(SequenceScore::Result(SequenceScore::Timer(stars, seconds)), 1.0f);
}

}  // namespace MazeHunter
