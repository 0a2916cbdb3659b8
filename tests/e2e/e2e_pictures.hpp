#ifndef LANTRIX_TESTS_E2E_E2E_PICTURES_HPP
#define LANTRIX_TESTS_E2E_E2E_PICTURES_HPP

// Pictures of the screen that a scripted run takes, kept as BMP files in
// the build folder (tests/e2e_artifacts) for a reviewer to look at, and
// read back by the tests.

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <boost/filesystem/operations.hpp>

#include "ostrel/tessary/display/gl_screen.hpp"
#include "support/scripted_clock.hpp"

namespace lantrix_test {

inline const boost::filesystem::path e2e_artifacts = E2E_ARTIFACTS;

// The last frame shown, as the picture's file; taken between two frames.
inline std::vector<scripted_key> e2e_picture(const std::string& name)
{
    return run_action([name] {
        boost::filesystem::create_directories(e2e_artifacts);
        const std::string path = (e2e_artifacts / name).string();
        SDL_Surface* screen = SDL_GetVideoSurface();
        if (!(screen->flags & SDL_OPENGL)) {
            SDL_SaveBMP(screen, path.c_str());
            return;
        }
        save_bmp(gl_frame(screen->w, screen->h), path);
    });
}

// A colour that nothing of the game draws.
constexpr unsigned int unpainted = 0xFF00FF;

// The screen of the "software" driver filled with the unpainted colour, so
// that a picture taken after the next frames shows in that colour every
// pixel that they all left undrawn, where a player would see an old frame.
inline std::vector<scripted_key> e2e_unpainted_screen()
{
    return run_action([] {
        SDL_Surface* screen = SDL_GetVideoSurface();
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0xFF, 0x00, 0xFF));
    });
}

using picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A picture that a run took; null when there is none.
inline picture load_picture(const std::string& name)
{
    return picture(SDL_LoadBMP((e2e_artifacts / name).string().c_str()), SDL_FreeSurface);
}

// The colour (0xRRGGBB) of a pixel of the picture.
inline unsigned int pixel(const SDL_Surface& s, int x, int y)
{
    const Uint8* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * s.format->BytesPerPixel;
    Uint32 value = 0;
    for (int n = 0; n < s.format->BytesPerPixel; ++n)
        value |= Uint32(p[n]) << (8 * n);
    Uint8 r, g, b;
    SDL_GetRGB(value, s.format, &r, &g, &b);
    return (unsigned(r) << 16) | (unsigned(g) << 8) | b;
}

// The life bar's fill, and pixels at its left end and its right end.
constexpr unsigned int life_bar_fill = 0xAF4141;
constexpr int life_bar_y = 22, life_bar_left = 32, life_bar_right = 76;

}

#endif
