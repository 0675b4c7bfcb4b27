#pragma once
// The built-in sample book "book502" ("The Busy Garden"): one page per in-book game, the games
// before the narration first (picture puzzle, sticker, magic pencil, alphabet puzzle), then those
// after it (stamp, read-aloud). Pages, pictures, sentence recordings and the games' templates are
// made in code and registered in page order; each page is narrated.
//
// A page whose game is not attached here is narrated without one; a game adds itself with
// SetSampleGame before the book is registered.
#include <array>
#include <string>
#include <vector>

#include "books/reader/BookGame.h"
#include "books/reader/SampleBook.h"
#include "platform/scene/GameObject.h"

namespace VeskBook2::Game {

inline constexpr const char* kSampleGameBook = "book502";

// Puts the game of `kind` on a sample page's object (its page texts are set already).
using SampleGameBuilder = void (*)(Engine::GameObject* page);
void SetSampleGame(GameType kind, SampleGameBuilder builder);

void RegisterSampleGameBook();
// The registered paths of the book's pages, in order.
std::vector<std::string> SampleGameBookPages();
// The kind of game on each page, in order.
std::vector<GameType> SampleGameBookKinds();

// The pages' pictures are this many pixels.
inline constexpr int kPagePictureWidth = 640, kPagePictureHeight = 360;
// What the puzzle page's picture shows, and the part of it that the puzzle's pieces show, as
// shares of the picture from its lower left corner (left, foot, right, top): the finished puzzle
// is that part, so each subject stands wholly inside it.
const std::vector<Books::PageSubject>& PuzzlePageSubjects();
std::array<float, 4> PuzzlePictureWindow();

}  // namespace VeskBook2::Game
