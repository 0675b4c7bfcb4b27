#pragma once
// The card of one book's game (`Game`, a PhotoBookManager): pressed while the game allows a drag,
// it comes up on top of the rope under the finger with the pick sound and the line recorder
// started; a tap or a drop releases it. Its flight and its return set the game's state.
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/quiz_memory_sorting/photo_book/PhotoBookManager.h"
#include "activities/quiz_memory_sorting/photo_book/PhotoBookParts.h"

namespace PhotoBook {

template <class Game>
class PhotoBookGameCard : public PhotoBookCard {
 protected:
  void Awake() override {
    auto* piece = this->gameObject()->template AddComponent<Activities::DragPiece>();
    piece->settings.returnHomeOnTap = false;
    piece->settings.raiseWhileDragging = false;
    Engine::Ref<PhotoBookGameCard> self = this;
    piece->mayPress = [self](const Activities::DragPiece&) {
      auto* game = Game::Instance();
      return self && self->idle() && !self->goal && game && game->GetAbleDrag();
    };
    piece->onPress = [self](Activities::DragPiece& p) {
      if (self) self->PickUp(p);
    };
    piece->onTap = [self](Activities::DragPiece&) {
      if (self) self->Release();
    };
    piece->onDrop = [self](Activities::DragPiece&, Engine::GameObject*,
                           const std::vector<Engine::RaycastResult>&) {
      if (self) self->Release();
    };
  }

  bool HasGame() const override { return Game::Instance() != nullptr; }
  void PlayEffectSound(int index) override { Game::Instance()->PlayEffectSound(index); }
  void Flying() override { Game::Instance()->SetState(GameState::Sticker); }
  void BackHome() override { Game::Instance()->SetState(GameState::Wait); }
  void StartNextQuiz() override { Game::Instance()->StartNextQuiz(); }

 private:
  void PickUp(Activities::DragPiece& piece) {
    auto* game = Game::Instance();
    if (!game) return;
    // The rope piece that carries the card is drawn on top.
    if (auto* slot = transform()->parent())
      if (auto* rope = slot->parent()) rope->SetAsLastSibling();
    game->PlayEffectSound(3);
    game->SetState(GameState::Drag);
    transform()->SetPosition(piece.pressWorldPoint());
    canTouch = false;
    game->StartRecod();
  }
};

}  // namespace PhotoBook
