#ifndef OSTREL_TESSARY_INTERACTION_STORY_BOX_INTERACTION_HPP
#define OSTREL_TESSARY_INTERACTION_STORY_BOX_INTERACTION_HPP

// The windows behind story_box and story_box_menu; only their code and its
// tests use them.

#include <string>
#include <vector>

#include "ostrel/tessary/font/formatted_text.hpp"
#include "ostrel/tessary/interaction/menu.hpp"
#include "ostrel/tessary/interaction/window_interaction.hpp"

namespace ostrel::tessary {

class Tile;

// The text with each quoted passage, its quote marks included, wrapped in
// colour markup of the colour (its low 24 bits). A last quote left open
// colours the rest.
std::string color_quotes(const std::string& text, unsigned int colour);

class StoryBox : public WindowInteraction {
public:
    enum { typing, waiting, closing };

    // border_style is the auto-close switch too.
    StoryBox(const std::string& text, int colour, bool auto_close, Tile* portrait);

    void draw(int x, int y) const override;
    int update() override;

    // The content size without answers.
    int get_text_area_width() const;
    int get_text_area_height() const;

    int get_state() const { return state; }
    int get_shown() const { return shown; }
    const formatted_text& get_text() const { return text; }

protected:
    // A step while typing; the state and counters move on as they should.
    void type_step();
    // Whether every input is released, the condition of every close.
    static bool all_released();

    formatted_text text;
    // Characters shown while typing; steps waited while waiting.
    int shown = 0;
    int state = typing;
    // 1 when left with the menu input.
    int result = 0;
    Tile* portrait;
};

class StoryBoxMenu : public StoryBox {
public:
    StoryBoxMenu(const std::string& text, const std::vector<std::string>& answers, int colour,
                 Tile* portrait);

    void draw(int x, int y) const override;
    int update() override;

    int get_width() const;
    int get_height() const;

private:
    menu answers;
    // -1, or the chosen answer's index + 1.
    int choice = -1;
};

}

#endif
