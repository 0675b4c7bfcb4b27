#pragma once
// What the rhyme-detection board looks like: the drawn trains, wheels, speaker and rails, the word
// signs that show a word's picture and its written form, and the glide that brings a bottom train
// in and takes it out as its animator's states say.
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/render/Compositor.h"
#include "platform/scene/GameObject.h"

namespace RhymeDetection {

// The drawn pictures of the board (one per world).
namespace Art {
std::shared_ptr<Engine::Sprite> Locomotive();
std::shared_ptr<Engine::Sprite> QuizCar();
std::shared_ptr<Engine::Sprite> Wagon();
std::shared_ptr<Engine::Sprite> Wheels();
std::shared_ptr<Engine::Sprite> Speaker();
std::shared_ptr<Engine::Sprite> QuestionMark();
std::shared_ptr<Engine::Sprite> Rails();
}  // namespace Art

// Folders of the words' pictures and of their written forms.
inline constexpr const char* kPictureFolder = "rhyme_detection_pictures";
inline constexpr const char* kWordFolder = "rhyme_detection_words";

// A sign with a word: its picture on child "Picture" and the word written on child "Word", each
// fitted into the box its renderer's size gives. A word with no picture of its own leaves that
// part empty; the card itself shows only with a word on it.
class DetectionWordSign : public Engine::MonoBehaviour {
 public:
  void Show(const std::string& keyword);
  const std::string& keyword() const { return keyword_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::SpriteRenderer> card_, picture_, word_;
  Engine::Vector2 pictureBox_, wordBox_;
  std::string keyword_;
};

// Glides its object along x as the animator beside it plays: "In" from `enterX` to `homeX`, "Out"
// from there to `leaveX`, each over `glideSeconds`; a hop on "Affordance". Before its first "In" it
// waits off screen at `enterX`.
class DetectionTrainGlide : public Engine::MonoBehaviour {
 public:
  float homeX = 0;
  float enterX = 18;
  float leaveX = -18;
  float glideSeconds = 1;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Animator> animator_;
  std::string state_;
  float from_ = 0, to_ = 0, elapsed_ = 0, baseY_ = 0;
  bool gliding_ = false, hopping_ = false;
};

}  // namespace RhymeDetection
