/*
 * Checks the bytes that a list of speech bubbles writes and what reading them back gives. body_of
 * serializes a list under the name "savegame" and strips the stream header, so each expectation
 * holds only the list. The tests compare those bytes with written-out values and read a list back
 * to the same bytes. They also cut a stream at every length and reject states and highlighted
 * answers that no bubble can have. The last test checks that a null bubble in the list stops the
 * program at an assertion.
 */
#include "ostrel/tessary/game/entity/speech_bubble.hpp"

#include <climits>

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "ostrel/tessary/interaction/window_test_support.hpp"
#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "support/stream_bytes.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::bytes;
using lantrix_test::hex;

struct test_speaker : entity {
    test_speaker() : entity(0, 0, -1) {}
    explicit test_speaker(deserializer& d) : entity(d) {}
    void draw_subpixel(const game::view&, int, int) const override {}
};

const serializable_class<test_speaker> test_speaker_class("test_speaker");

typedef std::vector<boost::shared_ptr<speech_bubble>> bubbles;

// The header a serializer writes for the name "savegame"; body_of drops exactly this many bytes.
const std::string header = bytes("'lantrix_saga' 00 00 00 14 08 'savegame'");

std::string body_of(const bubbles& list)
{
    std::string stream;
    serializer s(stream, "savegame");
    s << list;
    return stream.substr(header.size());
}

// Bubbles lay their texts out in the game's fonts.
class speech_bubble_stream : public lantrix_test::window_fixture {};

TEST_F(speech_bubble_stream, saves_its_fields_in_order)
{
    bubbles list{boost::shared_ptr<speech_bubble>(
        new speech_bubble(nullptr, -5, 10, "Hi", 0xFFFFFF, true, nullptr, 7, {"Yes", "No"}))};
    // count; text, speaker, target, code, x, y, state, counter, colour,
    // cancelled, auto-close, answers, highlighted answer
    EXPECT_EQ(hex(body_of(list)),
              hex(bytes("01 02 'Hi' 00 00 07 7B 0A 00 00 FF FF FF 07 00 01 02 03 'Yes' 02 'No' 00")));
}

TEST_F(speech_bubble_stream, list_reads_back_with_shared_speakers)
{
    // One entity serves as speaker of both bubbles and as the first one's target, so the stream
    // must refer back to an object it already wrote.
    ptr<entity> speaker(new test_speaker);
    bubbles list{
        boost::shared_ptr<speech_bubble>(new speech_bubble(speaker, 0, -20, "One", 0xFF0000, false, speaker, 3, {})),
        boost::shared_ptr<speech_bubble>(new speech_bubble(speaker, 1, 2, "Two", 0, true, nullptr, 0, {"a"})),
    };
    std::string body = body_of(list);
    std::string stream = header + body;
    deserializer d(stream, "savegame");
    // Starting with five null entries shows that reading replaces the vector's contents and does
    // not add to them.
    bubbles read(5);
    d >> read;
    ASSERT_EQ(read.size(), 2u);
    // Nothing is left over, and writing the list that was read gives the same bytes, shared
    // speaker included.
    EXPECT_EQ(d.remaining(), 0u);
    EXPECT_EQ(body_of(read), body);
}

TEST_F(speech_bubble_stream, truncated_list_is_a_stream_error)
{
    bubbles list{boost::shared_ptr<speech_bubble>(
        new speech_bubble(nullptr, 0, 0, "Hello", 0, false, nullptr, 0, {"x", "y"}))};
    std::string stream = header + body_of(list);
    // Every cut from the bare header up to one byte short of the full stream must throw; the first
    // cut lacks even the count.
    for (std::size_t n = header.size(); n < stream.size(); ++n) {
        std::string cut = stream.substr(0, n);
        deserializer d(cut, "savegame");
        bubbles read;
        EXPECT_THROW(d >> read, deserializer::error) << n;
    }
}

TEST_F(speech_bubble_stream, a_shown_bubble_saved_at_the_end_of_the_int_range_closes_by_itself)
{
    // Shown, counted to INT_MAX, closing by itself, without answers.
    std::string stream = header + bytes("01 02 'Hi' 00 00 00 00 00 01 FF FF FF FF 07 00 00 01 00 00");
    deserializer d(stream, "savegame");
    bubbles read;
    d >> read;
    ASSERT_EQ(read.size(), 1u);
    // One update of a shown bubble that closes by itself, with its counter at INT_MAX, starts
    // closing while the counter stays at INT_MAX.
    read[0]->update();
    EXPECT_EQ(read[0]->get_state(), speech_bubble::closing);
    EXPECT_EQ(read[0]->get_counter(), INT_MAX);
}

TEST_F(speech_bubble_stream, state_or_answer_that_no_bubble_has_is_a_stream_error)
{
    // count; text, speaker, target, code, x, y, then state, counter, colour,
    // cancelled, auto-close, answers and the highlighted answer.
    const struct {
        const char* rest;
        const char* message;
    } rows[] = {
        {"03 00 00 00 00 00 00", "illegal speech bubble state"},
        {"7F 00 00 00 00 00 00", "illegal speech bubble state"},
        {"02 00 00 00 00 00 01", "illegal speech bubble answer"},
        {"02 00 00 00 00 01 03 'Yes' 01", "illegal speech bubble answer"},
        {"02 00 00 00 00 01 03 'Yes' 7F", "illegal speech bubble answer"},
    };
    for (const auto& r : rows) {
        std::string stream = header + bytes(std::string("01 02 'Hi' 00 00 00 00 00 ") + r.rest);
        deserializer d(stream, "savegame");
        bubbles read;
        try {
            d >> read;
            // Reached only if reading did not throw.
            ADD_FAILURE() << r.rest;
        } catch (const deserializer::error& e) {
            EXPECT_STREQ(e.what(), r.message) << r.rest;
        }
    }
    // The same layout with state 02 and the one answer "Yes" highlighted as 00 reads without
    // error.
    std::string fine = header + bytes("01 02 'Hi' 00 00 00 00 00 02 00 00 00 00 01 03 'Yes' 00");
    deserializer d(fine, "savegame");
    bubbles read;
    d >> read;
    EXPECT_EQ(read.size(), 1u);
}

TEST(speech_bubble_death, null_bubble_is_never_written)
{
    // Writing dereferences each bubble, so a null one fails the smart pointer's assertion.
    EXPECT_DEATH(body_of(bubbles{nullptr}), "failed assertion `px != 0'");
}

}
