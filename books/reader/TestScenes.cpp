/*
 * Awake finds and loads the page, Update waits until it can be read, and Restart repeats the
 * reading without a new countdown.
 */
#include "books/reader/TestScenes.h"

#include <algorithm>

#include "platform/scene/Runtime.h"

namespace {

VeskBook2::Pages::BookPage* PageAt(Engine::Transform* holder, int i) {
  if (!holder || i >= holder->childCount()) return nullptr;
  return holder->GetChild(i)->GetComponent<VeskBook2::Pages::BookPage>();
}

}  // namespace

void TestScenes::Awake() {
  narrator_ = GetComponent<VeskBook2::Narration::Narrator>();
  if (auto* holder = parent.Get()) {
    Engine::Transform* first = holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
    // The larger child count is used so that neither list is cut short; PageAt returns null past
    // the end of the other.
    int count = std::max(holder->childCount(), first ? first->childCount() : 0);
    for (int i = 0; i < count; ++i) {
      auto* found = PageAt(first, i);
      if (!found) found = PageAt(holder, i);
      if (found) {
        page = found;
        break;
      }
    }
  }
  if (page) page->LoadPage();
}

void TestScenes::Update() {
  if (read_) return;
  timer -= Engine::Time::deltaTime();
  // A page that loads late is read on the first update after it is ready.
  if (timer > 0 || !page || !page->IsLoaded() || !narrator_) return;
  read_ = true;
  narrator_->ReadPage(page.Get());
}

void TestScenes::Restart() {
  if (page && narrator_) narrator_->ReadPage(page.Get());
}
