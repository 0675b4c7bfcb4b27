#pragma once
// The base of every in-book game: a component on a page's object whose `type` says the kind.
// It owns what all games share: hiding the page's texts and chosen objects, laying the game's
// touch block over the page, blocking the book's turning while the game runs, telling whether
// the tutorial is due, converting touches to book units, and the end that gives the book back.
// Each game adds its own start (InitGame) and reset.
#include <functional>
#include <vector>

#include "books/reader/BookGame.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VeskBook2::Game {

class BookGameManager : public BookGame {
 public:
  // Set in the page template.
  Engine::Ref<Engine::GameObject> touchBlockObject;
  std::vector<Engine::Ref<Engine::GameObject>> hideObject;

  bool IsGame() const { return isGame; }
  GameType Type() const { return type; }
  bool AbleInit() const { return ableInit; }
  Engine::GameObject* TouchBlock() const { return touchBlock.Get(); }
  void SetFinishAction(std::function<void()> action) { finishAction = std::move(action); }
  const std::vector<Engine::Ref<Engine::Text>>& Texts() const { return texts; }

  void StartGame() override;
  void ResetGame() override;
  void StopPlayGame() override {}
  // Ends the game of `kind` (every game passes its own type); other values do nothing.
  virtual void EndGame(GameType kind);

  // True when this page's game has not ended or been reset yet and the book's lesson flag is off.
  bool IsTutorial() const;
  // The pointer in book units: origin at the book's centre, x right, y up, 2048 by 1152.
  Engine::Vector2 GetMousePos() const;
  const std::vector<Engine::Ref<Engine::RectTransform>>& GetCanvas() const;
  void WordTouchBlock();
  void HideObject(bool show);
  // Immediate form with 0 s (no callback); timed form shows the texts at once and calls `done`
  // once `seconds` have passed.
  void StartTextAnimation(bool show, float seconds, std::function<void()> done);
  void EndEvent();
  void DeleteTouchBlock();

 protected:
  virtual void InitGame() {}

  bool isGame = false;
  Engine::Ref<Engine::GameObject> touchBlock;
  Engine::Ref<Engine::RectTransform> whileCanvas, bookCanvas;
  std::vector<Engine::Ref<Engine::Text>> texts;
  bool pageTuto = false;
  Engine::RoutineHandle textCorutin;

 private:
  void GetTexts();
  void MakeTouchBlock();
  Engine::Routine TextAnimation(float seconds, std::function<void()> done);
};

}  // namespace VeskBook2::Game
