#pragma once
// Test helper of the books: what a test waits for after starting a book's load.
#include "books/reader/Book.h"
#include "books/reader/BookPage.h"

namespace VeskBook2::Books {

// Every page of the book made and the first one loading (or loaded).
inline bool BookStarted() {
  const auto& pages = Book::Pages();
  if (pages.empty()) return false;
  for (const auto& page : pages)
    if (!page) return false;
  return pages.front()->IsLoadingOrLoaded();
}

}  // namespace VeskBook2::Books
