#pragma once
// The built-in sample book "book502" ("The Busy Garden"): one page per in-book game, the games
// before the narration first (picture puzzle, sticker, magic pencil, alphabet puzzle), then those
// after it (stamp, read-aloud). Pages, pictures, sentence recordings and the games' templates are
// made in code and registered in page order; each page is narrated.
//
// A page whose game is not attached here is narrated without one; a game adds itself with
// SetSampleGame before the book is registered.
#include <string>
#include <vector>

#include "books/reader/BookGame.h"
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

}  // namespace VeskBook2::Game
