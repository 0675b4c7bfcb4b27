/*
 * Builds a writing area under the given root in one pass and returns the pen component that drives
 * it. The paper, the textured board, the two buttons and the keyword card come first, because the
 * pen is added last and is handed the board, buttons and card view. The caller's layout sets where
 * the parts stand, and the pen lives on the root itself.
 */
#include "activities/reading_writing/writing_frame/FreeWritingBoard.h"

#include "activities/common/SceneKit.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "platform/assets/Texture2D.h"
#include "platform/physics/Collider.h"

namespace WritingFrame {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

Common::FreePenWriting::FreePenWriting* MakeFreeWritingBoard(Engine::Transform* root,
                                                             const FreeWritingBoardLayout& layout) {
  const auto& size = layout.boardSize;
  // One pixel per layout unit, fractions cut off: a 700.5 by 300 board gets a 700 by 300 texture.
  auto texture = Engine::Texture2D::Create(static_cast<int>(size.x), static_cast<int>(size.y));
  // The board keeps only the strokes: a sheet of paper lies beneath it.
  auto* paper = Kit::Image("Paper", root, layout.boardAt, size + Engine::Vector2{24, 24});
  Theme::SetProp(paper, Theme::Prop::Paper, Theme::kLightPanel);
  paper->raycastTarget = false;
  auto* board = Kit::Image("WritingBoard", root, layout.boardAt, size);
  board->SetSprite(Engine::Sprite::FromTexture(texture));
  board->SetColor(Theme::kLightPanel);
  board->gameObject()->SetLayer(layout.layer);
  board->gameObject()->AddComponent<Engine::BoxCollider2D>()->size = size;
  // With the board at x = 0 and the default spacing of 400, the buttons stand at -400 and 400.
  const Engine::Vector2 left{layout.boardAt.x - layout.buttonsApart, layout.boardAt.y};
  const Engine::Vector2 right{layout.boardAt.x + layout.buttonsApart, layout.boardAt.y};
  auto* remove = Kit::Button("Remove", root, left, {100, 100});
  auto* confirm = Kit::Button("Confirm", root, right, {100, 100});
  Theme::StyleButton(confirm, Theme::kAccent);
  Theme::SetIcon(remove, Theme::Icon::Trash);
  Theme::SetIcon(confirm, Theme::Icon::Check);
  auto* card = Kit::Image("Keyword", root, layout.cardAt, layout.cardSize);
  Theme::StylePanel(card, Theme::kLightPanel);
  auto* cardText = Kit::Text("Text", card->transform(), {}, {layout.cardSize.x - 20, layout.cardSize.y - 10});
  cardText->SetFontSize(40);
  auto* view = card->gameObject()->AddComponent<Common::FreePenWriting::KeywordView>();
  view->text = cardText;
  auto* pen = root->gameObject()->AddComponent<Common::FreePenWriting::FreePenWriting>();
  pen->writingBoard = board;
  // A bit mask, not a layer number: layer 8 gives 1 << 8 = 256. It must match the layer set on the
  // board object above.
  pen->drawing_layer = 1 << layout.layer;
  pen->removeBtn = remove;
  pen->confirmHideBtn = confirm;
  pen->keywordView = view;
  pen->penColor = Theme::kDarkInk;
  pen->penWidth = layout.penWidth;
  return pen;
}

}  // namespace WritingFrame
