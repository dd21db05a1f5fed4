#include "platform/media/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/media/AudioService.h"

namespace engine {

AudioSource::AudioSource(AudioService& service, std::string clipPath, Mix_Chunk* clip, int channel,
                         AudioSourceSettings settings)
    : service_(&service),
      clipPath_(std::move(clipPath)),
      clip_(clip),
      channel_(channel),
      settings_(settings) {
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
    if (!service_->deviceOpen() || !clip_) return;
    Mix_HaltChannel(channel_);
    ApplyVolume();
    if (Mix_PlayChannel(channel_, clip_, settings_.loop ? -1 : 0) < 0) playing_ = false;
}

void AudioSource::Stop() {
    playing_ = false;
    if (service_ && service_->deviceOpen()) Mix_HaltChannel(channel_);
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !service_) return false;
    if (!service_->deviceOpen()) return true;
    return clip_ && Mix_Playing(channel_) && Mix_GetChunk(channel_) == clip_;
}

float AudioSource::audibleVolume() const {
    if (!service_) return 0;
    if (service_->deviceOpen()) return static_cast<float>(Mix_Volume(channel_, -1)) / MIX_MAX_VOLUME;
    return settings_.volume * service_->masterVolume();
}

void AudioSource::ApplyVolume() const {
    if (service_ && service_->deviceOpen())
        Mix_Volume(channel_, static_cast<int>(
                                 std::lround(settings_.volume * service_->masterVolume() * MIX_MAX_VOLUME)));
}

}  // namespace engine
