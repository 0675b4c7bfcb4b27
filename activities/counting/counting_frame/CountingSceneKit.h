#pragma once
// Builders of the counting scenes in code: the kit's main camera and hint hand, character models
// (a picture, an animator and named bones) made from templates by a character loader, touchable
// characters on the "Touch" layer, plain colliders as drop targets, and the family's pictures.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/common/drag3d/CharacterTouchable.h"
#include "activities/common/drag3d/DragSceneKit.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "platform/assets/FontAsset.h"
#include "platform/physics/Collider.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"

namespace ZentriExerciseNumbers::CountingSceneKit {

using Inside = std::function<bool(float u, float v)>;  // u, v in [-1, 1]
using Fill = std::function<Engine::Color(float u, float v)>;
// A picture of `w` x `h` pixels: `fill` where `inside` holds, clear elsewhere (`ppu` pixels a unit).
std::shared_ptr<Engine::Sprite> Drawn(int w, int h, const Inside& inside, const Fill& fill, float ppu = 1);

// The launcher finds the counting rows and the scene each names.
void UseContentRows();
// "Pictures_zentri_counting/<name>".
std::shared_ptr<Engine::Sprite> Picture(const std::string& name);
using Activities::DragSceneKit::MainCamera;
// On a screen narrower than 16:9 the camera steps back along its view, so that the width a 16:9
// screen shows around the play stays in sight (the scene only grows smaller, taller screens show
// more above and below it); on wider screens it stays where it is.
void KeepTheWideView(Engine::Camera* camera);
// The kit's hint hand, showing the pointing hand, beside the point it is moved to.
ZentriExerciseCommon::Cursor* HintHand(Engine::Transform* canvas);
// A pointing hand placed by its fingertip, below and to the right of the point it is moved to:
// what it points at stays in sight.
void Beside(Engine::Image* hand);
// A daytime scene in `tint` ("Backdrop") behind everything the camera sees.
Engine::SpriteRenderer* Backdrop(Engine::Color tint);
// The day scene `backdrop` sized and placed to fill what `camera` sees at its depth, its top right
// corner, where the sun stands, just past the view's: the sun stays wholly in sight at every
// screen shape, the rest of the picture reaching past the view's left and bottom edges.
void FitTheDay(Engine::SpriteRenderer* backdrop, const Engine::Camera* camera);
// A mown lawn in front of the backdrop, its top edge at `top` (at z = 2), wide and deep enough to
// fill the foot of the view on every screen shape.
Engine::SpriteRenderer* Lawn(float top);
// `sprite` drawn on `object`, `size` world units wide and high around its pivot.
Engine::SpriteRenderer* Show(Engine::GameObject* object, std::shared_ptr<Engine::Sprite> sprite,
                             Engine::Vector2 size);
// A model template: "<name>" with the picture `size` world units across, an animator (given its
// controller by the loader) and one child per bone name.
std::shared_ptr<Engine::TemplateAsset> Model(std::string name, std::string picture,
                                             std::vector<std::string> bones, Engine::Vector2 size = {2, 2});
// The same with a picture of its own (a character of the theme).
std::shared_ptr<Engine::TemplateAsset> Model(std::string name, std::shared_ptr<Engine::Sprite> picture,
                                             std::vector<std::string> bones, Engine::Vector2 size);
// An object at `position` with a box collider of `size` and a character loader of `model`.
Lessons::LessonCharacterLoader* Character(const std::string& name, Engine::Vector3 position,
                                          Engine::Vector3 size, std::shared_ptr<Engine::TemplateAsset> model,
                                          std::shared_ptr<Engine::AnimatorController> controller);
// Made touchable on "Touch" once loaded, draggable when asked, with a "ShadowPlane" child.
CharacterTouchable* Touchable(Engine::GameObject* object, bool draggable);
// A plain box collider (a drop target) at `position`, tagged when `tag` is given.
Engine::BoxCollider* Target(const std::string& name, Engine::Vector3 position, Engine::Vector3 size,
                            const std::string& tag = {});

}  // namespace ZentriExerciseNumbers::CountingSceneKit
