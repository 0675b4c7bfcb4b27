#pragma once
// What the book controller expects of a page's game (the in-book games implement it): its kind,
// whether it was started, the call made when a game before the page ends, and start, stop and
// reset.
#include <functional>

#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"

namespace VeskBook2::Game {

enum class GameType {
  None = 0,
  Puzzle = 1,
  Sticker = 2,
  Stamp = 3,
  Recording = 4,
  MagicPencil = 5,
  AlphabetPuzzle = 6
};

class BookGame : public Engine::MonoBehaviour {
 public:
  GameType type = GameType::None;
  bool ableInit = false;
  std::function<void()> finishAction;
  virtual void StartGame() = 0;
  virtual void StopPlayGame() {}
  virtual void ResetGame() {}
};

// Takes presses on a stamp game's object and does nothing with them.
class WordTouchBlock : public Engine::MonoBehaviour, public Engine::IPointerDownHandler {
 public:
  void OnPointerDown(Engine::PointerEventData&) override {}
};

}  // namespace VeskBook2::Game
