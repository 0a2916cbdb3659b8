// font_write: writes an 8x8 font file from its text form.
//
//   font_write GLYPHS FONT
//
// GLYPHS is a text file in the form that font8x8_from_glyphs reads (see
// font8x8_source.hpp); FONT is the ".fnt" file to write.

#include <iostream>
#include <stdexcept>

#include "font_write/font8x8_source.hpp"
#include "tool_files/tool_files.hpp"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: font_write GLYPHS FONT\n";
        return 2;
    }
    return ostrel::tools::run_tool("font_write", [&] {
        ostrel::tools::write_whole_file(argv[2], ostrel::tools::font8x8_from_glyphs(
                                                     ostrel::tools::read_whole_file(argv[1])));
    });
}
