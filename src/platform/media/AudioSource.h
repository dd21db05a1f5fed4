#pragma once

#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class AudioService;

// How a source plays its clip.
struct AudioSourceSettings {
    bool loop = false;
    float volume = 1;  // 0 to 1, before the master volume
    // Decoded as it plays instead of whole at its first play, for long music; one streamed
    // source is heard at a time, and starting another stops it.
    bool stream = false;
};

// Plays one clip on a mixer channel of its own, so that it never cuts another source off, or a
// streamed clip as the mixer's music. Made by AudioService::CreateSource.
class AudioSource {
public:
    // `channel` is the source's mixer channel; none (-1) for a streamed source.
    AudioSource(AudioService& service, std::string clipPath, int channel, AudioSourceSettings settings);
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

    // Hands the mixer volume of this source's channel, or of the music it plays, the current volumes.
    void ApplyVolume() const;
    // Whether the mixer's music is this source's now.
    bool streaming() const;
    void PlayStream();

    AudioService* service_;  // cleared when the service goes first
    std::string clipPath_;
    Mix_Chunk* clip_ = nullptr;  // owned by the service, loaded at the first play; none when it failed
    bool clipLoaded_ = false;
    Mix_Music* music_ = nullptr;  // the same for a streamed clip
    int channel_;
    AudioSourceSettings settings_;
    bool playing_ = false;
};

}  // namespace engine
