/*
 * A test double for the audio layer. recording_system answers every call by appending a line to
 * its backend's `calls` and returning the result that `failures` names for that operation, or
 * audio_ok if none is named. Handle numbers come from counters kept on the backend, so they keep
 * rising across every system the same backend creates. A system owns the handles it makes and
 * frees them only when it is destroyed. It holds a reference to its backend, so the backend must
 * outlive it.
 */
#include "ostrel/tessary/sound/recording_audio_backend.hpp"

#include <cstdio>

namespace ostrel::tessary {

namespace {

struct recorded_sound : audio_sound {
    explicit recorded_sound(int number) : number(number) {}
    int number;
};

struct recorded_channel : audio_channel {
    explicit recorded_channel(int number) : number(number) {}
    int number;
};

struct recorded_group : audio_group {
};

std::string name_of(const audio_sound* sound)
{
    // dynamic_cast makes a null handle, or one made by another system type, print as "null".
    auto* s = dynamic_cast<const recorded_sound*>(sound);
    return s ? "sound" + std::to_string(s->number) : "null";
}

std::string name_of(const audio_channel* channel)
{
    auto* c = dynamic_cast<const recorded_channel*>(channel);
    return c ? "channel" + std::to_string(c->number) : "null";
}

std::string flag(bool value)
{
    return value ? "true" : "false";
}

}

class recording_system : public audio_system {
public:
    explicit recording_system(recording_audio_backend& log) : log(log) {}

    audio_result init(int channels) override
    {
        return log.record("init", "init(" + std::to_string(channels) + ")");
    }

    audio_result get_hardware_channels(int& num2d, int& num3d, int& total) override
    {
        // The outputs are set even when the operation is made to fail.
        num2d = log.hardware_2d;
        num3d = log.hardware_3d;
        total = log.hardware_total;
        return log.record("get_hardware_channels", "get_hardware_channels");
    }

    audio_result get_software_channels(int& count) override
    {
        count = log.software;
        return log.record("get_software_channels", "get_software_channels");
    }

    audio_result create_sound(const char* data, std::size_t size, sound_kind kind,
                              audio_sound*& sound) override
    {
        // Cleared first, so a failure leaves the handle null, as the layer's contract asks.
        sound = nullptr;
        std::string line = std::string("create_sound(") +
                           (kind == sound_kind::song ? "song" : "effect") + ", " +
                           std::to_string(size) + " bytes)";
        audio_result result = outcome("create_sound");
        if (result == audio_ok) {
            // A number is taken only on success: if the first create_sound fails and the second
            // succeeds, the second gives sound1.
            int number = log.next_sound++;
            sounds.push_back(std::make_unique<recorded_sound>(number));
            sound = sounds.back().get();
            // A copy of the caller's bytes, so a test can still check them after the caller frees
            // its own.
            log.sound_data[number].assign(data, size);
        }
        log.calls.push_back(line + " -> " + name_of(sound));
        return result;
    }

    audio_result release_sound(audio_sound* sound) override
    {
        // Only writes the line. The handle stays in `sounds`, so a later line that names it still
        // prints its number.
        return log.record("release_sound", "release_sound(" + name_of(sound) + ")");
    }

    audio_result play_sound(audio_channel* reuse, audio_sound* sound, bool paused,
                            audio_channel*& channel) override
    {
        channel = nullptr;
        std::string line = "play_sound(" + (reuse ? "reuse " + name_of(reuse) : "free") + ", " +
                           name_of(sound) + (paused ? ", paused)" : ", playing)");
        audio_result result = outcome("play_sound");
        if (result == audio_ok) {
            // Each free play makes a new channel and never reuses an earlier one. Two free plays
            // give channel1 and channel2, and a play reusing channel1 returns channel1.
            if (!reuse) {
                channels.push_back(std::make_unique<recorded_channel>(log.next_channel++));
                reuse = channels.back().get();
            }
            channel = reuse;
        }
        log.calls.push_back(line + " -> " + name_of(channel));
        return result;
    }

    audio_result set_priority(audio_channel* channel, int priority) override
    {
        return log.record("set_priority", "set_priority(" + name_of(channel) + ", " +
                                              std::to_string(priority) + ")");
    }

    audio_result set_volume(audio_channel* channel, float volume) override
    {
        return log.record("set_volume", "set_volume(" + name_of(channel) + ", " +
                                            recording_audio_backend::number(volume) + ")");
    }

    audio_result set_pan(audio_channel* channel, float pan) override
    {
        return log.record("set_pan", "set_pan(" + name_of(channel) + ", " +
                                         recording_audio_backend::number(pan) + ")");
    }

    audio_result set_paused(audio_channel* channel, bool paused) override
    {
        return log.record("set_paused",
                          "set_paused(" + name_of(channel) + ", " + flag(paused) + ")");
    }

    audio_result stop(audio_channel* channel) override
    {
        return log.record("stop", "stop(" + name_of(channel) + ")");
    }

    audio_result get_master_group(audio_group*& group) override
    {
        audio_result result = outcome("get_master_group");
        // The master group is a member, so every successful call returns the same pointer.
        group = result == audio_ok ? &master : nullptr;
        log.calls.push_back(std::string("get_master_group -> ") + (group ? "group" : "null"));
        return result;
    }

    audio_result set_group_paused(audio_group*, bool paused) override
    {
        // The group argument is ignored and is not written in the line.
        return log.record("set_group_paused", "set_group_paused(" + flag(paused) + ")");
    }

    audio_result update() override
    {
        return log.record("update", "update");
    }

    audio_result close() override
    {
        return log.record("close", "close");
    }

private:
    audio_result outcome(const std::string& operation) const { return log.outcome(operation); }

    recording_audio_backend& log;
    std::vector<std::unique_ptr<recorded_sound>> sounds;
    std::vector<std::unique_ptr<recorded_channel>> channels;
    recorded_group master;
};

audio_result recording_audio_backend::create_system(std::unique_ptr<audio_system>& system)
{
    // Reset first, so a failed create_system leaves the pointer null.
    system.reset();
    audio_result result = record("create_system", "create_system");
    if (result == audio_ok)
        system = std::make_unique<recording_system>(*this);
    return result;
}

std::string recording_audio_backend::number(float value)
{
    char text[32];
    // Nine significant digits are enough to read a float back exactly: 0.5f gives "0.5" and 0.1f
    // gives "0.100000001".
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

audio_result recording_audio_backend::record(const std::string& operation,
                                             const std::string& line)
{
    // The line goes in before the result is looked up, so a failing call is still logged.
    calls.push_back(line);
    return outcome(operation);
}

audio_result recording_audio_backend::outcome(const std::string& operation) const
{
    // Keys are the operation names, for example failures["play_sound"] = audio_error_no_channel.
    auto found = failures.find(operation);
    return found == failures.end() ? audio_ok : found->second;
}

}
