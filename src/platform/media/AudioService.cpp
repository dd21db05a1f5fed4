/*
 * Opens the sound device, hands out sources and keeps the clips they play. Sources belong to the
 * caller; the service holds plain pointers to them, gives each unstreamed one a mixer channel of
 * its own, and takes both back in Forget. Clips and streams are cached by path until the service
 * ends. Without a device the loaders return null, while sources and channels are still counted.
 */
#include "platform/media/AudioService.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/files/PackedFiles.h"
#include "platform/media/AudioSource.h"

namespace engine {

AudioService* AudioService::current_ = nullptr;

AudioService::AudioService() {
    assert(!current_ && "one audio service at a time");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("no sound device ({}); the game plays silently", SDL_GetError());
    } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        spdlog::warn("no sound device ({}); the game plays silently", Mix_GetError());
        // deviceOpen_ stays false, so the destructor will not close the subsystem; it is closed
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        deviceOpen_ = true;
        if (!(Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG)) spdlog::warn("no OGG decoder: {}", Mix_GetError());
        // Starts with no channels; TakeChannel adds them as sources need them.
        Mix_AllocateChannels(0);
    }
    current_ = this;
}

AudioService::~AudioService() {
    // Sources may outlive the service, so their pointers back to it are cleared.
    for (AudioSource* source : sources_) source->service_ = nullptr;
    if (deviceOpen_) {
        // Playback stops first, then the clips and music are freed while the mixer is still open,
        // and the device closes last.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        clips_.clear();
        streams_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (current_ == this) current_ = nullptr;
}

AudioService& AudioService::Current() {
    if (!current_) throw std::logic_error("no audio service");
    return *current_;
}

void AudioService::ClipFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void AudioService::MusicFree::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

std::unique_ptr<AudioSource> AudioService::CreateSource(const std::string& clipPath,
                                                        const AudioSourceSettings& settings) {
    if (!Engine::Get().packedFiles().Exists(clipPath)) spdlog::error("sound clip {} is missing", clipPath);
    // A streamed source plays as the mixer's music and takes no channel, marked by -1.
    auto source =
        std::make_unique<AudioSource>(*this, clipPath, settings.stream ? -1 : TakeChannel(), settings);
    sources_.push_back(source.get());
    return source;
}

Mix_Chunk* AudioService::LoadClip(const std::string& clipPath) {
    if (!deviceOpen_) return nullptr;
    if (auto loaded = clips_.find(clipPath); loaded != clips_.end()) return loaded->second.get();

    Mix_Chunk* chunk = nullptr;
    if (auto bytes = Engine::Get().packedFiles().ReadAll(clipPath)) {
        // The mixer decodes into memory of its own, so the packed bytes can go when this block
        // ends. The final 1 lets it close the reader.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
        if (!chunk) spdlog::error("sound clip {} is unreadable: {}", clipPath, Mix_GetError());
    } else {
        spdlog::error("sound clip {} is missing", clipPath);
    }
    // A failure is kept too, as null, so later plays neither read the file again nor repeat the
    // log line.
    clips_[clipPath].reset(chunk);
    return chunk;
}

Mix_Music* AudioService::LoadStream(const std::string& clipPath) {
    if (!deviceOpen_) return nullptr;
    if (auto loaded = streams_.find(clipPath); loaded != streams_.end()) return loaded->second.music.get();

    Stream& stream = streams_[clipPath];
    if (auto bytes = Engine::Get().packedFiles().ReadAll(clipPath)) {
        // The bytes go into the map entry before the music is opened on them. A map does not move
        // its entries, so the address holds, and within an entry the music is destroyed before the
        // bytes.
        stream.bytes = std::move(*bytes);
        stream.music.reset(Mix_LoadMUS_RW(
            SDL_RWFromConstMem(stream.bytes.data(), static_cast<int>(stream.bytes.size())), 1));
        if (!stream.music) spdlog::error("sound clip {} is unreadable: {}", clipPath, Mix_GetError());
    } else {
        spdlog::error("sound clip {} is missing", clipPath);
    }
    return stream.music.get();
}

// Reuses the channel freed last before adding one: with 0, 1 and 2 given out and 1 returned, the
// next source gets 1 and the one after it 3.
int AudioService::TakeChannel() {
    if (!freeChannels_.empty()) {
        int channel = freeChannels_.back();
        freeChannels_.pop_back();
        return channel;
    }
    if (deviceOpen_) Mix_AllocateChannels(channelCount_ + 1);
    return channelCount_++;
}

void AudioService::Forget(AudioSource& source) {
    std::erase(sources_, &source);
    if (streaming_ == &source) streaming_ = nullptr;
    // Streamed sources hold -1, which must not reach the free list.
    if (source.channel_ >= 0) freeChannels_.push_back(source.channel_);
}

void AudioService::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // Each source works out its own volume again, so a change is heard in clips already playing.
    for (const AudioSource* source : sources_) source->ApplyVolume();
}

std::vector<std::string> AudioService::PlayingClips() const {
    std::vector<std::string> playing;
    for (const AudioSource* source : sources_)
        if (source->isPlaying()) playing.push_back(source->clipPath());
    return playing;
}

size_t AudioService::decodedClipCount() const {
    // Clips that failed to load stand in the map as null and are not counted.
    return static_cast<size_t>(
        std::count_if(clips_.begin(), clips_.end(), [](const auto& clip) { return clip.second != nullptr; }));
}

}  // namespace engine
