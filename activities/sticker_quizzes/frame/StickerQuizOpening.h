#pragma once
// The opening of every sticker quiz's scene: the canvas, the manager on its own object with the
// drag-line recorder over the layout, and the day-scene background in the quiz's colour. The
// manager's object stays inactive for the scene to fill the manager in; the scene switches it on
// last.
//
//   auto [canvas, root, managerObject, m] =
//       StickerQuiz::OpenQuizScene<StickerQuizNumberManager>("StickerQuizManager", colour);
//   ...
//   managerObject->SetActive(true);
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace StickerQuiz {

template <class Manager>
struct QuizSceneOpening {
  Engine::Canvas* canvas;
  Engine::Transform* root;
  Engine::GameObject* managerObject;
  Manager* manager;
};

namespace detail {
// The canvas and the inactive manager's object with its line recorder.
Engine::GameObject* OpenCanvasAndManager(const char* managerName, Engine::Canvas*& canvas);
// The background under `canvas`, a day scene over `colour`.
void DayBackground(Engine::Canvas* canvas, Engine::Color colour);
}  // namespace detail

template <class Manager>
QuizSceneOpening<Manager> OpenQuizScene(const char* managerName, Engine::Color background) {
  Engine::Canvas* canvas = nullptr;
  auto* managerObject = detail::OpenCanvasAndManager(managerName, canvas);
  auto* manager = managerObject->AddComponent<Manager>();
  detail::DayBackground(canvas, background);
  return {canvas, canvas->transform(), managerObject, manager};
}

}  // namespace StickerQuiz
