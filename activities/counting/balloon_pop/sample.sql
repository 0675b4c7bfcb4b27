-- Sample rows of the balloon-pop games: a numbers row of the second numbers scene, and pages of the
-- sample lesson for it and for the letters row of the sample master data; the build gathers them
-- into the sample master data.

INSERT INTO zentri_balloon_pop VALUES
  (10075, 1, 'Exercise_BalloonPop', 'balloon_bgm', 'Pop the balloon with the number!',
   'balloon_intro_numbers', 'balloon_start_signal', 3, '7;9', '6;8;10',
   'balloon_find_one;balloon_find_two;balloon_find_three;balloon_find_four;balloon_find_five;balloon_find_six;balloon_find_seven;balloon_find_eight;balloon_find_nine;balloon_find_ten',
   'balloon_one;balloon_two;balloon_three;balloon_four;balloon_five;balloon_six;balloon_seven;balloon_eight;balloon_nine;balloon_ten',
   'balloon_correct', 'balloon_wrong', 'Well done!;You popped them all!', 'balloon_outro_01;balloon_outro_02');
INSERT INTO vaz_lesson_page VALUES
  ('vaz_balloon_p072', 1, 'vaz_zentri_sampler_lesson_04', 'zentri_balloon_pop', 34, 10002, 'global', 2024,
   'vaz_balloon_p072', '', 'vaz_balloon_p072', 1, 'Lumeno', 'thumbs_activities/zentri_balloon_pop', '',
   'zentri_balloon_pop', 'common_ui', '', 0, ''),
  ('vaz_balloon_p075', 1, 'vaz_zentri_sampler_lesson_04', 'zentri_balloon_pop', 34, 10075, 'global', 2024,
   'vaz_balloon_p072', '', 'vaz_balloon_p075', 1, 'Lumeno', 'thumbs_activities/zentri_balloon_pop', '',
   'zentri_balloon_pop', 'common_ui', '', 0, '');
