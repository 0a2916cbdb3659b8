/*
 * The recording display turns each call into a text line. The fixture starts SDL, installs the
 * fake platform and display for the screen code, and posts synthetic key, joystick and other
 * events to SDL's queue.
 */
#include "screen_fixture.hpp"

#include <sstream>

namespace lantrix_test {

void recording_display::draw_bar(int x, int y, int w, int h, unsigned colour)
{
    std::ostringstream line;
    // Each call has its own stream, so std::hex affects only the colour and the coordinates stay
    // decimal.
    line << "draw_bar(" << x << ", " << y << ", " << w << ", " << h << ", " << std::hex
         << colour << ")";
    calls.push_back(line.str());
}

void recording_display::draw_text(const std::string& font, int size, int x, int y,
                                  unsigned colour, const std::string& text)
{
    std::ostringstream line;
    line << "draw_text(" << font << ", " << size << ", " << x << ", " << y << ", " << std::hex
         << colour << ", " << text << ")";
    calls.push_back(line.str());
}

void screen_fixture::SetUp()
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    ostrel::tessary::set_screen_platform(&platform);
    ostrel::tessary::set_screen_display(&display);
}

void screen_fixture::TearDown()
{
    // The screen code stops pointing at this test's members before SDL shuts down.
    ostrel::tessary::set_screen_platform(nullptr);
    ostrel::tessary::set_screen_display(nullptr);
    SDL_Quit();
}

void screen_fixture::push_key(bool down, int sym, int mod, int unicode)
{
    // The event is zero-filled first, so unset fields read as zero; the union's inner type repeats
    // the outer one.
    SDL_Event e = {};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = static_cast<SDLKey>(sym);
    e.key.keysym.mod = static_cast<SDLMod>(mod);
    e.key.keysym.unicode = static_cast<Uint16>(unicode);
    // A failed ASSERT returns from this helper only, but the calling test is still marked as
    // failed.
    ASSERT_EQ(SDL_PushEvent(&e), 0);
}

void screen_fixture::push_axis(int axis, int value)
{
    SDL_Event e = {};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.type = e.type;
    e.jaxis.axis = static_cast<Uint8>(axis);
    e.jaxis.value = static_cast<Sint16>(value);
    ASSERT_EQ(SDL_PushEvent(&e), 0);
}

void screen_fixture::push_button(bool down, int button)
{
    SDL_Event e = {};
    e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.type = e.type;
    e.jbutton.button = static_cast<Uint8>(button);
    e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&e), 0);
}

void screen_fixture::push_event(Uint8 type)
{
    SDL_Event e = {};
    e.type = type;
    ASSERT_EQ(SDL_PushEvent(&e), 0);
}

}
