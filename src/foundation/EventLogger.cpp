/*
 * Passes game events to the host bridge, choosing the service by event type. The logger publishes
 * itself in Awake, so it can be reached only after that.
 */
#include "foundation/EventLogger.h"

#include <spdlog/spdlog.h>

#include "foundation/CommunicationController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

EventLogger* EventLogger::eventLogger = nullptr;

void EventLogger::Awake() {
    eventLogger = this;
    object().engine().scenes().KeepAlive(object());
}

void EventLogger::OnDestroy() {
    // A logger destroyed after another took over must not clear the newer one's pointer.
    if (eventLogger == this) eventLogger = nullptr;
}

void EventLogger::LogEvent(EVENT_TYPE eventType, const std::string& eventText) {
    // Other types are dropped silently, before the bridge is looked at.
    if (eventType != EVENT_TYPE::FLURRY_EVENT && eventType != EVENT_TYPE::FIREBASE_EVENT) return;
    CommunicationController* bridge = CommunicationController::communicationController;
    if (!bridge) {
        spdlog::error("event {} not sent: no host bridge", eventText);
        return;
    }
    if (eventType == EVENT_TYPE::FIREBASE_EVENT)
        bridge->LogEventUsingFirebase(eventText);
    else
        bridge->LogEventUsingFlurry(eventText);
}
