#ifndef OSTREL_TESSARY_GAME_SPELL_SLOT_HPP
#define OSTREL_TESSARY_GAME_SPELL_SLOT_HPP

namespace ostrel::tessary::game::detail {

// The status display's spell: the picture of the worn spell item at (16,
// 48), animated by the frame number, and over it the suppression mark while
// "COLLAR_SPELL_SUPPRESSION" is worn. Nothing shows without a worn spell.
void draw_spell_slot(int frame);

}

#endif
