/*
 * Looks up a book's page template by zero-based index, with a range check.
 */
#include "books/reader/BookAsset.h"

#include "platform/runtime/Errors.h"

namespace VeskBook2::Assets {

std::shared_ptr<Engine::TemplateAsset> BookAsset::GetPage(int index) const {
  // With no pages, even index 0 throws.
  if (index < 0 || index >= PageCount())
    throw Engine::ArgumentOutOfRangeException("index", std::to_string(index));
  return pages[index];
}

}  // namespace VeskBook2::Assets
