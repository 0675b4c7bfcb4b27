-- Sample row of the sheep game (a zentri_counting row naming its scene) and its page of the sample
-- lesson; the build gathers them into the sample master data.

INSERT INTO zentri_counting VALUES
  (10074, 1, 'Zentri_Exercise_Numbers_CountingSheep', 'counting_bgm', 'sheep', 'counting_word_sheep',
   'counting_baa', 'counting_steps', 'counting_correct', 'counting_wrong',
   'counting_one;counting_two;counting_three;counting_four', 'one;two;three;four', '', '',
   'Let''s count the sheep!', 'counting_intro_sheep', 'Well done!;Great job!', 'outro_01;outro_02');
INSERT INTO vaz_lesson_page VALUES
  ('vaz_counting_p074', 1, 'vaz_zentri_sampler_lesson_04', 'zentri_counting', 33, 10074, 'global', 2024,
   'vaz_balloon_p072', '', 'vaz_counting_p074', 1, 'Lumeno', 'thumbs_activities/zentri_counting', '',
   'zentri_counting', 'common_ui', '', 0, '');
