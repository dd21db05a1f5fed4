#pragma once

// Whether the game runs for its developers (--dev): test keys and shortcuts are on only then.
class DeveloperMode {
public:
    static bool enabled;
};
