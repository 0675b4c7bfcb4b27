/*
 * Feeds the carousel from a list of infos: the manager passes on their count, and each card looks
 * up its own info through the shared instance when it is given an index.
 */
#include "engine/widgets/SampleLoopScrollManager.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace Orvane::LoopScroll {

Engine::PerWorld<Engine::Ref<SampleLoopScrollManager>> SampleLoopScrollManager::instance;

void SampleLoopScrollManager::InitList() {
  // The count is set before InitScroll runs.
  if (scroll) scroll->totalCount = static_cast<int>(infos.size());
  InitScroll();
}

void SampleLoopScrollManager::ClickButton(int index) {
  Engine::Log::Write(Engine::LogType::Log, Engine::Format("ClickButton : {0}", index), false);
}

void SampleLoopScrollItem::ScrollCellIndex(int value) {
  LoopScrollItem::ScrollCellIndex(value);
  auto* manager = SampleLoopScrollManager::Instance();
  // The base has already stored the index; a value outside the list leaves the label and picture
  // as they were.
  if (!manager || value < 0 || value >= static_cast<int>(manager->Infos().size())) return;
  if (indexText) indexText->SetText(Engine::Format("{0}", value));
  if (image) image->SetSprite(manager->Infos()[value].sprite);
}

void SampleLoopScrollItem::OnClickItem() {
  LoopScrollItem::OnClickItem();
  if (auto* manager = SampleLoopScrollManager::Instance()) manager->ClickButton(index);
}

}  // namespace Orvane::LoopScroll
