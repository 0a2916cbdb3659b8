#ifndef TOOLS_TILE_ART_ART_SCRIPT_HPP
#define TOOLS_TILE_ART_ART_SCRIPT_HPP

#include <string>
#include <vector>

#include "pixel_art/canvas.hpp"
#include "tile_set_write/tile_set_writer.hpp"

namespace ostrel::tools {

// Images drawn by an art script, and the tiles made of them.
struct art_sheet {
    int tile_width = 0;
    int tile_height = 0;
    std::vector<canvas> images;
    // One tile of one frame per image when the script names no tiles.
    std::vector<tile_set_tile> tiles;
    // What a transparent pixel becomes in a BMP file (0xRRGGBB).
    unsigned int key = 0;
};

// Runs an art script: one command per line, words separated by blanks, a
// text in double quotes one word; "#" starts a comment line.
//
//   size W H                 the size of every image (first)
//   colour NAME C            names a colour
//   key C                    the BMP key colour
//   image [NAME]             starts the next image (numbered from 1)
//   fill C | rect X Y W H C | frame X Y W H C | gradient X Y W H C1 C2
//   line X1 Y1 X2 Y2 C | disc X Y R C | ellipse X Y RX RY C
//   capsule X1 Y1 X2 Y2 R C | poly C X1 Y1 X2 Y2 X3 Y3...
//   speckle X Y W H SEED COUNT C | outline C | mirror | flip
//   copy IMAGE [DX DY]       lays an earlier image over this one
//   text X Y SCALE C "TEXT"  | ctext Y SCALE C "TEXT" (centred)
//   tile [SLOT:] FRAME...    a tile; FRAME is IMAGE[/MARKS][*COUNT] with
//                            the marks m (mirror), f (flip), t (quarter
//                            turn) and COUNT repeats of the frame
//
// Colours C are a name, "none" (erases), RRGGBB or RRGGBB@AA (AA the
// opacity, hexadecimal). IMAGE is a number or a name. Drawing commands act
// on the last image. `font` is an 8x8 font file for the text commands.
// Throws std::invalid_argument naming the line for anything that does not
// fit.
art_sheet run_art_script(const std::string& script, const std::string& font);

// The sheet as a tile-set file description (version 1).
tile_set_description tile_set_of(const art_sheet& sheet);

// The first image as a 24-bit BMP file: opaque colours as they are, every
// pixel that is not fully opaque as the key colour.
std::string bmp_of(const art_sheet& sheet);

}

#endif
