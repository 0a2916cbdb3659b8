#ifndef PIXORY_HEADLESS_VIDEO_HPP
#define PIXORY_HEADLESS_VIDEO_HPP

// SDL video without a screen (the dummy driver), and a video system that
// refuses or lists the modes a test chooses.
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "pixory/test_images.hpp"
#include "pixory/video_mode.hpp"

namespace lantrix_test {

class headless_video : public testing::Test {
protected:
    void SetUp() override
    {
        // Without it SDL may pick a text-mode driver that draws on the terminal.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The pixels of an area of the video surface, as words 0xTTRRGGBB (the dummy
// driver's masks are 00FF0000, 0000FF00, 000000FF).
inline image surface_rows(int x0, int y0, int w, int h)
{
    SDL_Surface* s = SDL_GetVideoSurface();
    image rows;
    for (int y = y0; y < y0 + h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels)
                                                            + y * s->pitch);
        rows.emplace_back(row + x0, row + x0 + w);
    }
    return rows;
}

// Refuses the first mode asked for (unless told otherwise) and offers its
// list; the modes it accepts are set through SDL. Installed while it lives.
class fake_video_system : public pixory::video_system {
public:
    struct request {
        int width, height, bpp;
        Uint32 flags;
    };

    fake_video_system() : previous(pixory::set_video_system(this)) {}
    ~fake_video_system() override { pixory::set_video_system(previous); }

    SDL_Surface* set_mode(int width, int height, int bpp, Uint32 flags) override
    {
        requests.push_back({width, height, bpp, flags});
        const bool accept = requests.size() == 1 ? accept_first : accept_listed;
        return accept ? SDL_SetVideoMode(width, height, bpp, flags) : nullptr;
    }

    SDL_Rect** list_modes(int, Uint32) override
    {
        if (answer_any)
            return reinterpret_cast<SDL_Rect**>(-1);
        if (answer_none)
            return nullptr;
        pointers.clear();
        for (SDL_Rect& m : modes)
            pointers.push_back(&m);
        pointers.push_back(nullptr);
        return pointers.data();
    }

    bool accept_first = false;
    bool accept_listed = true;
    bool answer_any = false;
    bool answer_none = false;
    std::vector<SDL_Rect> modes;
    std::vector<request> requests;

private:
    pixory::video_system* previous;
    std::vector<SDL_Rect*> pointers;
};

}

#endif
