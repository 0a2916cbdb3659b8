/*
 * Builds a speech bubble from its fields or from a saved game, and writes it back. The
 * deserializing constructor reads exactly the fields that save writes, in the same order, so a
 * field added to one must be added to the other at the same place.
 */
#include "ostrel/tessary/game/speech_bubble.hpp"

#include "ostrel/tessary/scripting/container_serialization.hpp"

namespace ostrel::tessary {

speech_bubble::speech_bubble(ptr<entity> speaker, int x, int y, const std::string& text, int color,
                             bool auto_close, ptr<entity> notify_target, int notify_code,
                             const std::vector<std::string>& choices)
    : text(text), choices(choices), speaker(std::move(speaker)), notify_target(std::move(notify_target)),
      notify_code(notify_code), x(x), y(y), color(color), auto_close(auto_close)
{
}

speech_bubble::speech_bubble(deserializer& d)
{
    d >> text >> speaker >> notify_target >> notify_code >> x >> y >> state >> counter >> color >> cancelled
        >> auto_close >> choices >> highlighted_choice;
}

void speech_bubble::save(serializer& s) const
{
    s << text << speaker << notify_target << notify_code << x << y << state << counter << color << cancelled
      << auto_close << choices << highlighted_choice;
}

}
