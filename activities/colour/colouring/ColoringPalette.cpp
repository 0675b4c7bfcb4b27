/*
 * A crayon tap passes through the palette's own checks, then becomes the selected index, goes to
 * the action callback as a colour, and updates which crayon looks raised. The host supplies the
 * state those checks read, and is asked to reset the affordance and speak the entry's voice. An
 * accepted tap also starts a click delay shared by all three palettes through canClick. The
 * callback has to be set beforehand, by Init or InitWithPaletteColors, for the colour to reach
 * anything.
 */
#include "activities/colour/colouring/ColoringPalette.h"

#include "activities/colour/colouring/ColoringHints.h"
#include "activities/colour/colouring/ColoringHost.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"

namespace Colouring {

void PaletteBase::DisplayTrash(bool usable) {
  if (trashes.size() > 0 && trashes[0]) trashes[0]->SetActive(!usable);
  if (trashes.size() > 1 && trashes[1]) trashes[1]->SetActive(usable);
}

// An index that matches no entry lowers every crayon. Either picture of an entry may be missing.
void PaletteBase::Raise(int clicked) {
  for (int i = 0; i < Count(); ++i) {
    auto& p = palettes[static_cast<size_t>(i)];
    if (p.obj) p.obj->SetActive(i != clicked);
    if (p.obj_up) p.obj_up->SetActive(i == clicked);
  }
}

// The click handlers test canClick before they start this, so a tap during the wait is dropped
// rather than queued.
Engine::Routine PaletteBase::DelayClick() {
  canClick = false;
  co_await Engine::WaitForSeconds(DelayClickDuration);
  canClick = true;
}

// ---- Rhyme ----

std::string ColoringPalette::ColorSelected() const {
  if (index < 0 || index >= Count()) return {};
  return Engine::EnumName(static_cast<ColoringColorType>(palettes[static_cast<size_t>(index)].type));
}

void ColoringPalette::OnClickCrayon(int clicked) {
  auto* m = host.Get();
  if (!m) return;
  const auto type = static_cast<ColoringColorType>(clicked);
  // Reported before the checks below, so a wrong colour or a tap during the click delay still
  // reaches the host.
  m->DataCollectionSelectionAction(type, type == m->CurrentColorType);
  if (type == ColoringColorType::eraser && !m->IsSelectColor) return;
  if (type != ColoringColorType::eraser && type != m->CurrentColorType) return;
  if (!canClick || clicked >= Count() || clicked < 0) return;
  // Tested before IsSelectColor is set: the first accepted tap only marks the colour as picked,
  // and a later one raises IsSkipButtonUp. Swapping the two lines would raise it on the first tap
  // too.
  if (m->IsSelectColor) m->IsSkipButtonUp = true;
  m->IsSelectColor = true;
  if (auto* affordance = m->Affordance()) affordance->ResetValue();
  index = clicked;
  StartRoutine(DelayClick());
  const auto& entry = palettes[static_cast<size_t>(clicked)];
  if (action) action(entry.color);
  Raise(clicked);
  // With target 3 and five entries, crayons 1, 2 and 4 slide to HidePos while 3 stays. An eraser
  // tap moves nothing.
  if (clicked != 0) {
    for (int i = 1; i < Count(); ++i)
      if (i != static_cast<int>(m->CurrentColorType))
        Slide(palettes[static_cast<size_t>(i)].obj.Get(), HidePos);
  }
  if (!entry.voice.empty()) m->Say(Engine::EnumName(static_cast<ColoringColorType>(entry.type)), entry.voice);
}

void ColoringPalette::Slide(Engine::GameObject* crayon, float x) {
  auto* m = host.Get();
  if (!crayon || !m) return;
  Engine::TweenLocalMoveX(crayon->transform(), x, m->AssistanceMoveDuration).SetEase(m->AssistanceEase);
}

// Starts at 1 to leave the eraser alone. The selected index is kept, so ColorSelected still names
// the last crayon.
void ColoringPalette::ResetValue() {
  for (int i = 1; i < Count(); ++i) {
    auto& p = palettes[static_cast<size_t>(i)];
    if (p.obj) p.obj->SetActive(true);
    if (p.obj_up) p.obj_up->SetActive(false);
    Slide(p.obj.Get(), ResetPos);
  }
}

Engine::Color ColoringPalette::FindColor(ColoringColorType type) const {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= Count()) return Engine::Color::white();
  return palettes[static_cast<size_t>(i)].color;
}

}  // namespace Colouring

namespace Zentri {

std::string ColoringPalette::ColorSelected() const {
  if (index < 0 || index >= Count()) return {};
  return Engine::EnumName(static_cast<ColoringPaletteColor>(palettes[static_cast<size_t>(index)].type));
}

void ColoringPalette::OnClickCrayon(int clicked) {
  auto* m = host.Get();
  if (!m || !m->enablePaint || !canClick || clicked >= Count() || clicked < 0) return;
  if (auto* affordance = m->Affordance()) affordance->ResetValue();
  index = clicked;
  StartRoutine(DelayClick());
  const auto& entry = palettes[static_cast<size_t>(clicked)];
  if (action) action(entry.color);
  Raise(clicked);
  if (!entry.voice.empty())
    m->Say(Engine::EnumName(static_cast<ColoringPaletteColor>(clicked)), Engine::Format(Prefix, entry.voice));
}

void ColoringPalette::InitWithPaletteColors(std::function<void(Engine::Color)>,
                                            const std::vector<ColoringPaletteColor>&) {}

// The pointer refers into palettes, so it must not be kept across a change to that vector.
const ColoringPalette::Palette* ColoringPalette::FindPalette(ColoringPaletteColor color) const {
  for (auto& p : palettes)
    if (p.type == static_cast<int>(color)) return &p;
  return nullptr;
}

// Slot s shows types[s - 1], as slot 0 is the eraser: colours {3, 1} give the map 0→0, 3→1, 1→2. A
// colour without an entry leaves its slot untouched and unmapped; a repeated colour maps to its
// last slot.
void ColorsColoringPalette::InitWithPaletteColors(std::function<void(Engine::Color)> callback,
                                                  const std::vector<ColoringPaletteColor>& colors) {
  action = std::move(callback);
  types = colors;
  buttonMap = {{0, 0}};
  for (size_t s = 1; s < crayons.size() && s <= types.size(); ++s) {
    const auto* entry = FindPalette(types[s - 1]);
    if (!entry) continue;
    auto raised = crayonUps.size() > s ? crayonUps[s] : Engine::Ref<Engine::Image>{};
    // The entry's resting and raised pictures, as they are drawn.
    auto take = [entry](const Engine::Ref<Engine::GameObject>& from, Engine::Image* to) {
      if (!to) return;
      auto* picture = from ? from->GetComponent<Engine::Image>() : nullptr;
      if (picture) to->SetSprite(picture->sprite());
      // Without a picture to copy, the slot keeps its own sprite and is tinted with the entry's
      // colour.
      to->SetColor(picture ? picture->color() : entry->color);
    };
    take(entry->obj, crayons[s].Get());
    take(entry->obj_up, raised.Get());
    if (crayons[s]) crayons[s]->gameObject()->SetActive(true);
    if (s < buttons.size() && buttons[s]) buttons[s]->Apply(entry->type);
    buttonMap[entry->type] = static_cast<int>(s);
  }
}

void ColorsColoringPalette::OnClickCrayon(const Colouring::ColorsColoringCrayonButton* button) {
  if (button) OnClickCrayon(button->Index());
}

// Takes a colour value, not a slot; buttonMap turns it into the slot to raise.
void ColorsColoringPalette::OnClickCrayon(int clicked) {
  auto* m = host.Get();
  if (!m || !m->enablePaint || !canClick) return;
  if (clicked != 0 && clicked != static_cast<int>(m->itemColor)) return;
  const auto slot = buttonMap.find(clicked);
  if (slot == buttonMap.end() || clicked >= Count()) return;
  if (auto* affordance = m->Affordance()) affordance->ResetValue();
  index = clicked;
  StartRoutine(DelayClick());
  const auto& entry = palettes[static_cast<size_t>(clicked)];
  if (action) action(entry.color);
  // Raise works by entry index, but these crayons stand by slot, so they are switched here. The
  // bound includes types.size() because of the eraser: two colours use slots 0 to 2.
  for (size_t s = 0; s < crayons.size() && s <= types.size(); ++s) {
    const bool up = static_cast<int>(s) == slot->second;
    if (crayons[s]) crayons[s]->gameObject()->SetActive(!up);
    if (s < crayonUps.size() && crayonUps[s]) crayonUps[s]->gameObject()->SetActive(up);
  }
  if (!entry.voice.empty()) m->Say(Engine::EnumName(m->itemColor), "zentri_" + entry.voice);
}

}  // namespace Zentri
