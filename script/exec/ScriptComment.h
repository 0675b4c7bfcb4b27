#pragma once
// Comments on a stage's node canvas: coloured boxes of free text placed by the authoring editor.
// They take no part in running. A stage writes its comments between its variable lines and its
// node blocks; in a running app, and for read-only stages, their blocks are passed over.
//
//   <comment type=box pos=[X:0 Y:0] col=[R:0 G:1 B:0 A:1] tex=[R:1 G:1 B:1 A:1] size=[X:200 Y:100]>
//   the text, "<" and ">" written as "&lt;" and "&gt;"
//   </comment>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Math.h"

namespace VeskScript {

class ScriptLineReader;
class ScriptStage;
class ScriptWriter;

enum class CommentType : int32_t { None = 0, Box = 1 };

// The lower-case name written in the file.
std::string CommentTypeName(CommentType type);

class ScriptComment {
 public:
  static constexpr const char* DefaultText = "New comment";
  static constexpr const char* EndLine = "</comment>";

  virtual ~ScriptComment() = default;
  ScriptComment(const ScriptComment&) = delete;
  ScriptComment& operator=(const ScriptComment&) = delete;

  CommentType Type() const { return commentType_; }
  ScriptStage* Stage() const { return stage_; }
  const std::string& Text() const { return text_; }
  // No text stores the empty text.
  void SetText(std::optional<std::string> text);
  Engine::Vector2 Position() const { return position_; }
  void SetPosition(Engine::Vector2 position);
  Engine::Color BackgroundColor() const { return bgColor_; }
  void SetBackgroundColor(Engine::Color color);
  Engine::Color TextColor() const { return textColor_; }
  void SetTextColor(Engine::Color color);
  const Engine::Rect& Bounds() const { return bounds_; }
  bool IsLocked() const { return isLocked_; }
  void SetIsLocked(bool locked) { isLocked_ = locked; }
  bool IsModified() const { return isModified_; }

  // Tells the stage once; later calls do nothing until the comment is written with the unset flag.
  void SetModified();
  void RecalculateBounds() { bounds_ = CalculateBounds(position_); }

  virtual std::string ToString() const { return text_; }
  virtual Engine::Rect CalculateBounds(Engine::Vector2 position) const = 0;
  // The kind's own header properties, each after a blank.
  virtual void SerializeProperties(ScriptWriter& writer) const = 0;
  // A comment of the same kind and values on another stage.
  virtual std::unique_ptr<ScriptComment> CreateCopy(ScriptStage& stage) const = 0;

  void Serialize(ScriptWriter& writer, bool unsetModified);

  // The block in a text, split into lines (empty lines dropped); null when it holds no comment.
  static std::unique_ptr<ScriptComment> Parse(ScriptStage& stage, std::string_view text);
  static std::unique_ptr<ScriptComment> Parse(ScriptStage& stage, ScriptLineReader& reader);
  // Reads through the end line. Outside the authoring editor and for read-only stages the block is
  // dropped. An unknown type name throws ArgumentException; a malformed block gives null.
  static std::unique_ptr<ScriptComment> Parse(ScriptStage& stage, std::optional<std::string_view> firstLine,
                                              ScriptLineReader& reader);

 protected:
  ScriptComment(CommentType type, ScriptStage* stage, std::optional<std::string> text, Engine::Vector2 position);
  void CopyColorsTo(ScriptComment& copy) const {
    copy.bgColor_ = bgColor_;
    copy.textColor_ = textColor_;
  }

 private:
  static std::unique_ptr<ScriptComment> ParseLines(ScriptStage& stage, const std::vector<std::string>& lines);

  CommentType commentType_;
  ScriptStage* stage_;
  std::string text_;
  Engine::Vector2 position_;
  Engine::Color bgColor_{0, 1, 0, 1};
  Engine::Color textColor_{1, 1, 1, 1};
  Engine::Rect bounds_;
  bool isModified_ = false;
  bool isLocked_ = true;
};

// A rectangle of the given size centred on its position.
class ScriptCommentBox final : public ScriptComment {
 public:
  static constexpr Engine::Vector2 DefaultSize{200, 100};

  ScriptCommentBox(ScriptStage* stage, std::optional<std::string> text, Engine::Vector2 position, Engine::Vector2 size);

  Engine::Vector2 Size() const { return size_; }
  void SetSize(Engine::Vector2 size);

  Engine::Rect CalculateBounds(Engine::Vector2 position) const override;
  void SerializeProperties(ScriptWriter& writer) const override;
  std::unique_ptr<ScriptComment> CreateCopy(ScriptStage& stage) const override;

  // Null without a readable "size".
  static std::unique_ptr<ScriptCommentBox> Parse(ScriptStage& stage, std::string text, Engine::Vector2 position,
                                                 const std::map<std::string, std::string, std::less<>>& properties);

 private:
  Engine::Vector2 size_;
};

}  // namespace VeskScript
