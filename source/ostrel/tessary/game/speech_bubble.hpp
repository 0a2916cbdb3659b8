#ifndef OSTREL_TESSARY_GAME_SPEECH_BUBBLE_HPP
#define OSTREL_TESSARY_GAME_SPEECH_BUBBLE_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/scripting/ptr.hpp"

namespace ostrel::tessary {

class deserializer;
class serializer;

// An open speech balloon: a text said by a speaker, with optional answers,
// and a target told the outcome when it closes. Held through
// boost::shared_ptr and saved with the game as its own fields only, with no
// object number or class id.
class speech_bubble {
public:
    speech_bubble(ptr<entity> speaker, int x, int y, const std::string& text, int color, bool auto_close,
                  ptr<entity> notify_target, int notify_code, const std::vector<std::string>& choices);
    // Reads the fields in the order in which save writes them.
    explicit speech_bubble(deserializer& d);
    speech_bubble(const speech_bubble&) = delete;
    speech_bubble& operator=(const speech_bubble&) = delete;

    void save(serializer& s) const;

private:
    std::string text;
    std::vector<std::string> choices;
    ptr<entity> speaker;
    ptr<entity> notify_target;
    int notify_code = 0;
    int x = 0;
    int y = 0;
    int state = 0;
    int counter = 0;
    int color = 0;
    bool cancelled = false;
    bool auto_close = false;
    // The answer highlighted in the choice menu.
    int highlighted_choice = 0;
};

}

#endif
