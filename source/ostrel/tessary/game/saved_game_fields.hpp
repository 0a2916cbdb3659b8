#ifndef OSTREL_TESSARY_GAME_SAVED_GAME_FIELDS_HPP
#define OSTREL_TESSARY_GAME_SAVED_GAME_FIELDS_HPP

// The fields of the running game that a saved game and the "Try again"
// snapshot hold, listed once: the writer, the reader and the loading walk
// the list. A new saved field is the field itself and its entry here.

#include <cstddef>
#include <tuple>
#include <type_traits>

#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/level/world.hpp"

namespace ostrel::tessary::game::detail {

// Where the running game holds a field: in its world, its objects or its
// session, or where a function gives it.
template <class T>
T& running_field(T world_state::*field)
{
    return world().*field;
}

template <class T>
T& running_field(T world_objects::*field)
{
    return objects().*field;
}

template <class T>
T& running_field(T game_session::*field)
{
    return session().*field;
}

template <class T>
T& running_field(T& (*give)())
{
    return give();
}

// Whether two places are the same.
template <auto A, auto B>
struct same_place : std::false_type {};

template <auto A>
struct same_place<A, A> : std::true_type {};

// Streams of every version hold the field.
const int every_version = 0;

// The field held at `Place`, written from stream version `Since` on; the
// reader gives it its type's default value in older streams.
template <auto Place, int Since = every_version>
struct saved_field {
    static constexpr auto place = Place;
    static constexpr int since = Since;
    using type = std::remove_reference_t<decltype(running_field(Place))>;
    static type& running() { return running_field(Place); }
};

// Fields in stream order.
template <class... Fields>
struct field_list {
    // A value of every field, apart from the running game: what a stream
    // gives before it becomes the running game's.
    using values = std::tuple<typename Fields::type...>;

    // The running game's own fields; assigning `values` to them makes the
    // values current.
    static std::tuple<typename Fields::type&...> running() { return {Fields::running()...}; }

    // Calls `visit` with each field (a saved_field), in stream order.
    template <class Visit>
    static void for_each(Visit&& visit)
    {
        (visit(Fields{}), ...);
    }

    template <auto Place>
    static constexpr std::size_t index_of()
    {
        constexpr bool here[] = {same_place<Place, Fields::place>::value...};
        std::size_t i = 0;
        while (!here[i])
            ++i;
        return i;
    }

    // Of values, the field held at `Place`.
    template <auto Place>
    static auto& value(values& v)
    {
        return std::get<index_of<Place>()>(v);
    }

    // The stream version from which the field held at `Place` is written.
    template <auto Place>
    static constexpr int since()
    {
        return std::tuple_element_t<index_of<Place>(), std::tuple<Fields...>>::since;
    }
};

// The partial game state, in stream order.
using saved_game_fields = field_list<
    saved_field<&world_objects::objects>,
    saved_field<&world_state::frame>,
    saved_field<&world_state::view_x>,
    saved_field<&world_state::view_y>,
    saved_field<&get_inventory>,
    saved_field<&world_state::level_name>,
    saved_field<&world_state::level_flags>,
    saved_field<&world_state::game_vars>,
    // The 16 door timers, door 0 first.
    saved_field<&world_state::door_states>,
    saved_field<&world_state::hp>,
    saved_field<&world_state::mhp>,
    saved_field<&world_state::mp>,
    saved_field<&world_state::mmp>,
    // Older streams hold the player only in the object list.
    saved_field<&world_objects::player, 8>,
    saved_field<&game_session::active_tiles, 13>,
    saved_field<&world_state::overlay_text, 17>,
    saved_field<&world_state::overlay_text_ticks, 17>,
    saved_field<&world_state::area_name, 18>,
    saved_field<&game_session::mini_maps, 19>,
    saved_field<&world_objects::speech_bubbles, 20>>;

}

#endif
