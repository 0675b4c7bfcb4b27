#pragma once
// The built-in content of the reader: the shared closing page "BookPageCommon/Pages/PageEnd"
// (a "DoneButton" that ends the book) and the three-page sample book "book501" (page textures in
// containers of flags 0 and 13, two narrated sentences with their recordings and word timings, a
// picture that grows when its page is read, and a bell). The pages are registered in page order.
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/runtime/Math.h"

namespace VeskBook2::Books {

void RegisterEndPage();
void RegisterSampleBook();
// The registered paths of the sample book's pages, in order.
std::vector<std::string> SampleBookPages();

// One subject of a code-made page picture: a keyword ("hen", "seed", "bee", "flower", "ladybird",
// "beetle", "leaf", "sun", "wheat", "path") or a kit character's name, standing with its bottom
// middle at `foot` (0..1 of the picture from its bottom left) and `height` of the picture high.
struct PageSubject {
  std::string name;
  Engine::Vector2 foot;
  float height = 0.3f;
  bool mirrored = false;
};
// The subject's picture: the content's keyword picture when there is one, the kit's character
// picture for a character, else one drawn here; nullptr for a name none of them knows.
std::shared_ptr<Engine::Sprite> PageSubjectSprite(const std::string& name);
// The subject's picture fitted into the middle of a clear w x h picture; nullptr as above.
std::shared_ptr<Engine::Texture2D> PageSubjectPicture(const std::string& name, int width, int height);
// A w x h page picture: the theme's day scene in `tint` with `subjects` painted on it, back to front.
std::shared_ptr<Engine::Texture2D> PagePicture(int width, int height, Engine::Color tint,
                                               const std::vector<PageSubject>& subjects);

// The ring drawn round the sample pages' white sentences (in the book's design units), dark
// enough that the words read on any page picture.
constexpr float kSentenceOutlineSize = 3;
inline const Engine::Color kSentenceOutline{0.09f, 0.16f, 0.38f, 1};

}  // namespace VeskBook2::Books
