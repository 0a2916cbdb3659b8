#ifndef OSTREL_TESSARY_SCRIPTING_STREAM_FORMAT_HPP
#define OSTREL_TESSARY_SCRIPTING_STREAM_FORMAT_HPP

// Constants of the serialization stream, shared by its writer and reader.

namespace ostrel::tessary {

// The stream's first 12 bytes, raw.
constexpr char project_id_string[] = "lantrix_saga";
constexpr int project_id_length = sizeof project_id_string - 1;

// Makes `version` the one that every stream is written with and the newest
// one that is read. The version belongs to the classes that streams hold,
// whose loaders read it to tell which fields an older stream has: their owner
// registers it with them at start-up, before any stream is written or read.
void register_stream_version(unsigned version);
// The registered version.
unsigned stream_version();

// How deeply object records may nest inside each other. The reader refuses
// deeper streams, so a crafted one cannot exhaust the stack; the writer
// refuses to write what the reader would refuse.
constexpr int max_object_nesting = 1000;

// Holds one level of object nesting for as long as a record is written or
// read; throws Error with the message where the level would pass the limit.
template <class Error>
class object_nesting {
public:
    object_nesting(int& depth, const char* message) : depth(depth)
    {
        if (depth >= max_object_nesting)
            throw Error(message);
        ++depth;
    }
    ~object_nesting() { --depth; }
    object_nesting(const object_nesting&) = delete;
    object_nesting& operator=(const object_nesting&) = delete;

private:
    int& depth;
};

}

#endif
