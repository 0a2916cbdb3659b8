/*
 * Encodes mono float samples as Ogg Vorbis with libvorbis in variable-bitrate mode and gathers the
 * Ogg pages in a string. Headers are written first, then all samples go in at once with an end
 * marker, and packets are paged out as analysis produces them. The encoder state is cleared in
 * reverse order of setup.
 */
#include "sound_write/ogg_vorbis.hpp"

#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace ostrel::tools {

namespace {

// On disk a page is its header bytes directly followed by its body bytes.
void append_page(std::string& out, const ogg_page& page)
{
    out.append(reinterpret_cast<const char*>(page.header), std::size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len));
}

}

std::string encode_ogg_vorbis(const std::vector<float>& samples, int rate)
{
    if (rate < 8000 || rate > 48000)
        throw std::invalid_argument("a rate from 8000 to 48000 samples per second");
    vorbis_info info;
    vorbis_info_init(&info);
    // One channel at quality 0.4 on libvorbis's -0.1 to 1 scale. Only `info` exists yet, so it is
    // the only thing cleared before throwing.
    if (vorbis_encode_init_vbr(&info, 1, rate, 0.4f) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("the Vorbis encoder refused the rate " + std::to_string(rate));
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    ogg_page page;
    // Flushing puts the three header packets out as complete pages before any audio packet enters
    // the stream.
    while (ogg_stream_flush(&stream, &page))
        append_page(out, page);

    const int frames = static_cast<int>(samples.size());
    if (frames > 0) {
        // The buffer holds one array per channel, so mono samples go into buffer[0]. Empty input
        // skips this and only marks the end.
        float** buffer = vorbis_analysis_buffer(&dsp, frames);
        std::copy(samples.begin(), samples.end(), buffer[0]);
        vorbis_analysis_wrote(&dsp, frames);
    }
    // Zero frames mark the end of the stream.
    vorbis_analysis_wrote(&dsp, 0);

    ogg_packet packet;
    // Each ready block is analysed and passed to bitrate management, and each packet it releases
    // goes into the stream. Pageout emits only full pages here.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page))
                append_page(out, page);
        }
    }
    // This writes the last, partly filled page that pageout held back.
    while (ogg_stream_flush(&stream, &page))
        append_page(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}
