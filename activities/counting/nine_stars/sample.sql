-- Sample row of the nine stars game (a zentri_counting row naming its scene) and its page of the
-- sample lesson; the build gathers them into the sample master data.

INSERT INTO zentri_counting VALUES
  (10081, 1, 'Zentri_Exercise_Numbers_NineStars', 'counting_bgm', 'star', 'counting_word_star', 'counting_pop',
   '', 'counting_correct;counting_correct_two;counting_correct_three', 'counting_wrong',
   'counting_one;counting_two;counting_three;counting_four;counting_five;counting_six;counting_seven;counting_eight',
   'one;two;three;four;five;six;seven;eight',
   'Tap the star.', 'counting_guide_tap_star;counting_guide_drag_star',
   'Let''s put the stars in the sky!', 'counting_intro_stars', 'Well done!;Great job!', 'outro_01;outro_02');
INSERT INTO vaz_lesson_page VALUES
  ('vaz_counting_p081', 1, 'vaz_zentri_sampler_lesson_04', 'zentri_counting', 33, 10081, 'global', 2024,
   'vaz_balloon_p072', '', 'vaz_counting_p081', 1, 'Lumeno', 'thumbs_activities/zentri_counting', '',
   'zentri_counting', 'common_ui', '', 0, '');
