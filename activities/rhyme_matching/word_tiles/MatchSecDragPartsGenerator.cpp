/*
 * Waits for the manager to fill the word table, then makes, sizes and tints a tile per word and
 * lists it with the host. The manager later unpauses the tiles through that list, and the last
 * step walks it to fix their homes.
 */
#include "activities/rhyme_matching/word_tiles/MatchSecDragPartsGenerator.h"

#include "activities/common/ActivityBase.h"
#include "activities/rhyme_matching/word_tiles/MatchSecCountUI.h"
#include "activities/rhyme_matching/word_tiles/MatchSecDragParts.h"
#include "platform/ui/RectTransform.h"

namespace ExerciseMatchSec {

void MatchSecDragPartsGenerator::Start() { StartRoutine(GenerateUI()); }

Engine::Routine MatchSecDragPartsGenerator::GenerateUI() {
  // The manager fills the table only after its content checks pass, so a refused exercise gets no
  // tiles.
  co_await Engine::WaitUntil([this] { return !StringTable.empty(); });
  if (countPanel) countPanel->SetItemMaxCount(static_cast<int>(StringTable.size()));
  auto* m = host.Get();
  int height = m ? m->textBoxHeight : 80;
  for (const auto& word : StringTable) {
    if (!dragParts || !content) break;
    auto* tile = dragParts(content.Get());
    if (!tile) continue;
    tile->SetWord(word);
    Activities::ActivityBase::ShowText(word);
    if (auto it = ColorTable.find(word); it != ColorTable.end() && tile->thisImage)
      tile->thisImage->SetColor(it->second);
    // A preferred width of 100 gives a tile 164 wide with a text box of 154; a tile without a text
    // gets 120.
    float width = tile->uiText ? tile->uiText->preferredWidth() + 64 : 120;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(tile->transform()))
      rect->SetSizeDelta({width, static_cast<float>(height)});
    if (tile->uiText)
      if (auto* rect = dynamic_cast<Engine::RectTransform*>(tile->uiText->transform()))
        rect->SetSizeDelta({width - 10, 75});
    tile->SetDragPause(true);
    tile->host = host;
    if (m) m->dragObjList.emplace_back(tile);
  }
  // Gives the layout time to place the tiles before it is switched off and their positions become
  // homes.
  co_await Engine::WaitForSeconds(0.5f);
  if (content)
    if (auto* layout = content->GetComponent<Engine::HorizontalLayoutGroup>()) layout->SetEnabled(false);
  // Each tile's home is its slot in the strip as laid out.
  if (m)
    for (auto& tile : m->dragObjList)
      if (tile && tile->Piece()) tile->Piece()->SetHome();
}

}  // namespace ExerciseMatchSec
