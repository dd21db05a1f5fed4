#pragma once

#include <string>

// The scenes of the build list, by index and by path.
namespace SceneNames {

inline constexpr int startSceneIndex = 0;
inline constexpr int loaderSceneIndex = 1;
inline constexpr int mainSceneIndex = 2;

inline const std::string startScene = "StartScene";
inline const std::string loaderScene = "LoaderScene";
inline const std::string mainScene = "MainScene";

// The build index of a scene path; the main scene for an unknown path.
inline int IndexOf(const std::string& path) {
    if (path == startScene) return startSceneIndex;
    if (path == loaderScene) return loaderSceneIndex;
    return mainSceneIndex;
}

}  // namespace SceneNames
