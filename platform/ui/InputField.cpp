/*
 * Turns each frame's keys and typed characters into edits of one text while the field has focus.
 * Update filters typed characters through Accepts and hands the result to Set, which stores it,
 * redraws the label and then notifies. Activating a field selects it, and losing the selection
 * ends its edit through OnDeselect. Return and Tab leave the field by way of the same focus state.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

// Applies the character limit but not the content type, which Update checks for typed characters
// only. Text equal to the current one ends here, with no redraw and no event. The label is
// refreshed before listeners run, so they find it up to date.
void InputField::Set(std::string text, bool notify) {
  text = Utf8::Sanitize(text);
  if (characterLimit > 0 && Utf8::Length(text) > static_cast<std::size_t>(characterLimit))
    text = Utf8::Substring(text, 0, static_cast<std::size_t>(characterLimit));
  if (text == text_) return;
  text_ = std::move(text);
  Refresh();
  if (notify) onValueChanged.Invoke(text_);
}

std::string InputField::shownText() const {
  if (contentType != ContentType::Password && contentType != ContentType::Pin) return text_;
  // A dot for each character.
  std::string dots;
  for (std::size_t i = Utf8::Length(text_); i > 0; --i) dots += "\u2022";
  return dots;
}

void InputField::Refresh() {
  // The caret stands after the text while the field takes typing.
  if (Text* shown = textComponent.Get()) shown->SetText(focused_ ? shownText() + "|" : shownText());
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && !focused_);
}

bool InputField::Accepts(const std::string& text, char32_t c) const {
  bool digit = c >= '0' && c <= '9';
  bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  switch (contentType) {
    case ContentType::IntegerNumber:
      return digit || (c == '-' && text.empty());
    case ContentType::DecimalNumber:
      // After "1.5" a second "." or "," is refused, and "-" passes only as the first character.
      return digit || (c == '-' && text.empty()) ||
             ((c == '.' || c == ',') && text.find_first_of(".,") == std::string::npos);
    case ContentType::Pin:
      return digit;
    case ContentType::Alphanumeric:
      return digit || letter;
    case ContentType::Name:
      // Everything beyond ASCII passes, so accented letters are accepted without a table of them.
      return letter || c == ' ' || c == '\'' || c == '-' || c > 0x7F;
    case ContentType::EmailAddress:
      return digit || letter ||
             (c > ' ' && c < 0x7F &&
              std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos);
    default:
      // Password, Standard and Autocorrected come here: control characters below the space are
      // refused, except a line break in a MultiLineNewline field.
      return c >= ' ' || (c == '\n' && lineType == LineType::MultiLineNewline);
  }
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || readOnly) return;
  bool was = focused_;
  focused_ = true;
  Select();
  // A field already focused is selected again but not redrawn.
  if (!was) Refresh();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener or a later OnDeselect that calls this again returns at
  // once and onEndEdit fires once per edit.
  focused_ = false;
  Refresh();
  onEndEdit.Invoke(text_);
}

InputField* InputField::NextField() const {
  // Reading order: rows from the top of the screen, left to right in a row.
  struct Place {
    InputField* field;
    float top, left;
  };
  std::vector<Place> places;
  for (InputField* field : FindObjectsOfType<InputField>()) {
    // This field stays in the list even when it is unusable itself, since its place is where the
    // search starts.
    if (field != this && (!field->isActiveAndEnabled() || !field->IsInteractable() || field->readOnly))
      continue;
    auto* rect = dynamic_cast<RectTransform*>(field->transform());
    if (!rect) continue;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Rounding puts fields with tops at 99.8 and 100.2 in the same row, so that left to right
    // decides between them.
    places.push_back({field, std::round(corners[1].y), corners[0].x});
  }
  std::sort(places.begin(), places.end(),
            [](const Place& a, const Place& b) { return a.top != b.top ? a.top > b.top : a.left < b.left; });
  auto at = std::find_if(places.begin(), places.end(), [this](const Place& p) { return p.field == this; });
  if (at == places.end() || places.size() < 2) return nullptr;
  ++at;
  return at == places.end() ? places.front().field : at->field;
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
  if (!focused_) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
  DeactivateInputField();
  Selectable::OnDeselect(e);
}

void InputField::Update() {
  bool changed = FollowInteractable();
  // A field that Tab moved to takes the keys from the next frame on (the frame's keys went to
  // the one before).
  if (!focused_ || ignoredFrame_ == Time::frameCount()) {
    if (!changed) DrawActivity::Quiet();
    return;
  }
  if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
    // Counted in code points, so deleting "é" removes both of its bytes.
    std::size_t n = Utf8::Length(text_);
    Set(Utf8::Substring(text_, 0, n - 1), true);
  }
  if ((Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) &&
      lineType != LineType::MultiLineNewline) {
    // Copied before the edit ends, because an onEndEdit listener may change the text; onSubmit
    // still gets what was entered.
    std::string done = text_;
    DeactivateInputField();
    onSubmit.Invoke(done);
    return;
  }
  const std::string& typed = Input::inputString();
  if (!typed.empty()) {
    // Characters gather in a copy and reach Set once, so a frame's typing raises at most one
    // onValueChanged. Accepts sees the copy as it grows: "--5" typed into an empty number field
    // gives "-5".
    std::string next = text_;
    // Counted as it grows: a pasted text of any length is taken in one pass.
    std::size_t length = Utf8::Length(next);
    for (char32_t c : Utf8::CodePoints(typed)) {
      if (characterLimit > 0 && length >= static_cast<std::size_t>(characterLimit)) break;
      if (c == '\r' || c == '\t') continue;
      if (!Accepts(next, c)) continue;
      Utf8::Append(next, c);
      ++length;
    }
    Set(std::move(next), true);
  }
  if (Input::GetKeyDown(KeyCode::Tab)) {
    if (InputField* next = NextField(); next && next != this) {
      // Marked before activation: if the next field's Update runs later in this frame, Tab is
      // still down and would move the focus on once more.
      next->ignoredFrame_ = Time::frameCount();
      next->ActivateInputField();
    }
  }
}

}  // namespace Engine
