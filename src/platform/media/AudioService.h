#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioSource;
struct AudioSourceSettings;

// The sound device and the clips it plays, on SDL_mixer. The device is opened once; clips are
// decoded once from the packed files. Without a sound device everything goes on silently.
// One service exists at a time, created after the engine and destroyed before it.
class AudioService {
public:
    AudioService();
    ~AudioService();
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    static AudioService& Current();
    static bool Exists() { return current_ != nullptr; }

    bool deviceOpen() const { return deviceOpen_; }

    // A source for the packed clip at `clipPath` (WAV or OGG). A missing or unreadable clip is
    // logged; its source then plays nothing.
    std::unique_ptr<AudioSource> CreateSource(const std::string& clipPath,
                                              const AudioSourceSettings& settings);

    // 0 to 1 over every source; 0 silences without stopping anything.
    void SetMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }

    // The clips of the sources playing now, in the order the sources were made.
    std::vector<std::string> PlayingClips() const;

private:
    friend class AudioSource;
    struct ClipFree {
        void operator()(Mix_Chunk* chunk) const;
    };

    Mix_Chunk* LoadClip(const std::string& clipPath);
    int TakeChannel();
    void Forget(AudioSource& source);

    static AudioService* current_;

    bool deviceOpen_ = false;
    float masterVolume_ = 1;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ClipFree>> clips_;  // none for a clip that failed
    std::vector<AudioSource*> sources_;
    std::vector<int> freeChannels_;
    int channelCount_ = 0;
};

}  // namespace engine
