// A font from a bundle: loaded by FreeType, measured, rasterised and used to lay out a text.
// Input: the text to lay out, "\n--\n", the font's bytes. InvalidDataException or a font whose
// every answer is finite; nothing else.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Utf8.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextGenerator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  Fuzz::Input input(data, size);
  std::string text(Fuzz::Input::Text(input.Part()));
  if (text.size() > 200) text.resize(200);
  auto bytes = input.Rest();
  std::shared_ptr<Engine::Font> font;
  try {
    font = Engine::Font::FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), "fuzz");
  } catch (const Engine::InvalidDataException&) {
    return 0;
  }
  if (!std::isfinite(font->Ascent(16)) || !std::isfinite(font->Descent(16)) ||
      !std::isfinite(font->LineHeight(16)))
    __builtin_trap();
  Engine::CharacterInfo info;
  Engine::GlyphBitmap bitmap;
  char32_t previous = 0;
  for (char32_t c : {U'A', U'g', U' ', U'é', U'\u4E00', U'\U0001F600', char32_t(0xFFFF)}) {
    font->HasCharacter(c);
    font->GetCharacterInfo(c, info, 24);
    if (!std::isfinite(font->Advance(c, 24)) || !std::isfinite(font->Kerning(previous, c, 24)))
      __builtin_trap();
    if (font->RasterizeGlyph(c, 24, bitmap) && bitmap.coverage.size() != size_t(bitmap.width) * bitmap.height)
      __builtin_trap();
    previous = c;
  }
  Engine::TextGenerationSettings settings;
  settings.font = font;
  settings.fontSize = 20;
  settings.generationExtents = {160, 60};
  settings.resizeTextForBestFit = !text.empty() && text[0] == 'B';
  Engine::TextGenerator generator;
  generator.Populate(text, settings);
  generator.GetPreferredWidth(text, settings);
  generator.GetPreferredHeight(text, settings);
  return 0;
}
