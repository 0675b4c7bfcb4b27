#pragma once
// Right-to-left reordering of a text for a renderer that lays everything out left to right: the
// text is parsed into nodes (rich-text tags, line breaks and runs of one direction), the runs of
// each line are mirrored (tag pairs kept around their content, lines kept in order, right-to-left
// runs reversed) and the string rebuilt. Texts are UTF-8; nodes hold code points.
//
// Unbalanced input keeps all its text: a "<" without a later ">" and a stray ">" are plain text,
// a closing tag with no open group stays where it is, and a group never closed ends with the text.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Localization::Internal {

class NodeHierarchy;

class NodeData {
 public:
  virtual ~NodeData() = default;
  // The node's output text.
  virtual void AppendTo(std::u32string& out) const = 0;
  std::u32string ToString() const {
    std::u32string out;
    AppendTo(out);
    return out;
  }
  NodeHierarchy* parent = nullptr;
};

using NodePtr = std::shared_ptr<NodeData>;
using NodeList = std::vector<NodePtr>;

// A run of one direction.
class Text : public NodeData {
 public:
  Text(std::u32string data, bool rtl);
  void AppendTo(std::u32string& out) const override { out += Shown(); }
  const std::u32string& Shown() const { return rtl ? reversed : data; }
  std::u32string data;
  std::u32string reversed;
  bool rtl = false;
};

// A rich-text tag from "<" to ">".
class Tag : public NodeData {
 public:
  explicit Tag(std::u32string data)
      : data(std::move(data)), isEnd(this->data.size() > 1 && this->data[1] == U'/') {}
  void AppendTo(std::u32string& out) const override { out += data; }
  std::u32string data;
  bool isEnd = false;
};

// A line feed, or a line feed followed by a carriage return.
class NewLine : public NodeData {
 public:
  explicit NewLine(std::u32string data = U"\n") : data(std::move(data)) {}
  void AppendTo(std::u32string& out) const override { out += data; }
  std::u32string data;
};

// A tag pair (or the root, without tags) and what it holds.
class NodeHierarchy : public NodeData, public std::enable_shared_from_this<NodeHierarchy> {
 public:
  void AppendTo(std::u32string& out) const override;
  void AddChild(NodePtr child);
  // The nodes from `end` down to `start`.
  static NodeList ReverseRange(const NodeList& list, std::size_t start, std::size_t end);
  // Mirrors the nodes of every line, nested groups first; lines keep their order.
  void ReverseChildren();
  // Splits every tag pair that spans a line break into one pair per line; the list that stands
  // in for this group.
  NodeList RegroupNestedNewLine();
  // left, the children (nested groups flattened in place), right.
  void Flatten(NodeList& out) const;

  NodePtr left;
  NodePtr right;
  NodeList children;
};

// A scanner over the text's code points.
class Tokenizer {
 public:
  explicit Tokenizer(std::u32string text) : text(std::move(text)) {}
  char32_t CurrentCharacter() const { return text[scanLocation]; }
  char32_t GetNextCharacter() { return text[scanLocation++]; }
  bool HasReachedEnd() const { return scanLocation >= text.size(); }
  void RevertToPosition(std::size_t position) { scanLocation = position; }
  void RevertRelativePosition(std::ptrdiff_t offset) { scanLocation += offset; }
  std::u32string GetSubstring(std::size_t start, std::size_t end) const {
    return text.substr(start, end - start);
  }
  // Moves past the next `c` (true), or to the end (false).
  bool MoveToNextOccurence(char32_t c);

  std::u32string text;
  std::size_t scanLocation = 0;
};

class TextTransformer2 {
 public:
  static constexpr char32_t TagStartCharacter = U'<';
  static constexpr char32_t TagEndCharacter = U'>';
  static constexpr char32_t TagTerminatorCharacter = U'/';
  static constexpr char32_t LineEndCharacter = U'\n';
  static constexpr char32_t CarriageReturnCharacter = U'\r';

  // Backslash-n and backslash-r become a line feed and a carriage return first.
  static NodeList ParseText(std::string_view input);
  static NodeList FlipNodes(const NodeList& nodes);
  static std::string ReconstructText(const NodeList& nodes);
  static std::shared_ptr<NodeHierarchy> CreateHierarchyFromNodes(const NodeList& nodes);

  static NodePtr ParseTag(Tokenizer& tokenizer);
  static NodePtr ParseNewLine(Tokenizer& tokenizer);
  // A run from the scan position; `tagLimit`: a "<" before it starts a tag.
  static NodePtr ParseRun(Tokenizer& tokenizer, std::size_t tagLimit);

  static bool IsSpaceCharacter(char32_t c);
  static bool IsLatinCharacter(char32_t c);
  static bool IsArabicCharacter(char32_t c) { return c >= 0x0600 && c <= 0x06FF; }
  static bool IsTextCharacter(char32_t c) {
    return c != TagStartCharacter && c != TagEndCharacter && c != LineEndCharacter;
  }
};

}  // namespace Localization::Internal
