/*
 * Lays out a round's pictures, lets them fall and tells the host's manager of a catch or a missed
 * keyword. CreateExamples copies the template once per answer and hands each copy its answer, host
 * and questions. From then on a picture drives itself in Update, reading the marker lines through
 * the questions, and a catch stops its siblings the same way. Longer movements are routines that
 * advance one step a frame.
 */
#include "activities/talk_keyword/basket_catch/CatchImageParts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "masterdata/sound/SoundContentRules.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace SoundBasketCatch {

using PositionType = CatchImageHelper::PositionType;

// One picture.

int CatchImageExample::Slot() const {
  // CreateExamples names each copy after its answer's index, so "3" gives slot 3. A longer name
  // such as "10" gives -1.
  const std::string& name = gameObject()->name();
  return name.size() == 1 && name[0] >= '0' && name[0] <= '9' ? name[0] - '0' : -1;
}

void CatchImageExample::Awake() {
  render = gameObject()->GetComponent<Engine::SpriteRenderer>();
  anim = gameObject()->GetComponent<Engine::Animator>();
}

void CatchImageExample::Start() {
  // Read once, so a later change of resultSpeed does not reach a picture that is already falling.
  if (questions) moveSpeed = questions->resultSpeed;
  if (render) {
    render->drawMode = Engine::SpriteDrawMode::Sliced;
    render->size = {2.56f, 2.56f};
  }
}

void CatchImageExample::Update() {
  // The touch is judged before this frame's move, with the ableTouch the previous frame left.
  if (Engine::Input::GetMouseButtonDown(0)) {
    if (auto* camera = Engine::Camera::main()) {
      Engine::Vector3 at = camera->ScreenToWorldPoint(Engine::Input::mousePosition());
      auto* hit = Engine::Physics2D::OverlapPoint({at.x, at.y});
      if (hit && hit->gameObject() == gameObject()) CatchImage();
    }
  }
  if (moveSpeed > 0)
    transform()->SetPosition(transform()->position() -
                             Engine::Vector3{0, moveSpeed * Engine::Time::deltaTime(), 0});
  if (!questions) return;
  PositionType type = questions->GetPosTypeByPosition(transform()->position().y);
  // ableTouch holds between these two changes. With the scene's lines it turns on from 3.2 down
  // and off from -1.2 down.
  if (type == PositionType::TouchStart) ableTouch = true;
  if (type == PositionType::TouchEnd) ableTouch = false;
  // Only the right picture reports a miss; wrong ones fall on. It stops at a height that still
  // reads as End, so passed_ keeps the report to one.
  if (type == PositionType::End && answerInfo.isCorrect && !passed_) {
    passed_ = true;
    moveSpeed = 0;
    if (auto* manager = host.Get()) manager->OnMissed(transform()->position());
  }
}

void CatchImageExample::CatchImage() {
  auto* manager = host.Get();
  if (!ableTouch || !manager || !manager->canTouch) return;
  // Lowered first, so a touch on another picture is turned away by the check above.
  manager->canTouch = false;
  if (questions) {
    questions->wasFail = false;
    questions->StopAllImages();
  }
  Engine::Vector3 at = transform()->position();
  transform()->SetPosition({at.x, at.y, 0});
  manager->SendDataCollection(answerInfo.keyword, answerInfo.isCorrect);
  manager->OnCaught(this, answerInfo.isCorrect);
}

Engine::Routine CatchImageExample::MoveToBasket(std::function<void()> onFinish) {
  float basketY = questions ? questions->GetPositionByType(PositionType::Basket) : transform()->position().y;
  Engine::Vector3 start = transform()->position();
  Engine::Vector3 target{start.x, basketY, start.z};
  // World units per frame, not per second: a fallSpeed of 1 gives 0.1 a frame, and the step grows
  // by 0.125 for each second of falling.
  float step = (questions ? questions->fallSpeed : 1.0f) / 10;
  for (;;) {
    Engine::Vector3 at = transform()->position();
    if ((target - at).magnitude() <= 0.5f) break;
    transform()->SetPosition(Engine::Vector3::MoveTowards(at, target, step));
    step += Engine::Time::deltaTime() * 0.125f;
    co_await Engine::NextFrame();
  }
  gameObject()->SetActive(false);
  if (onFinish) onFinish();
}

Engine::Routine CatchImageExample::HideExample() {
  if (!render) co_return;
  for (;;) {
    Engine::Color color = render->color;
    Engine::Color clear{1, 1, 1, 0};
    // Takes a share of what is left: at 0.1 seconds a frame t is 0.2 and alpha runs 1, 0.8, 0.64.
    // It only creeps toward 0, hence the cut at 0.05 below. The min keeps a frame longer than half
    // a second from overshooting.
    float t = std::min(1.0f, 2 * Engine::Time::deltaTime());
    color = Engine::Color::Lerp(color, clear, t);
    render->color = color;
    if (color.a <= 0.05f) break;
    co_await Engine::NextFrame();
  }
  gameObject()->SetActive(false);
}

void CatchImageExample::ShowAffordance() {
  if (anim) anim->SetTrigger("hint");
}

// The pictures of a round.

void CatchImageQuestions::Start() {
  if (!standardPosTr && spawnParent) standardPosTr = spawnParent->parent();
  resultSpeed = defaultSpeed;
  // Clears whatever is already laid out, so CreateExamples has to come after this Start.
  ResetExamples();
}

// Returns a separate list, so ResetExamples can detach children while walking it.
std::vector<CatchImageExample*> CatchImageQuestions::Examples() const {
  std::vector<CatchImageExample*> out;
  for (int i = 0; i < transform()->childCount(); ++i)
    if (auto* example = transform()->GetChild(i)->gameObject()->GetComponent<CatchImageExample>())
      out.push_back(example);
  return out;
}

void CatchImageQuestions::ResetExamples() {
  // Out of the round at once; gone at the end of the frame.
  for (auto* example : Examples()) {
    example->transform()->SetParent(nullptr);
    Engine::Destroy(example->gameObject());
  }
}

void CatchImageQuestions::StopAllImages() {
  for (auto* example : Examples()) example->moveSpeed = 0;
}

void CatchImageQuestions::HideDeselectedImages(int index) {
  for (auto* example : Examples())
    if (example->Slot() != index && example->gameObject()->activeSelf())
      example->StartRoutine(example->HideExample());
}

Engine::Routine CatchImageQuestions::ShowAffordance(float wait) {
  // The pictures are looked up after the wait. Without the stop in CreateExamples, an old wait
  // would hint at the next layout too early.
  co_await Engine::WaitForSeconds(wait);
  for (auto* example : Examples()) example->ShowAffordance();
}

// World height of a marker. A missing marker also gives 0, so its line then acts as one at height
// 0.
float CatchImageQuestions::GetPositionByType(PositionType type) const {
  if (type == PositionType::None || !standardPosTr) return 0;
  const char* name = type == PositionType::TouchStart ? "touchstart"
                     : type == PositionType::TouchEnd ? "touchend"
                     : type == PositionType::Basket   ? "basket"
                     : type == PositionType::Stop     ? "stop"
                                                      : "end";
  auto* marker = standardPosTr->Find(name);
  return marker ? marker->position().y : 0;
}

PositionType CatchImageQuestions::GetPosTypeByPosition(float height) const {
  // Tested from the lowest line up, so the first match is the nearest line at or above the height:
  // with the scene's markers 2 gives TouchStart, -2 TouchEnd and -5 End. Stop lies below End
  // there, despite the enum's order.
  if (height <= GetPositionByType(PositionType::Stop)) return PositionType::Stop;
  if (height <= GetPositionByType(PositionType::End)) return PositionType::End;
  if (height <= GetPositionByType(PositionType::Basket)) return PositionType::Basket;
  if (height <= GetPositionByType(PositionType::TouchEnd)) return PositionType::TouchEnd;
  if (height <= GetPositionByType(PositionType::TouchStart)) return PositionType::TouchStart;
  return PositionType::None;
}

bool CatchImageQuestions::CreateExamples(const std::vector<CatchImageHelper::AnswerInfo>& answers,
                                         int exerciseId) {
  // The checks come before ResetExamples, so a refused call leaves the current pictures in place.
  if (!spawnParent) {
    Debug::LogWarning("No spawn position parent");
    return false;
  }
  if (spawnParent->childCount() == 0) return false;
  auto* layout = spawnParent->GetChild(Engine::Random::Range(0, spawnParent->childCount()));
  if (layout->childCount() != static_cast<int>(answers.size())) {
    Debug::LogWarning("Different count answers and transform child");
    return false;
  }
  ResetExamples();
  if (affordance_) StopRoutine(affordance_);
  for (size_t i = 0; i < answers.size(); ++i) {
    if (!catchImagePrefab) break;
    auto* copy = Engine::Instantiate(catchImagePrefab.Get(), transform());
    copy->SetName(std::to_string(i));
    // The scene's template is inactive. Awake fills render, which the sprite assignment below
    // needs, so the copy is switched on first.
    copy->SetActive(true);
    if (auto* spot = layout->Find(std::to_string(i))) copy->transform()->SetPosition(spot->position());
    auto* example = copy->GetComponent<CatchImageExample>();
    if (!example) continue;
    example->questions = this;
    example->host = host;
    example->answerInfo = answers[i];
    std::string path = Orvane::BasketCatchPicturePath(exerciseId, answers[i].imagePath);
    auto sprite = EngineExtension::LoadSprite(path);
    if (!sprite) Debug::LogError("not load Resources : " + path);
    if (example->render) example->render->sprite = sprite;
  }
  // After a failed round the pictures hint at themselves. At speed 1 a picture dropped from 6 is
  // near 3 after these 3 seconds, just inside the band that opens at 3.2.
  if (wasFail) affordance_ = StartRoutine(ShowAffordance(3));
  return true;
}

// The basket.

Engine::Routine CatchImageBasket::MoveToImage(Engine::Vector3 position) {
  for (;;) {
    Engine::Vector3 at = transform()->position();
    if (std::fabs(at.x - position.x) <= 0.1f) break;
    // Covers a share of the remaining way: with the scene's moveSpeed of 4 and 0.1 seconds a
    // frame, a gap of 5 becomes 3, then 1.8. The min prevents overshooting in a long frame.
    float t = std::min(1.0f, Engine::Time::deltaTime() * moveSpeed);
    transform()->SetPosition({at.x + (position.x - at.x) * t, at.y, at.z});
    co_await Engine::NextFrame();
  }
}

void CatchImageBasket::AnimationState(bool isCorrect) {
  if (basketAnim) basketAnim->SetTrigger(isCorrect ? "right" : "wrong");
}

}  // namespace SoundBasketCatch
