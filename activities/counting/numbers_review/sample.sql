-- Sample row of the numbers review (a zentri_balloon_pop row naming its scene) and its page of the
-- sample lesson; the build gathers them into the sample master data.

INSERT INTO zentri_balloon_pop VALUES
  (10047, 1, 'Exercise_NumbersReview', 'balloon_bgm', 'Pop the numbers from one to ten!',
   'balloon_intro_review', 'balloon_start_signal', 10, '', '',
   'balloon_find_one;balloon_find_two;balloon_find_three;balloon_find_four;balloon_find_five;balloon_find_six;balloon_find_seven;balloon_find_eight;balloon_find_nine;balloon_find_ten',
   'balloon_one;balloon_two;balloon_three;balloon_four;balloon_five;balloon_six;balloon_seven;balloon_eight;balloon_nine;balloon_ten',
   'balloon_correct;balloon_correct_again', 'balloon_wrong', 'Well done!;You popped them all!',
   'balloon_outro_01;balloon_outro_02');
INSERT INTO vaz_lesson_page VALUES
  ('vaz_balloon_p047', 1, 'vaz_zentri_sampler_lesson_04', 'zentri_balloon_pop', 34, 10047, 'global', 2024,
   'vaz_balloon_p072', '', 'vaz_balloon_p047', 1, 'Lumeno', 'thumbs_activities/zentri_balloon_pop', '',
   'zentri_balloon_pop', 'common_ui', '', 0, '');
