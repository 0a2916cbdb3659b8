#ifndef OSTREL_TESSARY_SCRIPTING_STREAM_FORMAT_HPP
#define OSTREL_TESSARY_SCRIPTING_STREAM_FORMAT_HPP

// Constants of the serialization stream, shared by its writer and reader.

namespace ostrel::tessary {

// The stream's first 12 bytes, raw.
constexpr char project_id_string[] = "lantrix_saga";
constexpr int project_id_length = sizeof project_id_string - 1;

// Every stream is written with this version; older ones are read.
constexpr unsigned stream_version = 20;

// How deeply object records may nest inside each other. The reader refuses
// deeper streams, so a crafted one cannot exhaust the stack; the writer
// refuses to write what the reader would refuse.
constexpr int max_object_nesting = 1000;

}

#endif
