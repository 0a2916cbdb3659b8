#include "ostrel/tessary/game/mini_map/mini_map.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>

#include <SDL.h>
#include <boost/exception/get_error_info.hpp>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/util/exception.hpp"

namespace ostrel::tessary {

namespace {

struct surface_deleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
typedef std::unique_ptr<SDL_Surface, surface_deleter> surface_ptr;

[[noreturn]] void picture_error(const std::string& file, const std::string& description)
{
    BOOST_THROW_EXCEPTION(data_error() << file_name_info(file) << error_description_info(description));
}

std::uint32_t little_endian(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i)
        v |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}

// SDL makes and clears the whole surface that a BMP header claims before it
// reads a single row, so a small file claiming gigabytes is refused first:
// its rows, of a bit count that SDL reads, must all be in the file. Files
// too short to name their header are left to SDL, which refuses them; one
// cut inside its header's sizes is refused here, as SDL reads on past it.
void check_picture_size(const std::string& file, const std::string& bytes)
{
    if (bytes.size() < 18)
        return;
    // The 12-byte core header has 16-bit sizes, the others signed 32-bit ones.
    const bool core = little_endian(bytes, 14, 4) == 12;
    if (bytes.size() < (core ? 26u : 30u))
        picture_error(file, "truncated BMP header");
    const std::int64_t width = core ? little_endian(bytes, 18, 2) : std::int32_t(little_endian(bytes, 18, 4));
    const std::int64_t height = core ? little_endian(bytes, 20, 2) : std::int32_t(little_endian(bytes, 22, 4));
    const unsigned int bits = little_endian(bytes, core ? 24 : 28, 2);
    const std::uint64_t offset = little_endian(bytes, 10, 4);
    if (bits != 1 && bits != 4 && bits != 8 && bits != 15 && bits != 16 && bits != 24 && bits != 32)
        picture_error(file, "unsupported BMP bit count");
    const std::uint64_t row_bytes = (std::uint64_t(std::max<std::int64_t>(width, 0)) * bits + 31) / 32 * 4;
    const std::uint64_t rows = std::uint64_t(height < 0 ? -height : height);
    if (width < 0 || offset > bytes.size() || (row_bytes != 0 && rows > (bytes.size() - offset) / row_bytes))
        picture_error(file, "BMP header claims more pixels than the file holds");
}

// The picture as words 0x00RRGGBB, whatever the BMP's own pixel format.
surface_ptr decode_picture(const std::string& file, const std::string& bytes)
{
    check_picture_size(file, bytes);
    SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        picture_error(file, SDL_GetError());
    const surface_ptr decoded(SDL_LoadBMP_RW(stream, 0));
    SDL_FreeRW(stream);
    if (!decoded)
        picture_error(file, SDL_GetError());
    surface_ptr picture(SDL_CreateRGBSurface(0, decoded->w, decoded->h, 32, 0xFF0000, 0xFF00, 0xFF, 0));
    if (!picture || SDL_UpperBlit(decoded.get(), nullptr, picture.get(), nullptr) < 0)
        picture_error(file, SDL_GetError());
    return picture;
}

struct rectangle {
    int x1, y1, x2, y2;
};

// Whole groups of four decimal numbers, up to the first that is not whole.
std::vector<rectangle> read_rooms(const std::string& text)
{
    std::vector<rectangle> rooms;
    std::istringstream in(text);
    rectangle r;
    while (in >> r.x1 >> r.y1 >> r.x2 >> r.y2)
        rooms.push_back(r);
    return rooms;
}

unsigned int picture_pixel(const SDL_Surface& s, int x, int y)
{
    const Uint8* const row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF;
}

// Black is a hole; magenta marks what is dark blue in the current room and
// black in the others.
mini_map::room cut_room(const SDL_Surface& picture, const std::string& name, int number, const rectangle& r)
{
    mini_map::room room;
    room.room_x = r.x1;
    room.room_y = r.y1;
    if (r.x2 < r.x1 || r.y2 < r.y1) {
        log_error("Mini map '%s': room %d has no pixels, it is left out", name, number);
        return room;
    }
    const int x1 = std::max(r.x1, 0);
    const int y1 = std::max(r.y1, 0);
    const int x2 = std::min(r.x2, picture.w - 1);
    const int y2 = std::min(r.y2, picture.h - 1);
    if (x1 != r.x1 || y1 != r.y1 || x2 != r.x2 || y2 != r.y2)
        log_error("Mini map '%s': room %d reaches outside the picture, only its part inside is drawn",
                  name, number);
    if (x2 < x1 || y2 < y1)
        return room;
    room.room_x = x1;
    room.room_y = y1;
    const unsigned int w = x2 - x1 + 1;
    const unsigned int h = y2 - y1 + 1;
    pixory::bitmap current(w, h);
    pixory::bitmap normal(w, h);
    for (unsigned int j = 0; j < h; ++j)
        for (unsigned int i = 0; i < w; ++i) {
            unsigned int p = picture_pixel(picture, x1 + i, y1 + j);
            if (p == 0)
                p = 0xFF000000;
            else if (p == 0xFF00FF)
                p = 0x000080;
            current[j][i] = p;
            normal[j][i] = p == 0x000080 ? 0 : p;
        }
    room.current_bitmap = bitmap(current);
    room.normal_bitmap = bitmap(normal);
    return room;
}

std::string picture_file(const std::string& name)
{
    return "minimaps/" + name + ".bmp";
}

std::string rooms_file(const std::string& name)
{
    return "minimaps/" + name + ".txt";
}

// The mini map from its files. One that cannot be read whole costs its
// map, not the game: the fault is logged and the map has no rooms.
mini_map load_mini_map(const std::string& name)
{
    try {
        const std::string picture = data_files.read(picture_file(name));
        return read_mini_map(name, picture, data_files.read_text(rooms_file(name)));
    } catch (const std::exception& e) {
        const auto* context = dynamic_cast<const boost::exception*>(&e);
        const std::string* file = context ? boost::get_error_info<file_name_info>(*context) : nullptr;
        const std::string* description =
            context ? boost::get_error_info<error_description_info>(*context) : nullptr;
        log_error("Mini map '%s' is left out: '%s': %s.", name, file ? *file : picture_file(name),
                  description ? *description : e.what());
        return mini_map();
    }
}

}

mini_map read_mini_map(const std::string& name, const std::string& picture_bytes, const std::string& rooms_text)
{
    const surface_ptr picture = decode_picture(picture_file(name), picture_bytes);
    mini_map m;
    m.picture_width = picture->w;
    const std::vector<rectangle> rooms = read_rooms(rooms_text);
    for (std::size_t i = 0; i < rooms.size(); ++i)
        m.room_list.push_back(cut_room(*picture, name, static_cast<int>(i), rooms[i]));
    return m;
}

const mini_map& get_mini_map(const std::string& name)
{
    static std::map<std::string, mini_map> mini_maps;
    auto found = mini_maps.find(name);
    if (found == mini_maps.end())
        found = mini_maps.emplace(name, load_mini_map(name)).first;
    return found->second;
}

bool has_mini_map(const std::string& name)
{
    return data_files.exists(picture_file(name)) || data_files.exists(rooms_file(name));
}

}
