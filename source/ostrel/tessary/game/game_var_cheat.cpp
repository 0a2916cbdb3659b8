/*
 * Lists every game variable in a pull-down menu, each line showing its name and current value.
 * Each line's text is a callback bound to the variable's name, so the value is read when the line
 * is drawn, and choosing a line does nothing.
 */
#include "ostrel/tessary/game/game_var_cheat.hpp"

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>

#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/interaction/dynamic_text_menu_item.hpp"
#include "ostrel/tessary/interaction/menu_interaction.hpp"

namespace ostrel::tessary {

namespace {

const int line_width_in_characters = 32;

}

std::string game_var_cheat1(const std::string& name)
{
    return (boost::format("%s = %d") % name % game::var(name)).str();
}

void game_var_cheat0(const std::string&) {}

void game_var_cheat()
{
    menu lines(0);
    // Each line binds the variable's name, not its value.
    for (const auto& variable : game::world().game_vars)
        lines.add_item(new dynamic_text_menu_item(boost::bind(game_var_cheat1, variable.first),
                                                  boost::bind(game_var_cheat0, variable.first),
                                                  dynamic_text_menu_item::true_function,
                                                  line_width_in_characters));
    pulldown_menu(lines);
}

}
