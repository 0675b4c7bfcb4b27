#include "activities/sticker_quizzes/animal_scenes/StickerQuizParts.h"

#include "activities/sticker_quizzes/animal_scenes/StickerQuizGameManager.h"
#include "engine/debug/Debug.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/GraphicRaycaster.h"

namespace StickerQuiz {

void StickerQuiz2DObject::Awake() {
  auto* canvas = Engine::GameObject::Find("Canvas");
  if (!canvas || !canvas->GetComponent<Engine::GraphicRaycaster>())
    Debug::LogError("GraphicRaycaster is null.");
  stickerImage = GetComponent<Engine::Image>();
  auto* piece = Activities::DragPieceFor(this, &StickerQuiz2DObject::Press, &StickerQuiz2DObject::Press,
                                         &StickerQuiz2DObject::Drop);
  piece->onBeginDrag = nullptr;
  piece->settings.returnHomeOnTap = true;
  // Pressed only while the child may drag; the copy follows the finger, the sticker itself stays
  // unseen under it.
  Engine::Ref<StickerQuiz2DObject> self = this;
  piece->mayPress = [self](const Activities::DragPiece&) {
    auto* m = self ? self->host.Get() : nullptr;
    return m && m->MayPressSticker();
  };
  piece->dropTest = [self](Engine::GameObject* hit) {
    auto* m = self ? self->host.Get() : nullptr;
    return m && m->IsDropTarget(hit);
  };
  // A tap is treated as a drop on nothing, so the copy made by the press still flies back and the
  // sticker reappears.
  piece->onTap = [self](Activities::DragPiece&) {
    if (self) self->Drop(nullptr);
  };
  piece_ = piece;
}

// Does nothing while a copy exists, so repeated calls within one drag cannot leave a second copy
// behind.
void StickerQuiz2DObject::Press() {
  auto* m = host.Get();
  if (!m || stickerObj) return;
  auto* grand = transform()->parent() ? transform()->parent()->parent() : nullptr;
  auto* copy = Engine::Instantiate(gameObject(), grand, true);
  // The clone carries the drag and sticker components too; they are removed so that the copy is
  // only a picture.
  if (auto* p = copy->GetComponent<Activities::DragPiece>()) Engine::Destroy(p);
  if (auto* s = copy->GetComponent<StickerQuiz2DObject>()) Engine::Destroy(s);
  if (auto* image = copy->GetComponent<Engine::Image>()) {
    // The copy lies under the finger, so it must not take the hit meant for the drop target.
    image->raycastTarget = false;
    image->SetColor({1, 1, 1, 1});
  }
  copy->transform()->SetLocalScale(stickerScale);
  stickerObj = copy;
  // Only the alpha goes to zero: the sticker object stays active and goes on being dragged.
  if (stickerImage) stickerImage->SetColor({1, 1, 1, 0});
  // Noted at the press, this is the point a rejected copy flies back to.
  stickerPos = transform()->position();
  m->StickerPressed();
}

void StickerQuiz2DObject::LateUpdate() {
  if (stickerObj && piece_ && piece_->isFollowing()) {
    auto at = transform()->position();
    stickerObj->transform()->SetPosition({at.x, at.y, 0});
  }
}

void StickerQuiz2DObject::Drop(Engine::GameObject* target) {
  auto* m = host.Get();
  if (piece_) piece_->ReturnHome();
  if (!m || m->InTutorial() || !stickerObj) return;
  std::string word = GetStickerName();
  Engine::Ref<StickerQuiz2DObject> self = this;
  // The quiz judges the copy, not the sticker. Once placed, the copy belongs to the quiz, and
  // clearing the reference keeps KillCopy from destroying it later.
  if (target && m->CheckQuizCorrect(stickerObj.Get())) {
    m->StickerPlaced(stickerObj.Get());
    stickerObj = nullptr;
    m->StickerQuizDataCollection(word, true);
    return;
  }
  m->StickerQuizDataCollection(word, false);
  // Only a release on a target counts as wrong and plays the sound. A miss or a tap is still
  // recorded as not correct, but returns silently.
  bool wrong = target != nullptr;
  if (wrong) m->PlayWrongSound();
  Engine::TweenMove(stickerObj->transform(), stickerPos, 0.5f).OnComplete([self, wrong] {
    if (!self) return;
    self->StickerRestore([self, wrong] {
      if (auto* m = self ? self->host.Get() : nullptr) m->StickerReturned(wrong);
    });
  });
}

// The copy is gone and the sticker visible before the callback runs, so the quiz hears of the
// return when a new press is already possible.
void StickerQuiz2DObject::StickerRestore(std::function<void()> callback) {
  Debug::Log("Sticker Delete");
  KillCopy();
  if (stickerImage) stickerImage->SetColor({1, 1, 1, 1});
  if (callback) callback();
}

void StickerQuiz2DObject::KillCopy() {
  if (!stickerObj) return;
  // The flight back may still be running on this transform, so its tween is killed before the
  // object is destroyed.
  Engine::Tweens::Kill(stickerObj->transform());
  Engine::Destroy(stickerObj.Get());
  stickerObj = nullptr;
}

// For "img_lion" the piece before the prefix is empty, so the search restarts at 4 and gives
// "lion"; "red_img_cat" gives "red_". A missing sprite gives an empty string.
std::string StickerQuiz2DObject::GetStickerName() const {
  auto sprite = stickerImage ? stickerImage->sprite() : nullptr;
  std::string name = sprite ? sprite->name() : "";
  // The first non-empty piece of the name split at every "img_".
  for (size_t start = 0;;) {
    size_t at = name.find("img_", start);
    std::string piece = name.substr(start, at == std::string::npos ? std::string::npos : at - start);
    if (!piece.empty() || at == std::string::npos) return piece;
    start = at + 4;
  }
}

void StickerQuiz2DObject::AffordanceScale() {
  auto seq = Engine::Tweens::CreateSequence();
  for (int i = 0; i < 2; ++i) {
    seq.Append(Engine::TweenScale(transform(), 1.1f, 0.15f));
    seq.Append(Engine::TweenScale(transform(), 0.9f, 0.15f));
  }
  // The sequence is tied to the transform so that the kill in OnDestroy also ends a pulse in
  // progress.
  seq.SetTarget(transform());
}

void StickerQuiz2DObject::OnDestroy() {
  Engine::Tweens::Kill(transform());
  if (stickerImage) Engine::Tweens::Kill(stickerImage.Get());
  KillCopy();
}

void StickerQuizCamera::Awake() {
  if (auto* manager = Engine::FindObjectOfType<StickerQuizGameManager>(true))
    host = manager;
  else
    Debug::LogError("Not Found manager.");
  exerciseID = Lessons::ExerciseLaunch::Take().row();
  rectTransform_ = transform();
}

void StickerQuizCamera::LoadCameraPosition() {
  camPosList.clear();
  // With id 7 the path is "StickerQuiz_7/CameraPosition", so Awake must have taken the id first.
  std::string path = Engine::Format("StickerQuiz_{0}/CameraPosition", exerciseID);
  auto asset = Engine::Resources::Load<Engine::TemplateAsset>(path);
  if (!asset) {
    Debug::LogError(Engine::Format("{0} is not found.", path));
    return;
  }
  auto* copy = asset->Instantiate();
  positions_ = copy;
  // Child order in the template decides which index MoveCamera uses for which stop.
  for (int i = 0; i < copy->transform()->childCount(); ++i)
    camPosList.push_back(copy->transform()->GetChild(i)->localPosition());
  isLoadPosDone = true;
}

// An index outside the list falls back to the overview: with five stops, both -1 and 5 lead to (0,
// -1, -30).
void StickerQuizCamera::MoveCamera(int index) {
  Engine::Vector3 to{0, -1, -30};
  if (index >= 0 && index < static_cast<int>(camPosList.size())) to = camPosList[static_cast<size_t>(index)];
  Engine::TweenLocalMove(rectTransform_ ? rectTransform_.Get() : transform(), to, 1.5f)
      .OnComplete([self = Engine::Ref<StickerQuizCamera>(this)] {
        if (auto* m = self ? self->host.Get() : nullptr) m->CameraMoved();
      });
}

void StickerQuizCamera::ZoomCamera(float size) {
  auto* camera = GetComponent<Engine::Camera>();
  // Without a camera component nothing is tweened and the quiz gets no CameraZoomed call.
  if (!camera) return;
  Engine::Ref<Engine::Camera> cam = camera;
  Engine::Tweens::To([cam] { return cam ? cam->orthographicSize : 0.0f; },
                     [cam](float v) {
                       if (cam) cam->orthographicSize = v;
                     },
                     size, 1.5f)
      .SetTarget(camera)
      .OnComplete([self = Engine::Ref<StickerQuizCamera>(this)] {
        if (auto* m = self ? self->host.Get() : nullptr) m->CameraZoomed();
      });
}

// Flights are bound to the transform and zooms to the camera component, so each needs its own
// kill.
void StickerQuizCamera::OnDestroy() {
  Engine::Tweens::Kill(transform());
  Engine::Tweens::Kill(GetComponent<Engine::Camera>());
}

void StickerQuizKeyword::OnPointerDown(Engine::PointerEventData&) {
  if (auto* m = host.Get()) m->RepeatQuestion();
}

}  // namespace StickerQuiz
