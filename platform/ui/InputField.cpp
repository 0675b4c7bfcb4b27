#include "platform/ui/InputField.h"

#include "platform/input/Input.h"
#include "platform/runtime/Utf8.h"

namespace Engine {

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Set(std::string text, bool notify) {
  text = Utf8::Sanitize(text);
  if (characterLimit > 0 && Utf8::Length(text) > static_cast<std::size_t>(characterLimit))
    text = Utf8::Substring(text, 0, static_cast<std::size_t>(characterLimit));
  if (text == text_) return;
  text_ = std::move(text);
  Refresh();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
  if (Text* shown = textComponent.Get()) {
    if (contentType == ContentType::Password || contentType == ContentType::Pin)
      shown->SetText(std::string(Utf8::Length(text_), '*'));
    else
      shown->SetText(text_);
  }
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

bool InputField::Accepts(const std::string& text, char32_t c) const {
  bool digit = c >= '0' && c <= '9';
  bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  switch (contentType) {
    case ContentType::IntegerNumber:
      return digit || (c == '-' && text.empty());
    case ContentType::DecimalNumber:
      return digit || (c == '-' && text.empty()) ||
             ((c == '.' || c == ',') && text.find_first_of(".,") == std::string::npos);
    case ContentType::Pin:
      return digit;
    case ContentType::Alphanumeric:
      return digit || letter;
    case ContentType::Name:
      return letter || c == ' ' || c == '\'' || c == '-' || c > 0x7F;
    case ContentType::EmailAddress:
      return digit || letter ||
             (c > ' ' && c < 0x7F &&
              std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos);
    default:
      return c >= ' ' || (c == '\n' && lineType == LineType::MultiLineNewline);
  }
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || readOnly) return;
  focused_ = true;
  Select();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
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
  Selectable::Update();
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
    std::size_t n = Utf8::Length(text_);
    Set(Utf8::Substring(text_, 0, n - 1), true);
  }
  if (Input::GetKeyDown(KeyCode::Return) && lineType != LineType::MultiLineNewline) {
    std::string done = text_;
    DeactivateInputField();
    onSubmit.Invoke(done);
    return;
  }
  const std::string& typed = Input::inputString();
  if (typed.empty()) return;
  std::string next = text_;
  for (char32_t c : Utf8::CodePoints(typed)) {
    if (characterLimit > 0 && Utf8::Length(next) >= static_cast<std::size_t>(characterLimit)) break;
    if (c == '\r') continue;
    if (!Accepts(next, c)) continue;
    Utf8::Append(next, c);
  }
  Set(std::move(next), true);
}

}  // namespace Engine
