/*
 * Builds the fixed start of a quiz scene in two steps, between which OpenQuizScene adds the
 * manager to the object returned by the first.
 */
#include "activities/sticker_quizzes/frame/StickerQuizOpening.h"

#include "activities/common/SceneKit.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "records/detail/LineDataCollection.h"

namespace StickerQuiz::detail {

namespace Kit = Activities::SceneKit;

Engine::GameObject* OpenCanvasAndManager(const char* managerName, Engine::Canvas*& canvas) {
  canvas = Kit::Canvas("Canvas");
  auto* managerObject = Engine::GameObject::Create(managerName);
  // Switched off before components are added, so the manager is not live until the scene has
  // filled it in.
  managerObject->SetActive(false);
  // Centred on the origin: x from -500 to 500, y from -250 to 250.
  managerObject->AddComponent<LineDataCollection>()->SetCanvasRect(Engine::Rect(-500, -250, 1000, 500));
  return managerObject;
}

void DayBackground(Engine::Canvas* canvas, Engine::Color colour) {
  EngineCore::UI::Theme::SetDayScene(
      Kit::Plain("Background", canvas->transform(), {}, {1000, 500}, colour, false));
}

}  // namespace StickerQuiz::detail
