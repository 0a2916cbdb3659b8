#ifndef OSTREL_TESSARY_INTERACTION_INPUT_SETUP_INTERACTION_HPP
#define OSTREL_TESSARY_INTERACTION_INPUT_SETUP_INTERACTION_HPP

#include <memory>
#include <string>

#include <SDL.h>

#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/interaction/window_interaction.hpp"

namespace ostrel::tessary {

// A sliding window of bindings, one row of 18 pixels per input: its name on
// the left, its binding ending at the right edge, 512 pixels on. Accept
// waits for the new binding of the row under the cursor, which takes effect
// and is written to the configuration at once; the window stays open until
// cancel. The selected row is kept from one opening to the next.
class InputSetupInteraction : public WindowInteraction {
public:
    void draw(int x, int y) const override;
    int update() override;

    // Runs the window.
    void operator()();

    int selected_row = 0;

protected:
    // Waits for the binding of the row and makes it.
    virtual void do_it(int row) = 0;
    virtual int get_rows() const = 0;
    virtual std::string get_left_line(int row) const = 0;
    virtual std::string get_right_line(int row) const = 0;

    // Releases every input, then shows the window waiting (the selected row
    // in cyan) until a key goes down, or a joystick button when buttons is
    // set, and gives that event. Every other event is dropped: the wait has
    // no time-out and nothing else can end it.
    SDL_Event wait_for_press(bool buttons);

private:
    bool waiting = false;
    // Made at the first draw.
    mutable std::unique_ptr<TileSequenceId> cursor;
};

// The configured key of each of the nine inputs. A key rebinds the row;
// Escape does so only on the menu row and elsewhere leaves the row as it was.
class KeyboardSetupInteraction : public InputSetupInteraction {
protected:
    void do_it(int row) override;
    int get_rows() const override;
    std::string get_left_line(int row) const override;
    std::string get_right_line(int row) const override;
};

// The joystick button of fire, jump, select, inventory and menu ("None" for
// no button). A button binds the row, taking it from the row that had it; a
// key clears the row.
class JoystickSetupInteraction : public InputSetupInteraction {
protected:
    void do_it(int row) override;
    int get_rows() const override;
    std::string get_left_line(int row) const override;
    std::string get_right_line(int row) const override;
};

}

#endif
