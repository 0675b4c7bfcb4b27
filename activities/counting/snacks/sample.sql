-- Sample row of the snacks game (a zentri_counting row naming its scene) and its page of the sample
-- lesson; the build gathers them into the sample master data.

INSERT INTO zentri_counting VALUES
  (10039, 1, 'Zentri_Exercise_Numbers_Snacks', 'counting_bgm', 'cookie', 'counting_word_cookie',
   'counting_snack_start', 'counting_slide;counting_pop;counting_fanfare;counting_clear', 'counting_correct',
   'counting_wrong',
   'counting_one;counting_two;counting_three;counting_four;counting_five;counting_six;counting_seven;counting_eight',
   'one;two;three;four;five;six;seven;eight', 'Give the cookie to your friend.', 'counting_guide_snack',
   'Let''s share the cookies!', 'counting_intro_snack', 'Well done!;Great job!', 'outro_01;outro_02');
INSERT INTO vaz_lesson_page VALUES
  ('vaz_counting_p039', 1, 'vaz_zentri_sampler_lesson_04', 'zentri_counting', 33, 10039, 'global', 2024,
   'vaz_balloon_p072', '', 'vaz_counting_p039', 1, 'Lumeno', 'thumbs_activities/zentri_counting', '',
   'zentri_counting', 'common_ui', '', 0, '');
