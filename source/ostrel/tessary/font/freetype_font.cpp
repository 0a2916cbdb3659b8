/*
 * Loads TrueType fonts through FreeType and adapts them to the font interface. get_freetype_file
 * opens each named file once and keeps it in a file-wide map, so fonts of every size from one file
 * share a single face. freetype_font reads its line metrics once when it is made and renders each
 * glyph only when generate_glyph is asked for it, turning FreeType's coverage into a shaded image.
 * load_freetype_font joins the two: it finds or opens the file, then wraps it at the requested
 * size.
 */
#include "ostrel/tessary/font/freetype_font.hpp"

#include <map>
#include <stdexcept>

#include <boost/make_shared.hpp>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/font/freetype_glyph_image.hpp"
#include "ostrel/util/exception.hpp"
#include "ostrel/util/freetype_font.hpp"

namespace ostrel::tessary {

namespace {

// The TrueType files opened so far, by name, kept until the program exits.
// The fonts of all sizes of one file share its face.
std::map<std::string, boost::shared_ptr<const ostrel::freetype_font>> freetype_files;

boost::shared_ptr<const ostrel::freetype_font> get_freetype_file(const std::string& name)
{
    // A name seen before returns the shared face without reading the file again.
    const auto found = freetype_files.find(name);
    if (found != freetype_files.end())
        return found->second;
    const std::string file_name = "fonts/" + name;
    std::string contents;
    data_files.read(file_name, contents);
    boost::shared_ptr<const ostrel::freetype_font> file;
    try {
        file = boost::make_shared<const ostrel::freetype_font>(std::move(contents));
    } catch (const std::runtime_error& e) {
        // FreeType's refusal says nothing of the file: the error names it.
        BOOST_THROW_EXCEPTION(ostrel::data_error() << ostrel::file_name_info(file_name)
                                                   << ostrel::error_description_info(e.what()));
    }
    // The face is stored only after it was built, so a file that fails to open is not remembered
    // and is read again on the next request.
    freetype_files.emplace(name, file);
    return file;
}

class freetype_font final : public font {
public:
    // The metrics read this->file because the parameter of the same name has already been moved
    // into the member, which is declared first and so is set first.
    freetype_font(boost::shared_ptr<const ostrel::freetype_font> file, int size)
        : file(std::move(file)), size(size),
          ascent(this->file->get_ascent(size)),
          descent(this->file->get_descent(size)),
          line_skip(this->file->get_line_skip(size))
    {
    }

    // Each metric is fixed at construction, so these calls never reach FreeType.
    int get_ascent() const override { return ascent; }
    int get_descent() const override { return descent; }
    int get_line_skip() const override { return line_skip; }

protected:
    void generate_glyph(int c, glyph& g) const override
    {
        // Each call renders one character afresh at this font's size; the base font decides when
        // this is needed.
        const freetype_rendered_glyph rendered = file->render_char(size, static_cast<unsigned int>(c));
        g.advance = rendered.advance;
        // The rendered corner becomes the glyph's offset from the pen position.
        g.x_offset = rendered.corner[0];
        g.y_offset = rendered.corner[1];
        g.image = make_freetype_glyph_image(rendered.coverage);
    }

private:
    boost::shared_ptr<const ostrel::freetype_font> file;
    int size;
    int ascent;
    int descent;
    int line_skip;
};

}

std::unique_ptr<font> load_freetype_font(const std::string& name, int size)
{
    return std::make_unique<freetype_font>(get_freetype_file(name), size);
}

}
