/*
 * Plays one clip through SDL_mixer, either as a chunk on the source's own channel or as the
 * mixer's single music. Play loads the clip on first use and notes the wish to play in playing_,
 * which isPlaying later checks against the mixer. The service's streaming_ pointer says whose
 * music the mixer holds, so stopping and volume changes touch the music only while it points here.
 * Once service_ is null, nothing here reaches the mixer.
 */
#include "platform/media/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/media/AudioService.h"

namespace engine {

AudioSource::AudioSource(AudioService& service, std::string clipPath, int channel,
                         AudioSourceSettings settings)
    : service_(&service), clipPath_(std::move(clipPath)), channel_(channel), settings_(settings) {
    settings_.volume = std::clamp(settings_.volume, 0.0f, 1.0f);
    ApplyVolume();
}

AudioSource::~AudioSource() {
    if (!service_) return;
    Stop();
    service_->Forget(*this);
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::Play() {
    if (!service_) return;
    playing_ = true;
    if (!service_->deviceOpen()) return;
    if (settings_.stream) {
        PlayStream();
        return;
    }
    if (!clipLoaded_) {
        clip_ = service_->LoadClip(clipPath_);
        // Set even when the load gave null, so a clip that failed is not loaded again at each
        // Play.
        clipLoaded_ = true;
    }
    if (!clip_) return;
    Mix_HaltChannel(channel_);
    ApplyVolume();
    if (Mix_PlayChannel(channel_, clip_, settings_.loop ? -1 : 0) < 0) playing_ = false;
}

void AudioSource::PlayStream() {
    if (!clipLoaded_) {
        music_ = service_->LoadStream(clipPath_);
        clipLoaded_ = true;
    }
    if (!music_) return;
    // Claimed before ApplyVolume, which sets the music volume only for the source that streams; a
    // failed start gives the claim up again.
    service_->streaming_ = this;
    ApplyVolume();
    if (Mix_PlayMusic(music_, settings_.loop ? -1 : 0) < 0) {
        playing_ = false;
        service_->streaming_ = nullptr;
    }
}

void AudioSource::Stop() {
    playing_ = false;
    if (!service_ || !service_->deviceOpen()) return;
    if (!settings_.stream) {
        Mix_HaltChannel(channel_);
    } else if (streaming()) {
        Mix_HaltMusic();
        service_->streaming_ = nullptr;
    }
}

bool AudioSource::streaming() const {
    return service_ && service_->streaming_ == this;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !service_) return false;
    if (!service_->deviceOpen()) return true;
    if (settings_.stream) return streaming() && Mix_PlayingMusic();
    // Mix_Playing alone would also be true for another chunk on this channel, so the chunk is
    // compared as well.
    return clip_ && Mix_Playing(channel_) && Mix_GetChunk(channel_) == clip_;
}

float AudioSource::audibleVolume() const {
    if (!service_) return 0;
    if (!service_->deviceOpen()) return settings_.volume * service_->masterVolume();
    if (!settings_.stream) return static_cast<float>(Mix_Volume(channel_, -1)) / MIX_MAX_VOLUME;
    return streaming() ? static_cast<float>(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME : 0;
}

void AudioSource::ApplyVolume() const {
    if (!service_ || !service_->deviceOpen()) return;
    // With a volume of 0.5, a master volume of 0.5 and the mixer's maximum of 128, this gives 32.
    const int volume =
        static_cast<int>(std::lround(settings_.volume * service_->masterVolume() * MIX_MAX_VOLUME));
    if (!settings_.stream)
        Mix_Volume(channel_, volume);
    else if (streaming())
        Mix_VolumeMusic(volume);
}

}  // namespace engine
