#pragma once
// Checks a book page outside the book: takes the narrator on its own object and the first page
// under `parent` (child i of the parent's first child, then child i of the parent, for i from 0;
// the page set in the scene when there is none), loads it, and one second later reads it once.
// Restart reads it again.
#include "books/reader/BookPage.h"
#include "books/reader/Narrator.h"
#include "platform/scene/GameObject.h"

class TestScenes : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Transform> parent;
  Engine::Ref<VeskBook2::Pages::BookPage> page;
  // Seconds left before the page is read.
  float timer = 1;

  void Restart();
  VeskBook2::Narration::Narrator* narrator() const { return narrator_.Get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<VeskBook2::Narration::Narrator> narrator_;
  bool read_ = false;
};
