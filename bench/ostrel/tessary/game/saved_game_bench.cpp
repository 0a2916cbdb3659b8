// Saving and loading the running game with 100, 500 and 2,000 objects (the
// heroine and particles, a quarter of them naming her as their source),
// beside Boost.Serialization's binary archives of the same object graph and
// fields, with its object tracking through shared pointers. Both streams
// carry a snapshot of the same state; loading ours also checks the snapshot.
// The counter file_bytes is the size of the saved-game file; the last
// benchmark writes that file, synced to the disk, as an auto-save does.

#include <array>
#include <list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/array.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/list.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/set.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>
#include <boost/shared_ptr.hpp>

#include "game_bench_room.hpp"
#include "ostrel/tessary/game/entity/particle.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/game_state_stream.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"

namespace {

using namespace ostrel::tessary;
namespace state = game::detail;

// The heroine of the benchmark: her place and her z.
class hero : public entity {
public:
    // Places the hero at (x, y); her z keeps its default of 32.
    hero(int x, int y) : entity(x, y, -1) {}
    // Reads the entity's own fields first and then z, the same order in which save writes them;
    // reading them in any other order would misplace every field after the first difference.
    explicit hero(deserializer& d) : entity(d) { d >> z; }
    void save(serializer& s) const override
    {
        entity::save(s);
        s << z;
    }
    void draw_subpixel(const game::view&, int, int) const override {}
    int get_z() const override { return z; }

private:
    int z = 32;
};

// Built at program start, before any benchmark saves or loads, so the hero class is known under
// the name "bench_hero" for the whole run.
const serializable_class<hero> hero_class("bench_hero");

// Returns an empty pointer: make_game creates the hero itself and sets her as the player.
ptr<entity> no_player(int, int, int)
{
    return ptr<entity>();
}

void entered(const ptr<entity>&) {}

bool is_hero(const entity& e)
{
    // The pointer cast converts to bool, so this is true only for a hero or a class derived from
    // one.
    return dynamic_cast<const hero*>(&e);
}

// The running game with n objects, 40 game variables, flags in 3 levels,
// 3 mini maps and a snapshot of itself.
void make_game(int n)
{
    lantrix_bench::open_game_bench_room();
    game::set_player_class({no_player, entered, is_hero});
    // Registering the player class comes first, then the previous game is ended, and only then is
    // the level set, so no state from an earlier benchmark survives into this one.
    game::end();
    game::set_level(get_level("bench/r"));
    game::world().level_name = "bench/r";
    state::session().game_over = false;
    // The hero is added before any particle, so she is the first entry of the object list, which
    // boost_copy relies on when it skips that entry.
    game::objects().player = ptr<entity>(new hero(100, 300));
    game::add_object(game::objects().player);
    // Counting from 1 makes n objects in all, the hero included; every fourth particle names her
    // as its source, so n = 100 gives 24 such particles (i = 4, 8, …, 96).
    for (int i = 1; i < n; ++i)
        game::add_object(create_particle("spark", 40 + (i * 37) % 1180, 40 + (i * 53) % 320, (i % 9 - 4) * 64,
                                         (i % 7 - 3) * 64, i % 4 ? ptr<entity>() : game::objects().player));
    for (int i = 0; i < 40; ++i)
        game::var("variable_" + std::to_string(i)) = i * 37;
    // Thirty flags for each level, multiples of 4099 from 0 up to 29 * 4099 = 118871.
    for (const char* level : {"bench/r", "bench/s", "bench/t"})
        for (int flag = 0; flag < 30; ++flag)
            game::world().level_flags[level].insert(flag * 4099);
    for (const char* map : {"north", "south", "west"})
        game::detail::session().mini_maps.set_room(map, 3);
    game::world().area_name = "Bench";
    // Taken last, after every other field is set, so the snapshot covers the whole state built
    // above.
    state::session().state_snapshot = state::make_state_snapshot();
}

std::string lantrix_save()
{
    std::string stream;
    // The tag "savegame" must match the one lantrix_load gives its deserializer.
    serializer s(stream, "savegame");
    state::save_full_game_state(s);
    return stream;
}

void lantrix_load(const std::string& stream)
{
    deserializer d(stream, "savegame");
    state::load_full_game_state(d);
}

// The same state for Boost.Serialization.
struct boost_entity {
    // The virtual destructor makes the type polymorphic, which Boost needs in order to save and
    // load the exported derived types through base-class pointers.
    virtual ~boost_entity() = default;
    int x = 0, y = 0, flag_id = -1;
    template <class Archive>
    void serialize(Archive& ar, unsigned)
    {
        ar & x & y & flag_id;
    }
};

struct boost_hero : boost_entity {
    int z = 32;
    template <class Archive>
    void serialize(Archive& ar, unsigned)
    {
        // The base part is written first, then z, matching the order of hero::save.
        ar & boost::serialization::base_object<boost_entity>(*this) & z;
    }
};

struct boost_particle : boost_entity {
    std::string type;
    int dx = 0, dy = 0, age = 0;
    // Boost tracks objects held by shared pointer, so a player named by several particles is
    // written once, and after loading those particles again share a single object.
    boost::shared_ptr<boost_entity> source;
    template <class Archive>
    void serialize(Archive& ar, unsigned)
    {
        ar & boost::serialization::base_object<boost_entity>(*this) & type & dx & dy & age & source;
    }
};

struct boost_state {
    std::list<boost::shared_ptr<boost_entity>> objects;
    int frame = 0, view_x = 0, view_y = 0;
    std::string level_name;
    std::map<std::string, std::set<int>> level_flags;
    std::map<std::string, int> game_vars;
    std::array<int, 16> door_states = {};
    int hp = 0, mhp = 0, mp = 0, mmp = 0;
    boost::shared_ptr<boost_entity> player;
    std::set<std::pair<int, int>> active_tiles;
    std::string overlay_text;
    int overlay_text_ticks = 0;
    std::string area_name;
    std::map<std::string, unsigned> entered_rooms;
    std::string current_map;
    int current_room = 0;
    std::string snapshot;
    template <class Archive>
    void serialize(Archive& ar, unsigned)
    {
        // The same function both saves and loads, so the order of this chain is the order of the
        // archive.
        ar & objects & frame & view_x & view_y & level_name & level_flags & game_vars & door_states & hp & mhp & mp
            & mmp & player & active_tiles & overlay_text & overlay_text_ticks & area_name & entered_rooms
            & current_map & current_room & snapshot;
    }
};

}

// These macros sit at global scope, outside the unnamed namespace, and register the two derived
// types so that they can be saved through base_entity pointers.
BOOST_CLASS_EXPORT(boost_hero)
BOOST_CLASS_EXPORT(boost_particle)

namespace {

std::string boost_save(const boost_state& s)
{
    std::ostringstream out;
    {
        // The archive lives in its own block so that it is destroyed, and its output finished,
        // before the stream's contents are read.
        boost::archive::binary_oarchive archive(out);
        archive << s;
    }
    return out.str();
}

// The running game's state as Boost's objects, its snapshot an archive of
// the same without a snapshot of its own.
boost_state boost_copy()
{
    boost_state s;
    boost::shared_ptr<boost_entity> player(new boost_hero);
    player->x = game::objects().player->x;
    player->y = game::objects().player->y;
    s.objects.push_back(player);
    // Skips the first object, the hero added first by make_game, because she is already stored as
    // player.
    for (auto i = std::next(game::objects().objects.begin()); i != game::objects().objects.end(); ++i) {
        boost::shared_ptr<boost_particle> p(new boost_particle);
        p->x = (*i)->x;
        p->y = (*i)->y;
        p->type = "spark";
        // Velocities are taken from the position, e.g. x = 1200 gives dx = 176.
        p->dx = (*i)->x % 512;
        p->dy = (*i)->y % 512;
        // When the i-th particle is reached the list holds i entries, so this picks i = 4, 8, …,
        // the same particles that make_game gave the hero as their source.
        if (s.objects.size() % 4 == 0)
            p->source = player;
        s.objects.push_back(p);
    }
    s.level_name = game::world().level_name;
    s.level_flags = game::world().level_flags;
    s.game_vars = game::world().game_vars;
    s.hp = game::world().hp;
    s.player = player;
    s.area_name = game::world().area_name;
    s.entered_rooms = game::detail::session().mini_maps.entered_rooms;
    s.current_map = game::detail::session().mini_maps.current_map;
    s.current_room = game::detail::session().mini_maps.current_room;
    // Archives s while its snapshot field is still empty, so the snapshot holds no snapshot of its
    // own.
    s.snapshot = boost_save(s);
    return s;
}

boost_state boost_load(const std::string& stream)
{
    std::istringstream in(stream);
    // The archive reads its header here, at construction, before the state is read.
    boost::archive::binary_iarchive archive(in);
    boost_state s;
    archive >> s;
    return s;
}

void report(benchmark::State& state, std::size_t stream_bytes)
{
    // Counts every timed iteration as one pass over the whole stream.
    state.SetBytesProcessed(static_cast<std::int64_t>(stream_bytes) * state.iterations());
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["file_bytes"] = static_cast<double>(stream_bytes + 4);
}

void lantrix_stream_save(benchmark::State& state)
{
    make_game(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string stream = lantrix_save();
        // The game is not changed between iterations, so every stream has the same size and the
        // last one is reported.
        bytes = stream.size();
        benchmark::DoNotOptimize(stream.data());
    }
    report(state, bytes);
}

void lantrix_stream_load(benchmark::State& state)
{
    make_game(static_cast<int>(state.range(0)));
    // The stream is built once, outside the timed loop; each iteration loads that same stream.
    const std::string stream = lantrix_save();
    for (auto _ : state)
        lantrix_load(stream);
    report(state, stream.size());
}

void boost_binary_archive_save(benchmark::State& state)
{
    make_game(static_cast<int>(state.range(0)));
    // The copy is made outside the timed loop, so only the archive's writing is timed.
    const boost_state s = boost_copy();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string stream = boost_save(s);
        bytes = stream.size();
        benchmark::DoNotOptimize(stream.data());
    }
    report(state, bytes);
}

void boost_binary_archive_load(benchmark::State& state)
{
    make_game(static_cast<int>(state.range(0)));
    const std::string stream = boost_save(boost_copy());
    for (auto _ : state) {
        boost_state s = boost_load(stream);
        benchmark::DoNotOptimize(s.objects.size());
    }
    report(state, stream.size());
}

// The whole auto-save: the stream, then the file beside the old one,
// synced, and the old one kept as ".bak".
void auto_save_to_disk(benchmark::State& state)
{
    make_game(static_cast<int>(state.range(0)));
    // Set before the loop, so every call to auto_save runs under the same game name.
    state::session().game_name = "Bench";
    for (auto _ : state)
        game::auto_save();
    // The size comes from one extra save made after the timed loop has ended.
    report(state, lantrix_save().size());
}

// Benchmarks run in the order they are registered, so the auto-save, which writes to disk, runs
// after all the in-memory benchmarks.
BENCHMARK(lantrix_stream_save)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(boost_binary_archive_save)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(lantrix_stream_load)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(boost_binary_archive_load)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(auto_save_to_disk)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}
