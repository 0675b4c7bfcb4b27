/*
 * Checks the two thumbnail animations against sprites, a clip and a render texture registered in
 * memory, so no asset files are needed. The fixture builds a book thumbnail from two stacked
 * images, and the tests step the world's clock and look at which picture each image holds. The
 * song test builds its own object and checks how the clip, the texture and the raw image are wired
 * together.
 */
#include <gtest/gtest.h>

#include "app/thumbnails/ThumbnailBookAnimation.h"
#include "app/thumbnails/ThumbnailSongVideoAnimation.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/assets/VideoClip.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "platform/scene/Transform.h"

namespace {

class ThumbnailTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    for (int i = 0; i < 3; ++i) {
      auto sprite = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(4, 4));
      sprite->SetName("book13_" + std::to_string(i));
      // The names follow the pattern the animation loads by, so the path "Thumbs/book13" finds
      // these three sprites.
      Engine::Resources::Register("Thumbs/book13_GIFAnims_" + std::to_string(i), sprite);
      sprites[i] = sprite;
    }
    object = Engine::GameObject::Create("Thumbnail");
    object->AddComponent<Engine::Image>();
    auto* top = Engine::GameObject::Create("Top");
    top->transform()->SetParent(object->transform());
    topImage = top->AddComponent<Engine::Image>();
    book = object->AddComponent<ThumbnailBookAnimation>();
    book->targetImage_forAlphaEffect = topImage;
  }
  // Compares pointers, so it relies on loading handing back the very sprites registered in SetUp.
  // The result is -1 when the image holds none of them, as before the first switch.
  int Shown(Engine::Image* image) const {
    for (int i = 0; i < 3; ++i)
      if (image->sprite() == sprites[i]) return i;
    return -1;
  }
  Engine::Image* Bottom() const { return object->GetComponent<Engine::Image>(); }

  std::array<std::shared_ptr<Engine::Sprite>, 3> sprites;
  Engine::GameObject* object = nullptr;
  Engine::Image* topImage = nullptr;
  ThumbnailBookAnimation* book = nullptr;
};

TEST_F(ThumbnailTest, SwitchShowsThePicturesInTurnAndRestartsWhenShownAgain) {
  book->BookThumbnailGifEffectStart("Thumbs/book13");
  EXPECT_EQ(Shown(Bottom()), -1);
  // The routine waits before it sets a picture, so picture 0 appears after the first half second.
  // Five steps of 0.5 also cover the wrap from 2 back to 0.
  for (int expected : {0, 1, 2, 0, 1}) {
    StepSeconds(0.5f);
    EXPECT_EQ(Shown(Bottom()), expected);
  }
  // Hiding a started animation marks it for a restart, and showing the object uses up that mark.
  object->SetActive(false);
  EXPECT_TRUE(book->isStopByFastClicked);
  StepSeconds(2.0f);
  object->SetActive(true);
  EXPECT_FALSE(book->isStopByFastClicked);
  StepSeconds(0.5f);
  EXPECT_EQ(Shown(Bottom()), 0);  // from the first picture again
}

TEST_F(ThumbnailTest, CrossFadeAlternatesTheTwoImages) {
  book->effectType = ThumbnailEffectType::FADEINOUT;
  book->BookThumbnailGifEffectStart("Thumbs/book13");
  // Steps of 0.55 seconds pass the gap of 0.5, by when the routine has completed both fades. That
  // is why the alphas can be compared with exactly 1 and 0.
  StepSeconds(0.55f);
  EXPECT_EQ(Shown(topImage), 0);
  EXPECT_FLOAT_EQ(topImage->color().a, 1.0f);
  EXPECT_FLOAT_EQ(Bottom()->color().a, 0.0f);
  StepSeconds(0.55f);
  EXPECT_EQ(Shown(Bottom()), 1);
  EXPECT_FLOAT_EQ(Bottom()->color().a, 1.0f);
  EXPECT_FLOAT_EQ(topImage->color().a, 0.0f);
  StepSeconds(0.55f);
  EXPECT_EQ(Shown(topImage), 2);
  EXPECT_FLOAT_EQ(topImage->color().a, 1.0f);
}

TEST_F(ThumbnailTest, EmptyPathOrHiddenObjectStartsNothing) {
  book->BookThumbnailGifEffectStart("");
  StepSeconds(1.0f);
  EXPECT_EQ(Shown(Bottom()), -1);
  EXPECT_EQ(book->routineCount(), 0);

  // A start on a hidden object is remembered rather than lost: the sprites are loaded and the flag
  // is set, then showing the object begins the animation.
  object->SetActive(false);
  book->BookThumbnailGifEffectStart("Thumbs/book13");
  EXPECT_TRUE(book->isStopByFastClicked);
  object->SetActive(true);
  StepSeconds(0.5f);
  EXPECT_EQ(Shown(Bottom()), 0);
}

TEST_F(ThumbnailTest, SongThumbnailPlaysItsClipIntoItsRawImage) {
  auto clip = std::make_shared<Engine::VideoClip>("song1_Video", 2.0, 64, 36, 30.0);
  auto texture = std::make_shared<Engine::RenderTexture>(64, 36);
  Engine::Resources::Register("Thumbs/song1_Video", clip);
  Engine::Resources::Register("Thumbs/song1_Anim", texture);
  auto* songObject = Engine::GameObject::Create("Song");
  auto* raw = songObject->AddComponent<Engine::RawImage>();
  auto* player = songObject->AddComponent<Engine::VideoPlayer>();
  auto* song = songObject->AddComponent<ThumbnailSongVideoAnimation>();
  song->videoPlayer = player;
  song->SongThumbnailVideoStart("Thumbs/song1");
  EXPECT_EQ(player->clip, clip);
  // The player must draw into the same texture that the raw image shows, or the clip would not be
  // visible there.
  EXPECT_EQ(player->targetTexture, texture);
  EXPECT_EQ(raw->texture(), texture);
}

}  // namespace
