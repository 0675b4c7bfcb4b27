/*
 * Drives the row of quiz cars: copies one car per round, moves the whole train until the current
 * round's car is at the middle, and passes quiz, sound and trigger calls on to that car. Current()
 * picks the car by the manager's round index, so the cars must be made and the index set before a
 * call has any effect.
 */
#include "activities/phonics/rhyme_detection/DetectionTopTrain.h"

#include "activities/phonics/rhyme_detection/DetectionQuiz.h"
#include "platform/scene/Runtime.h"

namespace RhymeDetection {

void DetectionTopTrain::Start() {
  if (!HeadAnimator && headTrain) HeadAnimator = headTrain->GetComponent<Engine::Animator>();
  FillQuizTrains();
}

void DetectionTopTrain::FillQuizTrains() {
  quizTrains.clear();
  if (!quizTrainPrefab || !quizTrainRoot) return;
  // The scene's own car serves as round 0, so a game of six rounds makes five copies.
  quizTrains.emplace_back(quizTrainPrefab);
  int count = manager ? manager->RoundCount : 1;
  // Each car one step further than the one before, the step being the root's and the first car's
  // offsets together.
  float step = quizTrainRoot->localPosition().x + quizTrainPrefab->transform()->localPosition().x;
  for (int i = 1; i < count; ++i) {
    Engine::Vector3 before = quizTrains.back()->transform()->localPosition();
    auto* car = Engine::Instantiate(quizTrainPrefab.Get(), quizTrainRoot.Get());
    // With the root at x 1 and the first car at x 3 the step is 4, which puts the cars at 3, 7 and
    // 11.
    car->transform()->SetLocalPosition({step + before.x, before.y, before.z});
    quizTrains.emplace_back(car);
  }
}

DetectionQuiz* DetectionTopTrain::Current() const {
  int round = manager ? manager->RoundIdx : 0;
  if (round < 0 || round >= static_cast<int>(quizTrains.size())) return nullptr;
  return quizTrains[round].Get();
}

Engine::Routine DetectionTopTrain::CreateQuiz(KeywordData data) {
  auto* car = Current();
  if (!car) co_return;
  auto created = car->CreateQuiz(std::move(data));
  co_await created;
}

Engine::Routine DetectionTopTrain::MoveTrain() {
  moving_ = true;
  for (auto& car : quizTrains)
    if (car) car->SetAnimationTrigger("Move");
  // Held as a Ref and tested again each frame, since the loop spans many frames.
  Engine::Ref<DetectionQuiz> current = Current();
  // Without a current car the loop is skipped, yet the end triggers below still fire.
  while (current && current->center && current->center->position().x > 0) {
    transform()->SetPosition(transform()->position() +
                             transform()->right() * (kSpeed * Engine::Time::deltaTime()));
    co_await Engine::NextFrame();
  }
  if (HeadAnimator) HeadAnimator->SetTrigger("MoveEnd");
  for (auto& car : quizTrains)
    if (car) car->SetAnimationTrigger("MoveEnd");
  moving_ = false;
}

Engine::Routine DetectionTopTrain::PlaySound() {
  Engine::Ref<DetectionQuiz> car = Current();
  if (!car || !manager) co_return;
  car->SetAnimationTrigger("SpeakerStart");
  DetectionManager::ReportAudio(car->Data.keyword);
  auto spoken = manager->PlayOneShotSoundAndWait(car->Data.audio, SoundIndex::Word);
  co_await spoken;
  if (car) car->SetAnimationTrigger("SpeakerEnd");
}

void DetectionTopTrain::SetQuizCollider(bool enabled) {
  if (auto* car = Current()) car->SetCollider(enabled);
}

void DetectionTopTrain::SetPlayBtnAnimationTrigger(const char* trigger) {
  if (auto* car = Current(); car && car->PlayBtnAnimator) car->PlayBtnAnimator->SetTrigger(trigger);
}

}  // namespace RhymeDetection
