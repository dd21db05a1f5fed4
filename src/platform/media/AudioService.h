#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class AudioSource;
struct AudioSourceSettings;

// The sound device and the clips it plays, on SDL_mixer. The device is opened once; a clip is
// decoded at its first play and kept, and a streamed clip is decoded as it plays. Without a sound
// device everything goes on silently. One service exists at a time, created after the engine and
// destroyed before it.
class AudioService {
public:
    AudioService();
    ~AudioService();
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    static AudioService& Current();
    static bool Exists() { return current_ != nullptr; }

    bool deviceOpen() const { return deviceOpen_; }

    // A source for the packed clip at `clipPath` (WAV or OGG). A missing clip is logged here, an
    // unreadable one at its first play; its source then plays nothing.
    std::unique_ptr<AudioSource> CreateSource(const std::string& clipPath,
                                              const AudioSourceSettings& settings);

    // 0 to 1 over every source; 0 silences without stopping anything.
    void SetMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }

    // The clips of the sources playing now, in the order the sources were made.
    std::vector<std::string> PlayingClips() const;
    // How many clips have been decoded whole and are kept; streamed ones are not.
    size_t decodedClipCount() const;

private:
    friend class AudioSource;
    struct ClipFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicFree {
        void operator()(Mix_Music* music) const;
    };
    // A streamed clip: its packed bytes stay while the mixer reads them.
    struct Stream {
        std::string bytes;
        std::unique_ptr<Mix_Music, MusicFree> music;
    };

    Mix_Chunk* LoadClip(const std::string& clipPath);
    Mix_Music* LoadStream(const std::string& clipPath);
    int TakeChannel();
    void Forget(AudioSource& source);

    static AudioService* current_;

    bool deviceOpen_ = false;
    float masterVolume_ = 1;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ClipFree>> clips_;  // none for a clip that failed
    std::map<std::string, Stream> streams_;                              // no music for one that failed
    const AudioSource* streaming_ = nullptr;                             // the source the music is now
    std::vector<AudioSource*> sources_;
    std::vector<int> freeChannels_;
    int channelCount_ = 0;
};

}  // namespace engine
