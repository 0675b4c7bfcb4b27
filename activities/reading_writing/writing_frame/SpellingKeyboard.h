#pragma once
// The spelling keyboard of the writing games: keys that each type a letter or a unit, and a row
// of letter slots showing the word being spelled. A slot shows its letter, a crossed-out sign over
// a wrong one and its animator's integer "state"; the activity judges every press and tells the
// slots what to show. A scene builds its slots with `SpellingKeyboard::MakeSlot`:
//
//   auto* slot = WritingFrame::SpellingKeyboard::MakeSlot<TalkWritingAlphabet>(
//       "Slot", parent, {}, {.size = {90, 110}, .textSize = {90, 100}, .controller = "Slot"});
#include <string>

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace WritingFrame {

// One letter slot.
class SpellingSlot : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> txt;
  Engine::Ref<Engine::Image> wrongSign;
  // One point per letter "a" .. "z": where the wrong sign over that letter stands.
  Engine::Ref<Engine::Transform> pos;
  Engine::Ref<Engine::Animator> anim;

  std::string Letter() const { return txt ? txt->text() : std::string{}; }
  void SetLetterText(const std::string& text);
  // The wrong sign moved to the point named `point` (where there is one) and shown, or hidden.
  void SetWrongSign(const std::string& point, bool show);

 protected:
  // The animator's "state", the animator switched on first.
  void SetState(int state);
};

// The parts of the keyboard as a scene builds them.
struct SpellingKeyboard {
  struct SlotLook {
    Engine::Vector2 size;
    Engine::Vector2 textSize;
    // The name of the slot's animator controller.
    const char* controller = "Slot";
  };

  // A slot of type `Slot` (a `SpellingSlot`) on a light panel under `parent`: its letter, its wrong
  // sign (hidden), its letter points and its animator.
  template <class Slot>
  static Slot* MakeSlot(std::string name, Engine::Transform* parent, Engine::Vector2 at,
                        const SlotLook& look) {
    auto* image = SlotImage(std::move(name), parent, at, look);
    auto* slot = image->gameObject()->template AddComponent<Slot>();
    FillSlot(slot, image, look);
    return slot;
  }

 private:
  static Engine::Image* SlotImage(std::string name, Engine::Transform* parent, Engine::Vector2 at,
                                  const SlotLook& look);
  static void FillSlot(SpellingSlot* slot, Engine::Image* image, const SlotLook& look);
};

}  // namespace WritingFrame
