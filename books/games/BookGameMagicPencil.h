#pragma once
// The magic pencil before a page: grey copies cover chosen pictures and the child rubs them
// away, one picture at a time; a copy more than 80 % rubbed at a lift fades, its keyword is
// spoken and recorded. When every picture is coloured the page is read.
#include <memory>
#include <string>
#include <vector>

#include "books/games/BookGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Image.h"

namespace VeskBook2::Game {

class BookGameMagicPencil;

// On the pen: its animations call OnFinishAni at their end (an event of each clip).
class BookGameMagicPencilAnimator : public Engine::MonoBehaviour {
 public:
  std::function<void()> OnComplete;
  void OnFinishAni() {
    if (OnComplete) OnComplete();
  }

 protected:
  void Awake() override {
    OnMessage("OnFinishAni", [this] { OnFinishAni(); });
  }
};

// A scratch-off grey copy of one picture.
class RemoveImage : public Engine::MonoBehaviour,
                    public Engine::IPointerDownHandler,
                    public Engine::IDragHandler,
                    public Engine::IPointerUpHandler {
 public:
  // A lift with more than this share rubbed away finishes the copy; the fade's seconds.
  static constexpr float FinishPercent = 80, FadeTime = 0.5f;

  std::function<void()> OnMouseDownComplete, OnMouseDragComplete, OnMouseUpComplete;

  // The book's canvas rectangles: the same array as the book's, not a copy.
  const std::vector<Engine::Ref<Engine::RectTransform>>* Canvas() const { return canvas; }
  void SetCanvasArray(std::vector<Engine::Ref<Engine::RectTransform>>* array) { canvas = array; }
  BookGameMagicPencil* Manager() const { return manager.Get(); }
  void SetManager(BookGameMagicPencil* value) { manager = value; }
  bool AbleTouch() const { return ableTouch; }
  void SetAbleTouch(bool on) { ableTouch = on; }
  int LineWidth() const { return lineWidth; }
  void SetLineWidth(int value) { lineWidth = value; }
  int Index() const { return index; }
  void SetIndex(int value) { index = value; }
  bool Touching() const { return touch; }
  const std::shared_ptr<Engine::Texture2D>& Tex() const { return tex; }
  Engine::Vector2 TextureSize() const { return textureSize; }
  Engine::Vector2 TextureRatio() const { return textureRatio; }

  void OnPointerDown(Engine::PointerEventData&) override { MouseDown(); }
  void OnDrag(Engine::PointerEventData&) override { MouseDrag(); }
  void OnPointerUp(Engine::PointerEventData&) override { MouseUp(); }
  void MouseDown();
  void MouseDrag();
  void MouseUp();

  void SetCanvas(int slot, Engine::RectTransform* rect);
  void SetImageFromTexture2D(const Engine::Texture2D& texture);
  void SetTextureRatio(float width, float height);
  Engine::Vector2 GetPos() const;
  void PaintTexture(Engine::Vector2 start, Engine::Vector2 end, bool down);
  // The share (0..100) of the picture's visible pixels, every second one, that the last lift
  // left rubbed away; 100 for a picture without visible pixels.
  float CalculatePercent2() const;
  Engine::Routine DestroySticker();

 private:
  std::vector<Engine::Ref<Engine::RectTransform>>* canvas = nullptr;
  std::shared_ptr<Engine::Texture2D> tex;
  Engine::Vector2 textureSize, textureRatio, tempPos;
  Engine::Ref<BookGameMagicPencil> manager;
  std::vector<Engine::Color32> originalImage, removedImage;
  bool touch = false, ableTouch = true;
  int lineWidth = 50, index = -1;
};

class BookGameMagicPencil : public BookGameManager {
 public:
  enum class shaderLavel { LEVEL1 = 0, LEVEL2 = 1, LEVEL3 = 2 };
  // Idle seconds before a pen hint.
  static constexpr float AffordanceTime = 7;

  // Set in the page template.
  Engine::Ref<Engine::GameObject> grayObject, penObject;
  int lineWidth = 50;
  std::vector<Engine::Ref<Engine::GameObject>> images;
  std::vector<shaderLavel> imagesShaderLevel;
  std::vector<std::shared_ptr<Engine::AudioClip>> objectAudios;
  std::vector<std::string> objectsKeyword;
  std::shared_ptr<Engine::AudioClip> narr_magic_pencil, effect_pencil, effect_correct;

  BookGameMagicPencil() { type = GameType::MagicPencil; }

  void SetImage();
  void StartOpening();
  void StartTutorial();
  bool StartPaint(int picture);
  void CheckFinish();
  void OnFinishAni();
  void OnMouseDownAction();
  void OnMouseDragAction();
  void OnMouseUpAction();
  static std::string MaterialPath(shaderLavel level);

  bool IsPlaying() const { return isPlaying; }
  int NowPaintId() const { return nowPaintId; }
  int Count() const { return count; }
  int MaxCount() const { return maxCount; }
  float IdleTime() const { return time; }
  int AffordanceNarrCount() const { return affordance_narr_count; }
  const std::string& CurrentAniTrigger() const { return currentAniTrigger; }
  const std::vector<Engine::Ref<RemoveImage>>& RemoveImages() const { return removeImagesList; }
  const std::vector<int>& ObjectsIndexList() const { return objectsIndexList; }
  Engine::GameObject* Pen() const { return pen.Get(); }
  Engine::GameObject* PenCursor() const { return pen_cursor.Get(); }
  Engine::GameObject* PenHolder() const { return tutorial_affordance.Get(); }

 protected:
  void InitGame() override;
  void Update() override;

 private:
  void Release();

  Engine::Ref<Engine::Animator> penAnimator;
  Engine::Ref<Engine::GameObject> parent, tutorial_affordance, pen_cursor, pen;
  int nowPaintId = -1, maxCount = 0, count = 0;
  bool isPlaying = false, isTouch = false;
  std::string currentAniTrigger;
  int affordance_narr_count = 0, latestCompleteId = -1;
  float time = 0;
  std::vector<Engine::Ref<RemoveImage>> removeImagesList;
  std::vector<Engine::Vector3> objectsPosition;
  std::vector<int> objectsIndexList;
};

}  // namespace VeskBook2::Game
