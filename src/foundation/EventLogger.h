#pragma once

#include <string>

#include "platform/engine/Component.h"

// The game's front for analytics: sends each event through one of the host's two channels.
// Lives on an object of the start scene for the whole process.
class EventLogger : public engine::Component {
public:
    enum class EVENT_TYPE { FLURRY_EVENT = 0, FIREBASE_EVENT = 1 };

    static EventLogger* eventLogger;

    void Awake() override;
    void OnDestroy() override;

    // Any type other than the two channels sends nothing.
    void LogEvent(EVENT_TYPE eventType, const std::string& eventText);
};
