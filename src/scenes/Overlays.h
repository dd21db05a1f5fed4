#pragma once

namespace engine {
class SceneObject;
}
class InterfaceLabels;
class XmlParserController;

// What lies over the screens: the fun-fact screen, the credits, the
// language chooser, the settings slide's blocker, the native ad and the ask-a-friend part.
void BuildOverlays(engine::SceneObject& canvas, InterfaceLabels& labels, XmlParserController& texts);
