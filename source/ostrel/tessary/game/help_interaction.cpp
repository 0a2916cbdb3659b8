/*
 * The constructor builds the six help pages once, each through a fill function that sets a title,
 * wrapped texts and tile pictures at fixed pixel positions. draw shows the current page inside a
 * frame with a page counter. update turns pages with the direction inputs, wrapping at both ends,
 * and ends the screen when the menu input, struck while it runs, is released. show_help runs the
 * screen from a given page.
 */
#include "ostrel/tessary/game/help_interaction.hpp"

#include <string>

#include "ostrel/tessary/interaction/draw_frame.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

// Texts and pictures alternate sides. Pictures at x 544 go with texts at 16, and pictures at 16 go
// with texts at 96. Each row is 80 pixels below the last.
void fill_basic_controls(HelpPage& p)
{
    p.set_title("Basic Controls");
    // Brace groups such as {left} are coloured by the page. The text is wrapped to 512 pixels, so
    // it ends at x 528, before the picture at 544.
    p.add_text("Press {left} and {right} to walk.", 16, 48, 512);
    p.add_pic("vadev_quenna_walk", 0, 544, 48);
    p.add_text("Press {down} to duck.  Keep {down} pressed to look down.", 96, 128, 512);
    p.add_pic("vadev_quenna_crouch", 0, 16, 128);
    p.add_text("Press {up} to enter doors, talk with people, interact with objects, or to look up.", 16, 208,
               512);
    // The second argument is the tile index within the set, so this page shows tiles 0, 4 and 1 of
    // the standing set.
    p.add_pic("vadev_quenna_stand", 4, 544, 208);
    p.add_text("Press {ctrl} to jump.  Keep {ctrl} pressed to jump higher.", 96, 288, 512);
    p.add_pic("vadev_quenna_jump", 0, 16, 288);
    p.add_text("Hold down {alt} to gather magic power.  Release {alt} to cast a spell.  Greater spells, once "
               "learned, require more power.",
               16, 368, 512);
    p.add_pic("vadev_quenna_stand", 1, 544, 368);
}

void fill_more_controls(HelpPage& p)
{
    p.set_title("More controls");
    // Line breaks in the text are kept. Full-width texts are wrapped to 608 pixels, so starting at
    // x 16 they end at x 624.
    p.add_text("{Esc} - main menu\n{Space} - inventory box (see pages 3-4)\n\nShortcut keys:\n  {F1} - help\n"
               "  {1} to {3} - select spell\n  {9} - Use mana potion\n  {0} - Use healing potion\n",
               16, 48, 608);
}

void fill_inventory_1(HelpPage& p)
{
    p.set_title("Inventory (1/2)");
    p.add_text("Press {space} to bring up the inventory box.", 16, 48, 608);
    p.add_pic("inventory_sample", 0, 56, 96);
    p.add_text("This shows all of the items you are carrying and all the magic you know.  A number on an items "
               "indicates how many items of that type you are carrying, or (in the case of magic) how many "
               "spells you know for that type of magic.\n\nAn {E} indicates that an item is equipped.  You can "
               "only equip one item of each class except for rings.  You can equip two rings, one on each hand.  "
               "Equipped rings are indicated with {R} and {L} instead of {E}.",
               16, 192, 608);
}

void fill_inventory_2(HelpPage& p)
{
    p.set_title("Inventory (2/2)");
    p.add_pic("inventory_sample", 0, 56, 48);
    p.add_text("Press {left} and {right} to select an inventory item.  The bottom of the inventory box shows a "
               "description of the selected item.\n\nPress {alt} to equip, unequip, or otherwise use an item."
               "\n\nPress {ctrl} to exit the inventory box.",
               16, 144, 608);
}

void fill_life_and_mana(HelpPage& p)
{
    p.set_title("Life and Mana");
    p.add_text("The red bar at the top left corner of the screen shows your current life.  As you take damage, a "
               "portion of the bar turns dark.  When the entire bar has turned dark, you are dead.\n\nThe blue "
               "bar below the life bar shows your mana.  Mana is magical energy.  Each time you cast a spell, a "
               "portion of the blue bar turns dark.  When it has turned completely dark, you can no longer cast "
               "spells.\n\nThe following items can restore your life or mana:",
               16, 48, 608);
    p.add_pic("items", 0, 16, 304);
    p.add_text("Healing potion: restores life.  Use from inventory box or by pressing {0}.", 48, 304, 576);
    p.add_pic("items", 1, 16, 352);
    p.add_text("Mana potion: restores mana.  Use from inventory box or by pressing {9}.", 48, 352, 576);
    p.add_pic("healingglobe", 0, 16, 400);
    p.add_text("Healing orb: restores life and mana.  Cannot be picked up.  Use by pressing {up}.", 48, 400, 576);
}

// Third-party components are written in braces, so their names appear in the highlight colour.
void fill_credits(HelpPage& p)
{
    p.set_title("Credits");
    p.add_text("Game design and programming by {Corvin Ostrel}\n\nArtists:\n  {Mirela Dunhaven}\n"
               "  {Tobias Wrenfield}\n  {Ilse Marrow}\n\nThird party components used:\n"
               "  {SDL} by {Sam Lantinga}\n  {SDL_mixer} by {Sam Lantinga}\n"
               "  {liblzma} of {XZ Utils} by {Lasse Collin}\n  {Boost} by {the Boost project contributors}\n"
               "  {FreeType 2} by {the FreeType Project}\n  {GLEW} by {Milan Ikits and Marcelo E. Magallon}\n"
               "  {UTF8-CPP} by {Nemanja Trifunovic}\n  {DejaVu fonts} by {the DejaVu fonts team}\n"
               "  {Art, music and sound effects} made for {Lantrix Saga}\n",
               16, 48, 608);
}

}

HelpInteraction::HelpInteraction(int page)
    : page(page), pages(page_count), fnt(get_font("VeraSeBd.ttf", 16))
{
    // Checked before draw indexes pages. The initialiser made page_count entries, filled in the
    // order of the calls below.
    OSTREL_ASSERT(page >= 0 && page < page_count);
    fill_basic_controls(pages[0]);
    fill_more_controls(pages[1]);
    fill_inventory_1(pages[2]);
    fill_inventory_2(pages[3]);
    fill_life_and_mana(pages[4]);
    fill_credits(pages[5]);
}

void HelpInteraction::draw() const
{
    draw_frame(8, 8, 624, 464, false);
    pages[page].draw();
    // The page is zero-based: page 2 reads "Page 3 of 6".
    const std::string label = "Page " + std::to_string(page + 1) + " of " + std::to_string(page_count);
    OSTREL_ASSERT(!!this->fnt);
    // The label is placed 16 pixels per character left of x 624, at y 448, near the bottom right
    // of the frame.
    fnt->draw_string(624 - 16 * int(label.size()), 448, label, 0xFFFFFFFF);
}

int HelpInteraction::update()
{
    if (Input::get_strike(Input::menu))
        menu_pressed = true;
    // Closing on the release keeps the press from reaching the screen
    // beneath.
    if (menu_pressed && !Input::get(Input::menu))
        return 1;
    if (Input::get_strike(Input::up) || Input::get_strike(Input::left))
        page = (page + page_count - 1) % page_count;
    if (Input::get_strike(Input::right) || Input::get_strike(Input::down))
        page = (page + 1) % page_count;
    return 0;
}

void show_help(int page)
{
    HelpInteraction help(page);
    // The interaction runs when it is called. Its pages and font live until show_help returns.
    help();
}

}
