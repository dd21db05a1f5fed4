#pragma once

#include <string>

struct Mix_Chunk;

namespace engine {

class AudioService;

// How a source plays its clip.
struct AudioSourceSettings {
    bool loop = false;
    float volume = 1;  // 0 to 1, before the master volume
};

// Plays one clip on a mixer channel of its own, so that it never cuts another source off.
// Made by AudioService::CreateSource.
class AudioSource {
public:
    AudioSource(AudioService& service, std::string clipPath, Mix_Chunk* clip, int channel,
                AudioSourceSettings settings);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::string& clipPath() const { return clipPath_; }
    bool loop() const { return settings_.loop; }
    float volume() const { return settings_.volume; }
    void SetVolume(float volume);

    // Plays the clip from its start, looping if set.
    void Play();
    void Stop();
    // Between Play and Stop, until a clip that does not loop has played to its end. Without a
    // sound device, until Stop.
    bool isPlaying() const;
    // The volume heard, as the mixer has it: the source's times the master volume.
    float audibleVolume() const;

private:
    friend class AudioService;

    // Hands the mixer volume of this source's channel the current volumes.
    void ApplyVolume() const;

    AudioService* service_;  // cleared when the service goes first
    std::string clipPath_;
    Mix_Chunk* clip_;  // owned by the service; none when the clip could not be loaded
    int channel_;
    AudioSourceSettings settings_;
    bool playing_ = false;
};

}  // namespace engine
