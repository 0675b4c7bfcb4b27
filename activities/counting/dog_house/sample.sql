-- Sample row of the dog house game (a zentri_counting row naming its scene) and its page of the
-- sample lesson; the build gathers them into the sample master data.

INSERT INTO zentri_counting VALUES
  (10042, 1, 'Zentri_Exercise_Numbers_DogHouse', 'counting_bgm', 'dog', 'counting_word_dog', 'counting_woof',
   'counting_pop', 'counting_correct', 'counting_wrong', 'counting_one', 'one',
   'Tap the dog.;Take the dog to its house.', 'counting_guide_tap_dog;counting_guide_drag_dog',
   'Let''s help the dog get home!', 'counting_intro_dog', 'Well done!;Great job!', 'outro_01;outro_02');
INSERT INTO vaz_lesson_page VALUES
  ('vaz_counting_p042', 1, 'vaz_zentri_sampler_lesson_04', 'zentri_counting', 33, 10042, 'global', 2024,
   'vaz_balloon_p072', '', 'vaz_counting_p042', 1, 'Lumeno', 'thumbs_activities/zentri_counting', '',
   'zentri_counting', 'common_ui', '', 0, '');
