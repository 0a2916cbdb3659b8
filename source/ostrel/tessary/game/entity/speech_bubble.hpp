#ifndef OSTREL_TESSARY_GAME_ENTITY_SPEECH_BUBBLE_HPP
#define OSTREL_TESSARY_GAME_ENTITY_SPEECH_BUBBLE_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/font/formatted_text.hpp"
#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/interaction/menu.hpp"
#include "ostrel/tessary/scripting/ptr.hpp"

namespace ostrel::tessary {

class deserializer;
class serializer;

// A speech balloon over the level: a text typed out one character per step,
// pointing with its tail at its speaker (centred on the screen without one),
// optionally ending in a menu of answers. When it closes it leaves
// game::objects().speech_bubbles and tells its notify target the chosen answer,
// or -1 when it was cancelled. Held through boost::shared_ptr and saved with the
// game as its own fields only, with no object number or class id.
class speech_bubble {
public:
    enum { typing, shown, closing };

    speech_bubble(ptr<entity> speaker, int x, int y, const std::string& text, int color, bool auto_close,
                  ptr<entity> notify_target, int notify_code, const std::vector<std::string>& choices);
    // Reads the fields in the order in which save writes them; a state or an
    // answer index that no bubble has is a damaged stream.
    explicit speech_bubble(deserializer& d);
    speech_bubble(const speech_bubble&) = delete;
    speech_bubble& operator=(const speech_bubble&) = delete;

    void save(serializer& s) const;

    // One logic step: 0 while open; 1 on the step on which it closed, after
    // it left game::objects().speech_bubbles and told its target; -1,
    // changing nothing, when its speaker is dead.
    int update();
    // The frame, the text typed so far and, once typed, the answers.
    void draw(const game::view& v) const;
    // The size of the text and the answers, in pixels.
    int get_width() const;
    int get_height() const;

    int get_state() const { return state; }
    int get_counter() const { return counter; }
    bool is_cancelled() const { return cancelled; }
    int get_highlighted_choice() const { return choice_menu.selected; }
    const formatted_text& get_layout() const { return layout; }

private:
    std::string text;
    std::vector<std::string> choices;
    // The text laid out once, when the bubble is made or loaded.
    formatted_text layout;
    ptr<entity> speaker;
    ptr<entity> notify_target;
    int notify_code = 0;
    // Pixels added to the speaker's speech point.
    int x = 0;
    int y = 0;
    int state = typing;
    // While typing the characters shown, while shown the steps spent shown.
    int counter = 0;
    // 0xRRGGBB.
    int color = 0;
    bool cancelled = false;
    bool auto_close = false;
    menu choice_menu;
};

namespace game {

// Steps every open bubble in list order. A bubble that leaves the list
// during the pass lives until the pass ends; one opened during the pass is
// first stepped by the next. A bubble whose speaker died is dropped without
// a word to its target.
void update_speech_bubbles();
// Draws every open bubble in list order, later ones over earlier ones.
void draw_speech_bubbles(const view& v);

// Replaces the open bubbles with one over the speaker, which tells the
// notify target the chosen answer (or -1) when it closes.
void open_speech_bubble(const ptr<entity>& speaker, const std::string& text, int colour,
                        const ptr<entity>& notify_target, int notify_code, const std::vector<std::string>& choices);

}

}

#endif
