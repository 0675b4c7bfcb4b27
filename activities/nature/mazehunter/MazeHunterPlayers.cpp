/*
 * Moves the figures of the maze from cell to cell and turns the character's contacts into game
 * events. A step is a routine: GoToNextPosition takes the next cell, slides there over several
 * frames and calls OnDestination, where the kind of mover decides whether another step follows.
 * The character's chain of steps is steered by swipes and ends at taps, junctions and walls; a
 * foe's chain picks its own turns until stop is set. The routines, the pointer handlers and the
 * trigger handler share currentBlockIndex, movingDirection, isMoving and stop.
 */
#include "activities/nature/mazehunter/MazeHunterPlayers.h"

#include "activities/nature/mazehunter/MazeHunterGameManager.h"
#include "activities/nature/mazehunter/MazeHunterMapCreator.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"

using Lessons::ExerciseTutorial;

namespace MazeHunter {

namespace {

// The enum's own number goes to the animator, so renumbering Direction changes what the
// "direction" parameter carries.
void SetDirectionParameter(const Engine::Ref<Engine::GameObject>& view, Direction d) {
  if (!view) return;
  if (auto* animator = view->GetComponent<Engine::Animator>())
    animator->SetInteger("direction", static_cast<int>(d));
}
}  // namespace

void MoverViews::Show(Direction d) const {
  bool front = d == Direction::NONE || d == Direction::UP || d == Direction::DOWN;
  // The side views are drawn facing the other way, so a move to the left shows anim_r.
  if (anim_iud) anim_iud->SetActive(front);
  if (anim_l) anim_l->SetActive(d == Direction::RIGHT);
  if (anim_r) anim_r->SetActive(d == Direction::LEFT);
  // Idle, up and down share the front view and are told apart by this parameter alone.
  if (front) SetDirectionParameter(anim_iud, d);
}

// ---- base ----

Engine::RectTransform* MazeHunterBasePlayer::rt() const { return GetComponent<Engine::RectTransform>(); }
Engine::Vector2 MazeHunterBasePlayer::Position() const { return rt()->anchoredPosition(); }
void MazeHunterBasePlayer::SetPosition(Engine::Vector2 position) { rt()->SetAnchoredPosition(position); }
void MazeHunterBasePlayer::SetSize(float side) { rt()->SetSizeDelta({side, side}); }

// The direction is set before the call because the overrides read movingDirection here; the NONE
// passed along is not used.
void MazeHunterBasePlayer::SetMovingDirectionAndShow(Direction direction) {
  movingDirection = direction;
  OnChangeAnimation(false, Direction::NONE);
}

void MazeHunterBasePlayer::SetPositionByIndex(int index) {
  if (auto* map = maze.Get()) SetPosition(map->GetPositionByIndex(index));
  currentBlockIndex = index;
}

// One open neighbour is a dead end, two a corridor or bend, more than two a junction. During a
// step currentBlockIndex is already the target, so the count is that of the cell being entered.
int MazeHunterBasePlayer::GetNextWayCount() const {
  auto* map = maze.Get();
  if (!map) return 0;
  int count = 0;
  for (auto d : {Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT})
    if (map->IsWayNextPosition(currentBlockIndex, d)) ++count;
  return count;
}

// Runs the arrival decision without a step before it, which is how a resting foe picks its first
// direction.
void MazeHunterBasePlayer::Moving() {
  stop = false;
  OnDestination();
}

Engine::Routine MazeHunterBasePlayer::GoToNextPosition() {
  if (isMoving) co_return;
  auto* map = maze.Get();
  if (!map || !map->IsWayNextPosition(currentBlockIndex, movingDirection)) {
    // Only this step ends: stopping every routine here would also drop a keyword halt under way
    // and leave the foes running through the popup.
    isMoving = false;
    SetMovingDirectionAndShow(Direction::NONE);
    co_return;
  }
  currentBlockIndex = map->GetNextIndexByDirection(currentBlockIndex, movingDirection);
  destination = map->GetPositionByIndex(currentBlockIndex);
  isMoving = true;
  while (true) {
    auto position = Position();
    auto way = destination - position;
    float left = way.magnitude();
    // Distance depends on the frame time: at speed 3 a mover covers 150 units a second, or 3 units
    // in a frame of 0.02 s.
    float stepLength = Engine::Time::deltaTime() * movingSpeed * 50;
    // Landing exactly on the destination keeps a long frame from overshooting. It also covers left
    // being 0, which would otherwise be a divisor.
    SetPosition(left <= stepLength ? destination : position + way * (stepLength / left));
    if ((destination - Position()).magnitude() < 0.1f) {
      // Cleared before OnDestination, which may start the next step; with the flag still set that
      // step would end at once.
      isMoving = false;
      OnDestination();
      co_return;
    }
    Engine::NextFrame frame;
    co_await frame;
  }
}

// ---- character ----

void MazeHunterPlayer::Start() {
  // The events are taken from the parent panel, so a swipe need not begin on the character.
  auto* parent = transform()->parent();
  if (!parent) return;
  auto* trigger = parent->gameObject()->GetComponent<Engine::EventTrigger>();
  if (!trigger) trigger = parent->gameObject()->AddComponent<Engine::EventTrigger>();
  // The handlers live in the parent's trigger and not in the character, so they hold a Ref and
  // test it before use.
  Engine::Ref<MazeHunterPlayer> self = this;
  trigger->Add(Engine::EventTriggerType::BeginDrag, [self](Engine::BaseEventData&) {
    if (self) self->OnBeginDrag();
  });
  trigger->Add(Engine::EventTriggerType::Drag, [self](Engine::BaseEventData& e) {
    if (auto* pointer = dynamic_cast<Engine::PointerEventData*>(&e); self && pointer)
      self->OnDrag(pointer->delta);
  });
  trigger->Add(Engine::EventTriggerType::EndDrag, [self](Engine::BaseEventData&) {
    if (self) self->OnEndDrag();
  });
  trigger->Add(Engine::EventTriggerType::PointerClick, [self](Engine::BaseEventData& e) {
    auto* pointer = dynamic_cast<Engine::PointerEventData*>(&e);
    // A drag's release is no tap.
    if (self && !(pointer && pointer->dragging)) self->OnClick();
  });
}

void MazeHunterPlayer::OnBeginDrag() {
  auto* m = game.Get();
  if (isDamaged || !m || !m->CanTouch) return;
  m->SetTouchedFirst();
  deltaPos = {};
  ExerciseTutorial::OnTouch();
}

void MazeHunterPlayer::OnEndDrag() {
  auto* m = game.Get();
  if (isDamaged || !m || !m->CanTouch) return;
  Direction direction = SwipeDirection(deltaPos);
  // IsOppositeDirection is also true at rest, so a standing character takes any swipe. Moving
  // right through a corridor, a swipe up is dropped and a swipe left is taken.
  if (!(IsOppositeDirection(direction) || GetNextWayCount() > 2 || afterDamaged)) return;
  Direction old = movingDirection;
  movingDirection = direction;
  if (old == Direction::NONE) OnChangeAnimation(false, Direction::NONE);
  if (afterDamaged) {
    afterDamaged = false;
    OnChangeAnimation(true, direction);
  }
  stop = false;
  // A step under way is not cut short: StartStep then has no effect, and OnDestination picks up
  // tempDir once the next cell is reached.
  tempDir = direction;
  StartStep();
  ExerciseTutorial::OnTouch();
  m->AddDirection(direction);
}

void MazeHunterPlayer::OnClick() {
  auto* m = game.Get();
  if (!m || !m->CanTouch) return;
  m->SetTouchedFirst();
  // Only asks for a halt. The step under way runs on to its cell, where OnDestination sees stop
  // and shows the idle view.
  stop = true;
  ExerciseTutorial::OnTouch();
}

void MazeHunterPlayer::OnDestination() {
  // A bend has two ways and is no junction: the character tries to go straight on, and
  // GoToNextPosition puts it to rest at the wall.
  bool junction = GetNextWayCount() > 2;
  if (junction) stop = true;
  if (!junction && !stop) {
    movingDirection = tempDir;
    OnChangeAnimation(false, Direction::NONE);
    StartStep();
    return;
  }
  SetMovingDirectionAndShow(Direction::NONE);
}

void MazeHunterPlayer::OnChangeAnimation(bool setForce, Direction direction) {
  // With setForce the view may differ from movingDirection, so Damaged can show the front view
  // without touching the direction.
  views.Show(setForce ? direction : movingDirection);
}

void MazeHunterPlayer::OnTriggerEnter2D(Engine::Collider2D* other) {
  auto* m = game.Get();
  if (!other || !m) return;
  auto* mover = other->GetComponent<MazeHunterBasePlayer>();
  if (!mover) return;
  Debug::Log(other->gameObject()->name());
  if (mover->playerType == PlayerType::KEYWORD) {
    auto* keyword = static_cast<MazeHunterKeyword*>(mover);
    int index = m->GetImageIndexByName(keyword->imageName);
    if (index < 0) {
      // A picture outside the played set names no keyword to show or count.
      Debug::LogErrorFormat("Maze hunter: keyword picture {0} is not in the set", keyword->imageName);
      return;
    }
    m->ShowKeywordPopup(index);
    m->PlayEffectSound(EffectSound::CORRECT);
    keyword->HideKeyword();
    // The halt runs on the character, since the item has just been switched off.
    StartRoutine(KeywordHalt());
  } else if (mover->playerType == PlayerType::ENEMY) {
    // Ends the step under way, so the character stays where it was hit while it blinks.
    StopAllRoutines();
    StartRoutine(Damaged());
    m->DataCollection(false, "");
    if (collisionEffect) collisionEffect->Play();
  }
}

Engine::Routine MazeHunterPlayer::KeywordHalt() {
  stop = true;
  if (auto* m = game.Get()) {
    m->CanTouch = false;
    m->SetTimerState(false);
  }
  Engine::WaitForSeconds wait(0.7f);
  co_await wait;
  // The game is looked up again, as it may have gone during the wait.
  if (auto* m = game.Get()) m->StopEveryoneMoving();
}

Engine::Routine MazeHunterPlayer::Damaged() {
  isDamaged = true;
  OnChangeAnimation(true, Direction::NONE);
  if (auto* m = game.Get()) m->PlayEffectSound(EffectSound::COLLISION);
  // Three rounds of 0.3 s hidden and 0.5 s shown last 2.4 s, during which isDamaged turns swipes
  // away.
  for (int i = 0; i < 3; ++i) {
    if (views.anim_iud) views.anim_iud->SetActive(false);
    Engine::WaitForSeconds hidden(0.3f);
    co_await hidden;
    if (views.anim_iud) views.anim_iud->SetActive(true);
    Engine::WaitForSeconds shown(0.5f);
    co_await shown;
  }
  // The step was stopped before its arrival and could not clear the flag itself; left set, it
  // would block every later step.
  isMoving = false;
  // movingDirection still holds the way from before the hit, so this flag is what lets the next
  // swipe through in any direction.
  afterDamaged = true;
  isDamaged = false;
}

// ---- foes ----

void MazeHunterEnemy::Start() {
  movingSpeed = Engine::Random::Range(0.5f, 0.8f);
  // The foe stands until Moving clears stop.
  StopPosition();
  movingDirection = Direction::NONE;
  views.Show(movingDirection);
}

// With setDirection a resting foe gets a random open way, or keeps its direction if there is none.
// Without it the ways are only shuffled for FoeTurn to choose from.
void MazeHunterEnemy::FindNextDirection(bool setDirection) {
  ableToGoWays.clear();
  auto* map = maze.Get();
  for (auto d : {Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT})
    if (map && map->IsWayNextPosition(currentBlockIndex, d)) ableToGoWays.push_back(d);
  if (setDirection) {
    if (ableToGoWays.empty()) return;
    movingDirection = ableToGoWays[Engine::Random::Range(0, static_cast<int>(ableToGoWays.size()))];
    views.Show(movingDirection);
    return;
  }
  FoeShuffle(ableToGoWays);
}

void MazeHunterEnemy::OnDestination() {
  if (stop) {
    movingDirection = Direction::NONE;
    views.Show(movingDirection);
    return;
  }
  if (movingDirection == Direction::NONE) FindNextDirection(true);
  auto* m = game.Get();
  bool near = m && m->IsNearBetweenEnemy();
  auto* map = maze.Get();
  // In a plain corridor the foe walks straight on; a wall ahead or a junction makes it choose
  // again. Moving right into a dead end, the list holds only LEFT and FoeTurn sends it back.
  bool turn = !map || !map->IsWayNextPosition(currentBlockIndex, movingDirection) || IsCrossWay();
  if (near || turn) {
    FindNextDirection(false);
    movingDirection = FoeTurn(ableToGoWays, movingDirection, near);
    views.Show(movingDirection);
  }
  StartStep();
}

// ---- keyword items ----

void MazeHunterKeyword::SetKeywordImage(const std::string& folder, const std::string& name) {
  // Kept even if no sprite is found, because the character's contact looks the keyword up by this
  // name.
  imageName = name;
  auto sprite = Resources::Load<Engine::Sprite>(folder + "/" + name);
  if (!sprite) Debug::LogWarningFormat("#### No keyword sprite  = {0} / {1} ####", folder, name);
  if (image) image->SetSprite(sprite);
}

void MazeHunterKeyword::PlayAffordance() {
  if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("affordance");
}

}  // namespace MazeHunter
