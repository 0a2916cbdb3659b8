#include "ostrel/tessary/game/mini_map/mini_map.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include <SDL.h>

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

// The picture as words 0x00RRGGBB, whatever the BMP's own pixel format.
surface_ptr read_picture(const std::string& file)
{
    std::string bytes;
    data_files.read(file, bytes);
    SDL_RWops* const stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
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

mini_map build_mini_map(const std::string& name)
{
    const surface_ptr picture = read_picture("minimaps/" + name + ".bmp");
    std::string text;
    data_files.read_text("minimaps/" + name + ".txt", text);
    mini_map m;
    m.picture_width = picture->w;
    const std::vector<rectangle> rooms = read_rooms(text);
    for (std::size_t i = 0; i < rooms.size(); ++i)
        m.room_list.push_back(cut_room(*picture, name, static_cast<int>(i), rooms[i]));
    return m;
}

}

const mini_map& get_mini_map(const std::string& name)
{
    static std::map<std::string, mini_map> mini_maps;
    auto found = mini_maps.find(name);
    if (found == mini_maps.end())
        found = mini_maps.emplace(name, build_mini_map(name)).first;
    return found->second;
}

}
