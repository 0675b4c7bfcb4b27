/*
 * Expands the flags of a name port's attribute into a concrete character list, and decides whether
 * a type may be offered for a type port. Both functions read nothing but the attribute's fields,
 * so a changed field shows in the next call.
 */
#include "script/exec/ScriptAttributes.h"

#include <algorithm>

#include "platform/runtime/Text.h"

namespace VeskScript {

std::vector<char16_t> StrictStringAttribute::GetAllowedCharacters() const {
  std::vector<char16_t> out;
  if (AllowLetters) {
    if (OnlyAsciiLetters) {
      for (char16_t c = u'A'; c <= u'Z'; ++c) out.push_back(c);
      for (char16_t c = u'a'; c <= u'z'; ++c) out.push_back(c);
    } else {
      for (char32_t c = 32; c < 65535; ++c)
        if (Engine::Strings::IsLetter(c)) out.push_back(static_cast<char16_t>(c));
    }
  }
  if (AllowNumbers)
    for (char16_t c = u'0'; c <= u'9'; ++c) out.push_back(c);
  if (AllowSpace) out.push_back(u' ');
  // The blank is left out here because AllowSpace governs it.
  if (AllowSpecial)
    for (char32_t c = 0; c < 65535; ++c)
      if (c != U' ' && (Engine::Strings::IsPunctuation(c) || Engine::Strings::IsSymbol(c) ||
                        Engine::Strings::IsWhiteSpace(c)))
        out.push_back(static_cast<char16_t>(c));
  if (AllowControl)
    for (char32_t c = 0; c < 65535; ++c)
      if (Engine::Strings::IsControl(c)) out.push_back(static_cast<char16_t>(c));
  if (ExtraCharacters)
    for (char16_t c : *ExtraCharacters)
      if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  // Runs after the extras, so an extra character can be taken out again.
  if (ExcludeCharacters)
    for (char16_t c : *ExcludeCharacters)
      if (auto it = std::find(out.begin(), out.end(), c); it != out.end()) out.erase(it);
  return out;
}

bool TypeFilterAttribute::TypeMatch(const Engine::TypeInfo& type) const {
  if (OnlyEnums && !type.IsEnum()) return false;
  if (!SubclassType) return true;
  // The flag alone settles the base type itself; the assignability test below sees other types.
  if (&type == SubclassType) return IncludeSubclassType;
  return type.IsAssignableTo(*SubclassType);
}

}  // namespace VeskScript
