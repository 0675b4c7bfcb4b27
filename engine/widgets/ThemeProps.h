#pragma once
// The small things activities show, drawn by code for scenes that have no picture of their own:
// cards, crayons, bottles, hats, frames, plates, tiles and the like, each in a colour of the
// caller's choice with its own shading and outline.
//
//   Theme::SetProp(crayon, Theme::Prop::Crayon, {0.9f, 0.2f, 0.2f, 1});   // a red crayon
//   block->SetSprite(Theme::PropSprite(Theme::Prop::Tile));  // white: the image's colour tints it
#include <memory>

#include "platform/assets/Texture2D.h"
#include "platform/runtime/Math.h"
#include "platform/ui/Image.h"

namespace EngineCore::UI::Theme {

enum class Prop {
  // A light card with a rim in the colour, for a picture or a word on it.
  Card,
  // The back of a card: the colour with a star in the middle.
  CardBack,
  // A crayon lying down, its tip to the left.
  Crayon,
  // A round glass bottle with a cork, filled with the colour.
  Potion,
  // A pointed wizard's hat with a band and stars.
  Hat,
  // A wooden picture frame around a light inside.
  Frame,
  // A rounded name or timer plate with a rim and two bolts.
  Plate,
  // A round light that glows in the colour (a record lamp, a marker dot).
  Lamp,
  // A balloon on a string.
  Balloon,
  // An empty place to put something: a soft fill with a dashed rim.
  Slot,
  // A raised square tile with a lighter top.
  Tile,
  // A maze wall: a hedge of round leaves.
  Hedge,
  // A maze way: sand with pebbles.
  Path,
  // A gold coin with a rim.
  Coin,
  // A window with two shutters closed.
  Shutter,
  // A closed book with a bookmark.
  Book,
  // A life ring in the colour with white bands.
  Buoy,
  // A box with its lid and a ribbon.
  Box,
  // A scoop of ice cream on a cone.
  IceCream,
  // A little house with a roof in the colour.
  House,
  // A thick ring (a record or timer gauge round a button).
  Ring,
  // A round fruit with a stalk and a leaf.
  Fruit,
  // A rounded rim with nothing inside (a border drawn over a tag or a card).
  Outline,
  // An open book's cover: two boards, a spine down the middle and stitching along the edge.
  Cover,
  // A sheet of paper with a folded corner and faint lines.
  Paper,
  // A soft shadow on the ground.
  Shadow,
  // A soft round glow of the colour, fading out to its edge.
  Glow,
  // A boat seen from the side: a hull in the colour with a white band and portholes, a cabin on top.
  Ship,
  // A vending machine: a body in the colour, a glass front with shelves of goods and a tray.
  Machine,
  // A tick box: a light square with a rounded rim in the colour.
  CheckBox,
};

// The prop in `tint` (one per prop, colour and world; its pixels are drawn once per process).
std::shared_ptr<Engine::Sprite> PropSprite(Prop prop, Engine::Color tint = Engine::Color::white());
// Shows the prop on `image`, drawn as it is (the image's colour white, its alpha kept).
void SetProp(Engine::Image* image, Prop prop, Engine::Color tint);
// A toggle's look: `box` the check box in `tint`, `checkmark` (when there is one) a tick in the
// same colour, kept to its square.
void SetCheckBox(Engine::Image* box, Engine::Image* checkmark, Engine::Color tint);

}  // namespace EngineCore::UI::Theme
