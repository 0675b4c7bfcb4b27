#pragma once
// The review's part of the picture-matching scene, built in code under `parent`: the hidden
// "Review" with its four layouts "Review_6".."Review_9", each with the dark wall, the frames
// "Frame_<i>" (picture "Picture", keyword "Keyword"), their fade frames "Fade_<i>", the overlay
// layer, the spotlight "MaskLight", the darkness "BigReviewBlack" and the result card "ResultCard".
#include "activities/talk_keyword/picture_matching/PictureMatchReview.h"
#include "platform/scene/Transform.h"

namespace Exercise_PictureMatch_Review {

PictureMatchReview* BuildReview(Engine::Transform* parent);

}  // namespace Exercise_PictureMatch_Review
