#pragma once

namespace engine {
class SceneObject;
}
class InterfaceLabels;
class XmlParserController;

// What lies over the screens: the fun-fact screen, the credits, the
// language chooser and the settings slide's blocker.
void BuildOverlays(engine::SceneObject& canvas, InterfaceLabels& labels, XmlParserController& texts);
