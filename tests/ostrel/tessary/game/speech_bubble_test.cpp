/*
 * Round-trips lists of speech bubbles through the savegame serializer and checks the exact bytes.
 * A small entity subclass, registered under a class name, serves as the speaker, so bubbles that
 * share one speaker can be written and rebuilt. body_of serializes a list and drops the stream
 * header, so each test compares or cuts only the list's own encoding. A read-back is checked by
 * serializing the result again and comparing it with the first body.
 */
#include "ostrel/tessary/game/speech_bubble.hpp"

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "support/stream_bytes.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::bytes;
using lantrix_test::hex;

// An entity that draws nothing, so a bubble has a speaker to point at; the deserializer
// constructor lets a saved speaker be rebuilt.
struct test_speaker : entity {
    test_speaker() : entity(0, 0, -1) {}
    explicit test_speaker(deserializer& d) : entity(d) {}
    void draw_subpixel(const game::view&, int, int) const override {}
};

// The registration under this name is what lets a test_speaker be written into the stream and made
// again on reading.
const serializable_class<test_speaker> test_speaker_class("test_speaker");

typedef std::vector<boost::shared_ptr<speech_bubble>> bubbles;

// body_of cuts exactly header.size() bytes, so this must equal what the serializer writes first
// for "savegame".
const std::string header = bytes("'lantrix_saga' 00 00 00 14 08 'savegame'");

std::string body_of(const bubbles& list)
{
    std::string stream;
    serializer s(stream, "savegame");
    s << list;
    return stream.substr(header.size());
}

TEST(speech_bubble, saves_its_fields_in_order)
{
    bubbles list{boost::shared_ptr<speech_bubble>(
        new speech_bubble(nullptr, -5, 10, "Hi", 0xFFFFFF, true, nullptr, 7, {"Yes", "No"}))};
    // count; text, speaker, target, code, x, y, state, counter, colour,
    // cancelled, auto-close, answers, highlighted answer
    EXPECT_EQ(hex(body_of(list)),
              hex(bytes("01 02 'Hi' 00 00 07 7B 0A 00 00 FF FF FF 07 00 01 02 03 'Yes' 02 'No' 00")));
}

TEST(speech_bubble, list_reads_back_with_shared_speakers)
{
    ptr<entity> speaker(new test_speaker);
    bubbles list{
        boost::shared_ptr<speech_bubble>(new speech_bubble(speaker, 0, -20, "One", 0xFF0000, false, speaker, 3, {})),
        boost::shared_ptr<speech_bubble>(new speech_bubble(speaker, 1, 2, "Two", 0, true, nullptr, 0, {"a"})),
    };
    std::string body = body_of(list);
    std::string stream = header + body;
    deserializer d(stream, "savegame");
    // The vector starts with five empty slots; the size check below shows that reading replaces
    // them rather than appending.
    bubbles read(5);
    d >> read;
    ASSERT_EQ(read.size(), 2u);
    // Every byte was used: the list ends exactly where the stream does.
    EXPECT_EQ(d.remaining(), 0u);
    EXPECT_EQ(body_of(read), body);
}

TEST(speech_bubble, truncated_list_is_a_stream_error)
{
    bubbles list{boost::shared_ptr<speech_bubble>(
        new speech_bubble(nullptr, 0, 0, "Hello", 0, false, nullptr, 0, {"x", "y"}))};
    std::string stream = header + body_of(list);
    // Each cut from just past the header up to one byte short of the end must throw, so no prefix
    // of a list reads as complete.
    for (std::size_t n = header.size(); n < stream.size(); ++n) {
        std::string cut = stream.substr(0, n);
        deserializer d(cut, "savegame");
        bubbles read;
        EXPECT_THROW(d >> read, deserializer::error) << n;
    }
}

TEST(speech_bubble_death, null_bubble_is_never_written)
{
    // Writing a null bubble stops the process with the shared pointer's null-dereference assertion
    // instead of throwing.
    EXPECT_DEATH(body_of(bubbles{nullptr}), "failed assertion `px != 0'");
}

}
