/*
 * Writes canvas comments as text blocks and reads them back. Reading collects the lines up to the
 * end line, splits the header into properties, and hands the unescaped text and position to the
 * box, which reads its own size; the colours are set last. Changes go through setters that raise a
 * modified flag and tell the stage on the first change, and writing with the unset flag lowers it
 * again.
 */
#include "script/exec/ScriptComment.h"

#include <cctype>

#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Value.h"
#include "platform/runtime/ValueTypes.h"
#include "script/document/ScriptUtility.h"
#include "script/document/ScriptWriter.h"
#include "script/exec/ScriptStage.h"

namespace VeskScript {

namespace {

constexpr std::string_view HeaderPrefix = "<comment type=";

// The search goes on behind each replacement, so inserted text is not replaced again. `from` must
// not be empty, since an empty string matches at every position.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The casts matter: std::tolower is undefined for negative values, which a plain char can hold.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// A name, or the number of a value (a number of no value gives no comment).
CommentType ParseCommentType(std::string_view name) {
  // Leading zeros are allowed: "1" and "001" give Box, while "0", "2" and "11" give None. An empty
  // name skips this branch and ends in the exception.
  if (!name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos)
    return name.find_first_not_of('0') == name.size() - 1 && name.back() == '1' ? CommentType::Box : CommentType::None;
  if (EqualsIgnoreCase(name, "none")) return CommentType::None;
  if (EqualsIgnoreCase(name, "box")) return CommentType::Box;
  throw Engine::ArgumentException("Requested value '" + std::string(name) + "' was not found.");
}

// Header properties: a value runs to the last blank before the next "=", or to the ">".
std::map<std::string, std::string, std::less<>> ReadHeaderProperties(std::string_view text) {
  std::map<std::string, std::string, std::less<>> properties;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t equals = text.find('=', start);
    if (equals == std::string_view::npos) break;
    std::size_t end;
    // Values may hold blanks themselves, so the next "=" is found first and the value cut at the
    // blank before its key. In "pos=[X:0 Y:0] col=green>" the "=" after "col" leads back to the
    // blank before "col", which gives pos the value "[X:0 Y:0]".
    std::size_t further = text.find('=', equals + 1);
    if (further != std::string_view::npos) {
      end = text.rfind(' ', further);
      // Without a blank between two "=" there is no next key; reading stops and keeps the
      // properties found so far.
      if (end == std::string_view::npos || end <= equals) break;
    } else {
      end = text.find('>', equals + 1);
      if (end == std::string_view::npos) break;
    }
    // A repeated key keeps its last value.
    properties.insert_or_assign(std::string(text.substr(start, equals - start)),
                                std::string(text.substr(equals + 1, end - equals - 1)));
    start = end + 1;
  }
  return properties;
}

// A missing key and a value that does not read as T give the same empty result. The callers choose
// what that means: a colour keeps its default, while a position or size makes the whole comment
// null.
template <class T>
std::optional<T> ReadProperty(ScriptStage& stage, const std::map<std::string, std::string, std::less<>>& properties,
                              std::string_view key) {
  auto it = properties.find(key);
  if (it == properties.end()) return std::nullopt;
  Engine::Value value =
      ScriptUtility::ParseValue(nullptr, stage.Library(), key, it->second, &Engine::TypeOf<T>(), false, false);
  if (const T* typed = value.As<T>()) return *typed;
  return std::nullopt;
}

std::string ValueText(const Engine::Value& value, ScriptStage* stage) {
  return ScriptUtility::SerializeValue(value, stage ? stage->Library() : nullptr).value_or(std::string());
}

}  // namespace

std::string CommentTypeName(CommentType type) { return type == CommentType::Box ? "box" : "none"; }

// ---- comment ----

ScriptComment::ScriptComment(CommentType type, ScriptStage* stage, std::optional<std::string> text,
                             Engine::Vector2 position)
    : commentType_(type), stage_(stage), text_(text.value_or(std::string())), position_(position) {}

void ScriptComment::SetText(std::optional<std::string> text) {
  text_ = text.value_or(std::string());
  SetModified();
}

void ScriptComment::SetPosition(Engine::Vector2 position) {
  // The position must be stored first, because the bounds are computed from it.
  position_ = position;
  RecalculateBounds();
  SetModified();
}

void ScriptComment::SetBackgroundColor(Engine::Color color) {
  bgColor_ = color;
  SetModified();
}

void ScriptComment::SetTextColor(Engine::Color color) {
  textColor_ = color;
  SetModified();
}

void ScriptComment::SetModified() {
  // The flag also keeps the stage from being told again for each further change.
  if (isModified_) return;
  isModified_ = true;
  if (stage_) stage_->SetModified();
}

void ScriptComment::Serialize(ScriptWriter& writer, bool unsetModified) {
  writer.Write("<comment ");
  writer.Write("type=");
  writer.Write(CommentTypeName(commentType_));
  writer.Write(" pos=");
  writer.Write(ValueText(Engine::Value::Box(position_), stage_));
  writer.Write(" col=");
  writer.Write(ValueText(Engine::Value::Box(bgColor_), stage_));
  writer.Write(" tex=");
  writer.Write(ValueText(Engine::Value::Box(textColor_), stage_));
  SerializeProperties(writer);
  writer.WriteLine(">");
  // Escaping also protects the block's end: a text line "</comment>" is written as
  // "&lt;/comment&gt;" and so does not match the end line when read.
  writer.WriteLine(ReplaceAll(ReplaceAll(text_, "<", "&lt;"), ">", "&gt;"));
  writer.WriteLine(EndLine);
  if (unsetModified) isModified_ = false;
}

std::unique_ptr<ScriptComment> ScriptComment::Parse(ScriptStage& stage, std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = FindLineBreak(text, start);
    // Dropping empty lines also absorbs "\r\n", whose second character would otherwise begin an
    // empty line. Empty lines inside the text are lost here, unlike in the reader form.
    if (end > start) lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return ParseLines(stage, lines);
}

std::unique_ptr<ScriptComment> ScriptComment::Parse(ScriptStage& stage, ScriptLineReader& reader) {
  return Parse(stage, std::nullopt, reader);
}

std::unique_ptr<ScriptComment> ScriptComment::Parse(ScriptStage& stage, std::optional<std::string_view> firstLine,
                                                    ScriptLineReader& reader) {
  std::string_view line;
  // The lines are still read through the end line, so that the caller's next read starts behind
  // the block.
  if (!Engine::Application::isEditor() || stage.IsReadOnly()) {
    while (reader.ReadLine(line))
      if (line == EndLine) break;
    return nullptr;
  }
  std::vector<std::string> lines;
  if (firstLine) lines.emplace_back(*firstLine);
  while (reader.ReadLine(line)) {
    if (line == EndLine) break;
    lines.emplace_back(line);
  }
  return ParseLines(stage, lines);
}

std::unique_ptr<ScriptComment> ScriptComment::ParseLines(ScriptStage& stage, const std::vector<std::string>& lines) {
  if (lines.empty() || !lines[0].starts_with(HeaderPrefix)) return nullptr;
  const std::string& header = lines[0];
  // The type name ends at a blank, so "<comment type=box>" is malformed and gives null.
  std::size_t blank = header.find(' ', HeaderPrefix.size());
  if (blank == std::string::npos) return nullptr;
  std::string_view typeName = std::string_view(header).substr(HeaderPrefix.size(), blank - HeaderPrefix.size());
  auto properties = ReadHeaderProperties(std::string_view(header).substr(blank + 1));

  std::string text;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i] == EndLine) break;
    // The break is added only once there is text, so leading empty lines vanish and inner ones
    // stay: "", "second", "", "last" becomes "second\n\nlast".
    if (!text.empty()) text += '\n';
    text += lines[i];
  }

  // Checked before the type name, so a block without a readable position gives null even when its
  // type is unknown and would throw.
  auto position = ReadProperty<Engine::Vector2>(stage, properties, "pos");
  if (!position) return nullptr;
  std::unique_ptr<ScriptComment> comment;
  // The type None leaves `comment` null, which the check below turns into a null result.
  if (ParseCommentType(typeName) == CommentType::Box)
    comment = ScriptCommentBox::Parse(stage, ReplaceAll(ReplaceAll(text, "&lt;", "<"), "&gt;", ">"), *position, properties);
  if (!comment) return nullptr;
  // Marked modified while the colours are set, so the stage is not told.
  comment->isModified_ = true;
  if (auto color = ReadProperty<Engine::Color>(stage, properties, "col")) comment->SetBackgroundColor(*color);
  if (auto color = ReadProperty<Engine::Color>(stage, properties, "tex")) comment->SetTextColor(*color);
  comment->isModified_ = false;
  return comment;
}

// ---- box ----

ScriptCommentBox::ScriptCommentBox(ScriptStage* stage, std::optional<std::string> text, Engine::Vector2 position,
                                   Engine::Vector2 size)
    : ScriptComment(CommentType::Box, stage, std::move(text), position), size_(size) {
  // The base constructor cannot do this: the virtual CalculateBounds does not reach this class
  // from there, and size_ is not yet set.
  RecalculateBounds();
}

void ScriptCommentBox::SetSize(Engine::Vector2 size) {
  size_ = size;
  RecalculateBounds();
  SetModified();
}

Engine::Rect ScriptCommentBox::CalculateBounds(Engine::Vector2 position) const {
  // The position is the centre, the rectangle starts at its low corner: position (10, 10) with
  // size (20, 40) gives x = 10 - 10 = 0 and y = 10 - 20 = -10.
  return {position.x - size_.x * 0.5f, position.y - size_.y * 0.5f, size_.x, size_.y};
}

void ScriptCommentBox::SerializeProperties(ScriptWriter& writer) const {
  writer.Write(" size=");
  writer.Write(ValueText(Engine::Value::Box(size_), Stage()));
}

// Colours and lock are copied without the marking setters, so the copy starts unmodified and the
// target stage is not told by it.
std::unique_ptr<ScriptComment> ScriptCommentBox::CreateCopy(ScriptStage& stage) const {
  auto copy = std::make_unique<ScriptCommentBox>(&stage, Text(), Position(), size_);
  CopyColorsTo(*copy);
  copy->SetIsLocked(IsLocked());
  return copy;
}

std::unique_ptr<ScriptCommentBox> ScriptCommentBox::Parse(
    ScriptStage& stage, std::string text, Engine::Vector2 position,
    const std::map<std::string, std::string, std::less<>>& properties) {
  auto size = ReadProperty<Engine::Vector2>(stage, properties, "size");
  if (!size) return nullptr;
  return std::make_unique<ScriptCommentBox>(&stage, std::move(text), position, *size);
}

}  // namespace VeskScript
