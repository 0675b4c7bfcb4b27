#pragma once
// A text input field: focused by a tap or a click, fed by the typed characters of each frame
// (Backspace deletes, Return or Enter ends a single-line edit and submits it, Tab moves on to the
// next field in reading order), limited in length (code points) and filtered by its content
// type. Its text component shows the text (a dot for each character of a password) with a caret
// after it while the field takes typing; the placeholder shows while it is empty and unfocused.
#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Engine {

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ContentType {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8
  };
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
  using OnChangeEvent = UIEvent<const std::string&>;
  using SubmitEvent = UIEvent<const std::string&>;

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  int characterLimit = 0;  // 0: none
  bool readOnly = false;
  OnChangeEvent onValueChanged;
  SubmitEvent onEndEdit;
  SubmitEvent onSubmit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool isFocused() const { return focused_; }
  // What the text component shows without the caret: the text, or dots for a password.
  std::string shownText() const;
  // The field Tab moves to: the next usable field below or to the right, the first after the
  // last; none when this is the only one.
  InputField* NextField() const;
  void ActivateInputField();
  void DeactivateInputField();
  // Whether `c` may be typed at the end of `text` under the content type.
  bool Accepts(const std::string& text, char32_t c) const;

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
  // Another object selected: the edit ends, so typing goes to one field only.
  void OnDeselect(BaseEventData& e) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnCloned(const CloneMap& map) override {
    onValueChanged.OnCloned(map);
    onEndEdit.OnCloned(map);
    onSubmit.OnCloned(map);
  }

 private:
  void Set(std::string text, bool notify);
  void Refresh();
  std::string text_;
  bool focused_ = false;
  int ignoredFrame_ = -1;
};

}  // namespace Engine
