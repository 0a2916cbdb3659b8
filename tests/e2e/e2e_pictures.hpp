#ifndef LANTRIX_TESTS_E2E_E2E_PICTURES_HPP
#define LANTRIX_TESTS_E2E_E2E_PICTURES_HPP

// Pictures of the screen that a scripted run takes, kept as BMP files in
// the build folder (tests/e2e_artifacts) for a reviewer to look at.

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

}

#endif
