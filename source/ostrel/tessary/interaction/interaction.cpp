#include "ostrel/tessary/interaction/interaction.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/display/logical_screen.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/screen_display.hpp"
#include "ostrel/tessary/interaction/screen_platform.hpp"
#include "ostrel/tessary/sound/sound_system.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

// The running screens, innermost last. The screens belong to whoever runs
// them.
std::vector<const Interaction*> interaction_stack;

// Set while a frame is drawn. A screen started then (a script run by
// drawing that opens a window) would draw the screen beneath it, which
// would start it again, without end.
bool drawing_frame = false;

int fps = 0;
int cumulative_frames = 0;

// After this many steps in a row a frame is drawn whatever the backlog.
const int max_steps_per_frame = 8;

std::uint32_t now()
{
    return get_screen_platform().get_ticks();
}

// SDL's input-focus and active flags.
const std::uint8_t app_active_mask = 6;

bool is_active(std::uint8_t app_state)
{
    return (app_state & app_active_mask) == app_active_mask;
}

// A screen is on the stack exactly while its loop runs, however the loop
// is left.
class stack_entry {
public:
    explicit stack_entry(const Interaction* screen) { interaction_stack.push_back(screen); }
    ~stack_entry() { interaction_stack.pop_back(); }
    stack_entry(const stack_entry&) = delete;
    stack_entry& operator=(const stack_entry&) = delete;
};

// drawing_frame is set exactly while a frame is drawn, however the drawing
// ends.
class frame_drawing {
public:
    frame_drawing() { drawing_frame = true; }
    ~frame_drawing() { drawing_frame = false; }
    frame_drawing(const frame_drawing&) = delete;
    frame_drawing& operator=(const frame_drawing&) = delete;
};

// While the application is hidden or without focus no logic runs: sound is
// paused and the input waits for events. The clock follows real time, so
// no backlog builds up.
void wait_while_inactive(Interaction* screen)
{
    std::uint8_t state = get_screen_platform().get_app_state();
    if (is_active(state))
        return;
    log_error("Waiting for application to become active (state=%s).", int(state));
    pause_sounds();
    do {
        Input::update(screen, true);
        Interaction::last_time() = now();
    } while (!is_active(get_screen_platform().get_app_state()));
    log_error("Finished waiting for application to become active.");
    get_screen_display().restore();
    unpause_sounds();
}

}

void Interaction::handle_key(int, int)
{
}

Interaction::~Interaction() = default;

void Interaction::draw() const
{
    draw(0);
}

void Interaction::draw(int) const
{
    draw();
}

int Interaction::operator()()
{
    if (drawing_frame)
        throw std::runtime_error("A window cannot open while the screen is drawn");
    last_time() = now();
    stack_entry entry(this);
    render();
    int steps = 0;
    for (;;) {
        if (steps == max_steps_per_frame) {
            // The steps still due are dropped, and so is the part of a step
            // already elapsed.
            last_time() = now();
            render();
            steps = 0;
            continue;
        }
        // Compared as a signed difference so that the loop goes on when the
        // tick counter wraps after 49.7 days.
        if (static_cast<std::int32_t>(now() - last_time()) < UPDATE_MS) {
            render();
            steps = 0;
            continue;
        }
        ++steps;
        last_time() += UPDATE_MS;
        Input::update(this, false);
        wait_while_inactive(this);
        update_sound();
        if (int result = update())
            return result;
    }
}

void Interaction::render()
{
    std::uint32_t time = now();
    static std::uint32_t last_render_time = time;
    if (time / 1000 != last_render_time / 1000) {
        fps = cumulative_frames;
        cumulative_frames = 0;
    }
    last_render_time = time;
    ++cumulative_frames;

    std::uint32_t elapsed = std::min<std::uint32_t>(time - last_time(), UPDATE_MS);
    int frac = static_cast<int>(elapsed * 256 / UPDATE_MS);
    {
        const frame_drawing drawing;
        interaction_stack.back()->draw(frac);
    }

    screen_display& display = get_screen_display();
    if (get_config_section("display").get("show_fps") == "on")
        display.draw_text("default", 8, 8, 464, 0x808080FF, std::to_string(fps));
    display.show_back_buffer();
}

std::uint32_t& Interaction::last_time()
{
    static std::uint32_t last_time = now();
    return last_time;
}

int Interaction::get_fps()
{
    return fps;
}

void Interaction::draw_background() const
{
    auto found = std::find(interaction_stack.begin(), interaction_stack.end(), this);
    OSTREL_ASSERT(found != interaction_stack.end());
    if (found == interaction_stack.begin())
        get_screen_display().draw_bar(0, 0, logical_screen::width, logical_screen::height, 0);
    else
        (*(found - 1))->draw();
}

}
