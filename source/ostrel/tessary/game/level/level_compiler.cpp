#include "ostrel/tessary/game/level/level_compiler.hpp"

#include <vector>

#include "ostrel/tessary/game/level/generic_scripting.hpp"
#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "ostrel/tessary/scripting/identifier.hpp"

namespace ostrel::tessary {

namespace {

// Made at the first compile rather than at static initialisation, which
// would depend on the order in which other files initialise.
const GenericCompiler& level_compiler()
{
    static const GenericCompiler compiler(false);
    return compiler;
}

}

Script compile_map_code_script(const token_scanner::range& block)
{
    static const std::vector<identifier> parameters = {identifier(id_x), identifier(id_y),
                                                       identifier(id_flag_id)};
    return level_compiler()(block.first, block.second, parameters);
}

Script compile_room_script(const token_scanner::range& block)
{
    return level_compiler()(block.first, block.second, {});
}

}
