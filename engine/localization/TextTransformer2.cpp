#include "engine/localization/TextTransformer2.h"

#include <algorithm>

#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"

namespace Localization::Internal {

namespace {

bool IsNewLine(const NodePtr& node) { return dynamic_cast<const NewLine*>(node.get()) != nullptr; }

// Backslash-n and backslash-r as the characters they stand for.
std::u32string Unescape(std::u32string text) {
  if (text.find(U'\\') == std::u32string::npos) return text;
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\\' && i + 1 < text.size() && (text[i + 1] == U'n' || text[i + 1] == U'r')) {
      out += text[i + 1] == U'n' ? U'\n' : U'\r';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

Text::Text(std::u32string data, bool rtl) : data(std::move(data)), rtl(rtl) {
  reversed.assign(this->data.rbegin(), this->data.rend());
}

void NodeHierarchy::AppendTo(std::u32string& out) const {
  if (left) left->AppendTo(out);
  for (const auto& child : children) child->AppendTo(out);
  if (right) right->AppendTo(out);
}

void NodeHierarchy::AddChild(NodePtr child) {
  child->parent = this;
  children.push_back(std::move(child));
}

NodeList NodeHierarchy::ReverseRange(const NodeList& list, std::size_t start, std::size_t end) {
  NodeList out;
  if (list.empty() || start > end) return out;
  end = std::min(end, list.size() - 1);
  for (std::size_t i = end + 1; i-- > start;) out.push_back(list[i]);
  return out;
}

void NodeHierarchy::ReverseChildren() {
  NodeList out;
  out.reserve(children.size());
  std::size_t i = 0, n = children.size();
  while (i < n) {
    std::size_t j = i;
    while (j < n && !IsNewLine(children[j])) ++j;
    for (std::size_t k = i; k < j; ++k)
      if (auto* group = dynamic_cast<NodeHierarchy*>(children[k].get())) group->ReverseChildren();
    if (j - i >= 2) {
      auto line = ReverseRange(children, i, j - 1);
      out.insert(out.end(), line.begin(), line.end());
    } else if (j > i) {
      out.push_back(children[i]);
    }
    if (j < n) out.push_back(children[j]);
    i = j + 1;
  }
  children = std::move(out);
}

NodeList NodeHierarchy::RegroupNestedNewLine() {
  NodeList result, walked;
  std::size_t lineStart = 0;
  bool hadBreak = false;
  auto closeLine = [&] {
    if (walked.size() <= lineStart) return;
    auto line = std::make_shared<NodeHierarchy>();
    line->left = left;
    line->right = right;
    for (std::size_t k = lineStart; k < walked.size(); ++k) line->AddChild(walked[k]);
    result.push_back(line);
  };
  for (const auto& child : children) {
    NodeList items;
    if (auto* group = dynamic_cast<NodeHierarchy*>(child.get()))
      items = group->RegroupNestedNewLine();
    else
      items.push_back(child);
    for (auto& item : items) {
      if (IsNewLine(item)) {
        closeLine();
        walked.push_back(item);
        result.push_back(item);
        lineStart = walked.size();
        hadBreak = true;
      } else {
        walked.push_back(item);
      }
    }
  }
  children.clear();
  for (auto& node : walked) AddChild(node);
  // A group within one line stands for itself (an empty tag pair is kept too).
  if (!hadBreak) return {shared_from_this()};
  closeLine();
  return result;
}

void NodeHierarchy::Flatten(NodeList& out) const {
  if (left) out.push_back(left);
  for (const auto& child : children) {
    if (auto* group = dynamic_cast<const NodeHierarchy*>(child.get()))
      group->Flatten(out);
    else
      out.push_back(child);
  }
  if (right) out.push_back(right);
}

bool Tokenizer::MoveToNextOccurence(char32_t c) {
  while (!HasReachedEnd())
    if (GetNextCharacter() == c) return true;
  return false;
}

bool TextTransformer2::IsSpaceCharacter(char32_t c) { return Engine::Strings::IsWhiteSpace(c); }

bool TextTransformer2::IsLatinCharacter(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
         (c >= 0x00C0 && c <= 0x00FF);
}

NodeList TextTransformer2::ParseText(std::string_view input) {
  Tokenizer tokenizer(Unescape(Engine::Utf8::ToUtf32(input)));
  // A "<" starts a tag only when a ">" follows somewhere; otherwise it is text, since dropping it
  // would lose the rest of the sentence the child is shown.
  std::size_t lastEnd = tokenizer.text.rfind(TagEndCharacter);
  std::size_t tagLimit = lastEnd == std::u32string::npos ? 0 : lastEnd;
  NodeList nodes;
  while (!tokenizer.HasReachedEnd()) {
    char32_t c = tokenizer.CurrentCharacter();
    NodePtr node;
    if (c == LineEndCharacter)
      node = ParseNewLine(tokenizer);
    else if (c == TagStartCharacter && tokenizer.scanLocation < tagLimit)
      node = ParseTag(tokenizer);
    else
      node = ParseRun(tokenizer, tagLimit);
    if (node) nodes.push_back(std::move(node));
  }
  return nodes;
}

NodePtr TextTransformer2::ParseTag(Tokenizer& tokenizer) {
  std::size_t start = tokenizer.scanLocation;
  if (!tokenizer.MoveToNextOccurence(TagEndCharacter)) {
    // No end: the rest is text.
    tokenizer.RevertToPosition(start);
    return ParseRun(tokenizer, 0);
  }
  return std::make_shared<Tag>(tokenizer.GetSubstring(start, tokenizer.scanLocation));
}

NodePtr TextTransformer2::ParseNewLine(Tokenizer& tokenizer) {
  std::u32string data(1, tokenizer.GetNextCharacter());
  if (!tokenizer.HasReachedEnd() && tokenizer.CurrentCharacter() == CarriageReturnCharacter)
    data += tokenizer.GetNextCharacter();
  return std::make_shared<NewLine>(std::move(data));
}

NodePtr TextTransformer2::ParseRun(Tokenizer& tokenizer, std::size_t tagLimit) {
  const std::u32string& text = tokenizer.text;
  std::size_t start = tokenizer.scanLocation;
  bool rtl = false;
  for (std::size_t j = start; j < text.size(); ++j) {
    if (IsArabicCharacter(text[j])) {
      rtl = true;
      break;
    }
    if (IsLatinCharacter(text[j])) break;
  }
  bool space = false, otherDirection = false;
  std::size_t afterSpace = start;
  while (!tokenizer.HasReachedEnd()) {
    std::size_t at = tokenizer.scanLocation;
    char32_t c = tokenizer.CurrentCharacter();
    // The first character is always taken, so that a run never comes out empty.
    if (at > start && (c == LineEndCharacter || (c == TagStartCharacter && at < tagLimit))) break;
    tokenizer.GetNextCharacter();
    if (IsSpaceCharacter(c)) {
      space = true;
      afterSpace = tokenizer.scanLocation;
    } else if (rtl ? IsArabicCharacter(c) : IsLatinCharacter(c)) {
      space = otherDirection = false;
    } else if (rtl ? IsLatinCharacter(c) : IsArabicCharacter(c)) {
      otherDirection = true;
    }
    if (space && otherDirection) {
      // A right-to-left run leaves the white space to the following run.
      std::size_t cut = rtl ? afterSpace - 1 : afterSpace;
      if (cut > start) {
        tokenizer.RevertToPosition(cut);
        break;
      }
    }
  }
  return std::make_shared<Text>(tokenizer.GetSubstring(start, tokenizer.scanLocation), rtl);
}

std::shared_ptr<NodeHierarchy> TextTransformer2::CreateHierarchyFromNodes(const NodeList& nodes) {
  auto root = std::make_shared<NodeHierarchy>();
  NodeHierarchy* current = root.get();
  for (const auto& node : nodes) {
    auto* tag = dynamic_cast<const Tag*>(node.get());
    if (tag && !tag->isEnd) {
      auto group = std::make_shared<NodeHierarchy>();
      group->left = node;
      NodeHierarchy* next = group.get();
      current->AddChild(std::move(group));
      current = next;
    } else if (tag && current != root.get()) {
      if (!current->right) current->right = node;
      current = current->parent;
    } else {
      // Text, line breaks, and a closing tag with no open group.
      current->AddChild(node);
    }
  }
  return root;
}

NodeList TextTransformer2::FlipNodes(const NodeList& nodes) {
  auto root = CreateHierarchyFromNodes(nodes);
  root->RegroupNestedNewLine();
  root->ReverseChildren();
  NodeList out;
  out.reserve(nodes.size());
  root->Flatten(out);
  return out;
}

std::string TextTransformer2::ReconstructText(const NodeList& nodes) {
  std::u32string out;
  for (const auto& node : nodes) node->AppendTo(out);
  return Engine::Utf8::FromUtf32(out);
}

}  // namespace Localization::Internal
