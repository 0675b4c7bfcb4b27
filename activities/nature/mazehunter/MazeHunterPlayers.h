#pragma once
// The movers of the maze hunter, standing on the cells of the map: the base that steps from cell
// to cell, the child's character (steered by swipes over the moving panel, halted by a tap), the
// foes (wandering by the junction rule) and the keyword items (standing still). The character's
// 2D trigger meeting an item or a foe drives the game.
#include <string>
#include <vector>

#include "activities/common/PartHost.h"
#include "activities/nature/mazehunter/MazeHunterMaze.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace MazeHunter {

class MazeHunterGameManager;
class MazeHunterMapCreator;

enum class PlayerType { NONE = 0, PLAYER = 1, ENEMY = 2, KEYWORD = 3 };

class MazeHunterBasePlayer : public Engine::MonoBehaviour {
 public:
  Direction movingDirection = Direction::NONE;
  PlayerType playerType = PlayerType::NONE;
  int currentBlockIndex = 0;
  Engine::Vector2 destination;
  bool isMoving = false;
  bool stop = false;
  float movingSpeed = 3;
  // The game and the maze, handed by the map creator that places the mover.
  Activities::PartHost<MazeHunterGameManager> game;
  Activities::PartHost<MazeHunterMapCreator> maze;

  // Also updates the animation.
  void SetMovingDirectionAndShow(Direction direction);
  void SetMovingDirection(Direction direction) { movingDirection = direction; }
  Engine::RectTransform* rt() const;
  Engine::Vector2 Position() const;
  void SetPosition(Engine::Vector2 position);
  void SetPositionByIndex(int index);
  void SetSize(float side);
  int GetNextWayCount() const;
  bool IsCrossWay() const { return GetNextWayCount() > 2; }
  bool IsOppositeDirection(Direction direction) const {
    return movingDirection == Direction::NONE || direction == Opposite(movingDirection);
  }

  // One step towards the neighbour in movingDirection; ends at once while a step is under way.
  virtual Engine::Routine GoToNextPosition();
  virtual void Moving();
  virtual void StopPosition() { stop = true; }
  virtual void OnDestination() = 0;
  virtual void OnChangeAnimation(bool, Direction) {}

 protected:
  void StartStep() { StartRoutine(GoToNextPosition()); }
};

// The front view (idle, up, down) and the two side views of a mover, one shown at a time.
struct MoverViews {
  Engine::Ref<Engine::GameObject> anim_iud, anim_l, anim_r;
  void Show(Direction d) const;
};

class MazeHunterPlayer : public MazeHunterBasePlayer, public Engine::ContactHandler {
 public:
  MoverViews views;
  Engine::Ref<Engine::ParticleSystem> collisionEffect;
  Engine::Vector2 deltaPos;
  bool isDamaged = false;
  Direction tempDir = Direction::NONE;
  bool afterDamaged = false;
  int PositionIndex() const { return currentBlockIndex; }

  void OnDestination() override;
  void OnChangeAnimation(bool setForce, Direction direction) override;
  void OnTriggerEnter2D(Engine::Collider2D* other) override;

  // The moving panel's pointer events.
  void OnBeginDrag();
  void OnDrag(Engine::Vector2 movement) { deltaPos += movement; }
  void OnEndDrag();
  void OnClick();

 protected:
  void Awake() override { playerType = PlayerType::PLAYER; }
  void Start() override;

 private:
  Engine::Routine KeywordHalt();
  Engine::Routine Damaged();
};

class MazeHunterEnemy : public MazeHunterBasePlayer {
 public:
  MoverViews views;
  std::vector<Direction> ableToGoWays;
  bool IsFirstMoving = false;

  void FindNextDirection(bool setDirection);
  void OnDestination() override;
  void OnChangeAnimation(bool, Direction) override { views.Show(movingDirection); }

 protected:
  void Awake() override { playerType = PlayerType::ENEMY; }
  void Start() override;
};

class MazeHunterKeyword : public MazeHunterBasePlayer {
 public:
  Engine::Ref<Engine::Image> image;
  std::string imageName;

  void SetKeywordImage(const std::string& folder, const std::string& name);
  void HideKeyword() { gameObject()->SetActive(false); }
  void PlayAffordance();
  void OnDestination() override {}

 protected:
  void Awake() override { playerType = PlayerType::KEYWORD; }
};

}  // namespace MazeHunter
