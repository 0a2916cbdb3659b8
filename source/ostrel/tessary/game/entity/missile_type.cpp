/*
 * Reads "missiles.txt" into MissileType records. missile_data hands each "missile" definition to
 * read_definitions, appends the built type to types and records its position under its name in
 * index. The MissileType constructor walks the definition's properties, setting flag bits,
 * appearance, damage, size and mirroring. It then takes any missing size from the appearance's
 * tile image and centres the offsets in the box.
 */
#include "ostrel/tessary/game/entity/missile_type.hpp"

#include <stdexcept>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/entity/damage_type.hpp"
#include "ostrel/tessary/game/entity/definition_file.hpp"
#include "ostrel/tessary/game/entity/tile_image_size.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

const char* const missiles_file = "missiles.txt";

struct flag_property {
    const char* name;
    int flag;
};

const flag_property flag_properties[] = {
    {"gravity", missile_gravity},
    {"float", missile_float},
    {"underwater", missile_underwater},
    {"rotate", missile_rotate},
};

// This is true only when a word token is still ahead, so optional trailing arguments can be read
// without running past the property's tokens.
bool next_is_word(const token_scanner& s)
{
    return !s.at_end() && s->type == token::WORD;
}

}

MissileType::MissileType(const std::string& name, token_scanner& block) : name(name)
{
    read_properties(block, [this](const std::string& property, token_scanner& s) {
        for (const flag_property& f : flag_properties) {
            // Flag properties take no arguments: a matching name sets its bit and ends the handler
            // for this property.
            if (property == f.name) {
                flags |= f.flag;
                return;
            }
        }
        if (property == "appearance") {
            const std::string set = s.accept_name();
            appearance = TileSequenceId(set, s.accept_int(), 0);
        } else if (property == "damage") {
            damage = s.accept_int();
            // Without a damage type word the type is 3.
            damage_type = next_is_word(s) ? damage_name_to_num(s.accept_name()) : 3;
        } else if (property == "width") {
            width = s.accept_int();
        } else if (property == "height") {
            height = s.accept_int();
        } else if (property == "mirror") {
            // Unknown mirror kinds are logged and skipped rather than failing the definition.
            while (next_is_word(s)) {
                const std::string kind = s.accept_name();
                if (kind == "horiz")
                    flags |= missile_mirror_horiz;
                else if (kind == "vert")
                    flags |= missile_mirror_vert;
                else
                    log_error("Illegal type of missile mirroring: %s", kind);
            }
            // A bare "mirror" mirrors horizontally.
            if (!(flags & (missile_mirror_horiz | missile_mirror_vert)))
                flags |= missile_mirror_horiz;
        } else {
            s.raise("Illegal missile property: '" + property + "'");
        }
    });
    // Width and height are filled in separately, so one explicit size can be paired with the
    // image's other size.
    if (width <= 0)
        width = tile_image_width(appearance);
    if (height <= 0)
        height = tile_image_height(appearance);
    // Nothing could ever collide with or show such a missile.
    if (width <= 0 || height <= 0)
        block.raise("Missile type without a size: '" + name + "'");
    // The offsets are half the box, rounded down: width 15 gives x_offset 7.
    x_offset = width / 2;
    y_offset = height / 2;
}

missile_data::missile_data() : missile_data(data_files.read_text(missiles_file))
{
}

missile_data::missile_data(const std::string& text)
{
    // read_definitions receives has() so it can test names that are already read.
    read_definitions(
        text, missiles_file, "missile", [this](const std::string& name) { return has(name); },
        [this](const std::string& name, token_scanner& block) {
            types.emplace_back(name, block);
            // The index is set after emplace_back, so the stored number equals the new type's
            // position in types.
            index[name] = size() - 1;
        });
}

int missile_data::find(const std::string& name) const
{
    const auto found = index.find(name);
    if (found == index.end())
        throw std::runtime_error("Illegal missile name: '" + name + "'");
    return found->second;
}

const MissileType& missile_data::get(int n) const
{
    // Callers must keep n within the table; type_from_stream checks saved numbers before they
    // reach here.
    OSTREL_ASSERT(n >= 0 && n < size());
    return types[n];
}

}
