#ifndef OSTREL_TESSARY_INTERACTION_MENU_INTERACTION_HPP
#define OSTREL_TESSARY_INTERACTION_MENU_INTERACTION_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/interaction/menu.hpp"

namespace ostrel::tessary {

// Menu windows. Each returns the index of the chosen row, or -1 when the
// menu was cancelled (an empty menu, or a selection outside the rows,
// counts as cancelled). A given menu is copied: the caller's selection is
// neither changed nor read back, while its rows are shared, so their
// actions and texts see the caller's state.

// A sliding window of enabled text rows, the cursor starting at selected.
int pulldown_menu(const std::vector<std::string>& texts, int selected);
int pulldown_menu(const menu& m);
// A centred window with a title (colour markup allowed) above the rows.
int run_extended_menu(const std::string& title, const std::vector<std::string>& texts, int selected);
int run_extended_menu(const std::string& title, const menu& m);

}

#endif
