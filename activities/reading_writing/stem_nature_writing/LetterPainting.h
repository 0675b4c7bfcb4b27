#pragma once
// Letter painting, the writing stage of stem and nature writing: each letter of the word is shown
// large and the child paints inside it. A brush camera renders the brush sprites into a render
// texture whose marks stay until the clear object wipes them; the letter's mask, drawn over them,
// keeps paint only inside the letter. After each stroke the marks are read into the body's texture
// and the painted share of the letter is measured on a 32 × 32 reduction against the letter's low
// mask; at the letter's threshold the letter fills, its car completes and the next letter follows.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/PartHost.h"
#include "activities/common/PromptCount.h"
#include "activities/reading_writing/writing_frame/WritingFrame.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace StemNatureWriting {

class StemNatureWritingManager;
// The game, handed by the manager to its views, trains, brush and painting when it wakes.
using GameHost = Activities::PartHost<StemNatureWritingManager>;

constexpr int kHighTextureLength = 512;
constexpr int kLowTextureLength = 32;

// The masks of one letter: white, transparent where the letter is (alpha below 0.9 marks a letter
// cell), opaque around it.
struct LetterMasks {
  std::shared_ptr<Engine::Texture2D> high;  // 512 × 512
  std::shared_ptr<Engine::Texture2D> low;   // 32 × 32
  std::shared_ptr<Engine::Sprite> letter;   // the letter in white on clear, for the letter image
};
// The masks of 'a' to 'z', from the default font's glyphs.
LetterMasks MakeLetterMasks(char letter);

// Bilinear reduction of `pixels` (`width` × `height`, rows bottom first) to `newWidth` × `newHeight`:
// source steps of (size − 1) / new size, unclamped interpolation between neighbours.
std::vector<Engine::Color> ResizePixels(const std::vector<Engine::Color>& pixels, int width, int height,
                                        int newWidth, int newHeight);
// The painted share in percent of the letter cells of `maskLow` (alpha below 0.9): a cell counts
// unless its paint is near white; the total starts at 1. Rounded halves to even.
struct Coverage {
  int painted = 0;
  int total = 1;
  int percent = 0;
};
Coverage MeasureCoverage(const std::vector<Engine::Color>& reducedBody,
                         const std::vector<Engine::Color>& maskLow);
// What the letter measures when every pixel of it is painted in `paint` (edges blended as the high
// mask blends them).
int FullCoverage(const std::vector<Engine::Color>& highMask, int size,
                 const std::vector<Engine::Color>& maskLow, Engine::Color paint);

class StemNatureWritingPlane : public Engine::MonoBehaviour {
 public:
  static constexpr int CLEAR_DELAY_FRAME = 3;

  Engine::Ref<Engine::Camera> brushCamera;
  Engine::Ref<Engine::RawImage> rawImage;
  Engine::Ref<Engine::SpriteRenderer> brushMask;
  Engine::Ref<Engine::RawImage> body;
  std::shared_ptr<Engine::RenderTexture> renderTexture;
  std::shared_ptr<Engine::Texture2D> bodyTexture;
  std::shared_ptr<Engine::Texture2D> maskLow;
  std::vector<Engine::Color> maskLowColors;
  std::function<void()> OnApply;

  Engine::Routine Show(char letter);
  // The marks read into the body's texture, then OnApply.
  void Apply();
  int CalculatePercent() const;
  const LetterMasks* Masks(char letter);

 protected:
  void Awake() override;

 private:
  std::array<LetterMasks, 26> masks_;
};

class StemNatureWritingBrush : public Engine::MonoBehaviour {
 public:
  GameHost game;
  float Limit = 0.8f;
  Engine::Ref<Engine::RectTransform> rect;
  Engine::Ref<Engine::Camera> brushCamera;
  Engine::Ref<Engine::GameObject> clearObject;
  std::vector<Engine::Ref<Engine::Transform>> brushes;
  int writingSfxIdx = 10;

  void ApplyColor(Engine::Color color);
  Engine::Routine Clear();
  void DisplayBrush(bool show);
  Engine::Vector3 FindPos(Engine::Vector2 screen) const;
  bool IsInRect() const;

 protected:
  void Awake() override;
  void Update() override;
};

class StemNatureWritingView : public Engine::MonoBehaviour {
 public:
  GameHost game;
  float colorFadeDuration = 1;
  Engine::Ref<Engine::Image> alphabetImage, outlineImage, maskWithBgImage;
  Engine::Ref<Engine::RawImage> rawImage;
  Engine::Ref<Engine::Animator> animator, outlineAnimator;
  Engine::Ref<Engine::ParticleSystem> completeParticle;
  std::array<Engine::Color, 3> brushColors{};
  std::array<int, 26> completePercents{};
  Engine::Ref<StemNatureWritingBrush> brush;
  Engine::Ref<StemNatureWritingPlane> Plane;

  Engine::Routine Show(WritingFrame::Keyword keyword);
  Engine::Routine ShowAlphabet(char letter);
  Engine::Routine Hide();
  void OnApply();
  void OnTutorialOrAffordance();

  bool IsShowing() const { return isShowing_; }
  void SetIsShowing(bool showing);
  bool IsTouchable = false;
  int LetterIndex() const { return letterIndex_; }
  int CompletePercent() const { return completePercent_; }
  const std::string& Letters() const { return letters_; }
  // The measures of the strokes of this activity, in order.
  const std::vector<int>& Measures() const { return measures_; }

 protected:
  void Awake() override;

 private:
  Engine::Routine GoToNext(int percent);
  Engine::Routine Prompt();
  std::string letters_;
  int letterIndex_ = 0;
  int completePercent_ = 0;
  Activities::PromptCount affordanceCount_;
  bool isShowing_ = false;
  bool advancing_ = false;
  std::vector<int> measures_;
};

}  // namespace StemNatureWriting
