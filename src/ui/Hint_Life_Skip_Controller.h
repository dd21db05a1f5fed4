#pragma once

#include <cstdint>

// The one owner of the player's lives and hints. The counts live only in the store; every
// change is saved at once and the screens that show a count are told to refresh.
class Hint_Life_Skip_Controller {
public:
    // What the headers implement to hear "SetNumberOfLives".
    class SetNumberOfLivesReceiver {
    public:
        virtual ~SetNumberOfLivesReceiver() = default;
        virtual void SetNumberOfLives() = 0;
    };
    // What the help bar implements to hear "HintNumChanged".
    class HintNumChangedReceiver {
    public:
        virtual ~HintNumChangedReceiver() = default;
        virtual void HintNumChanged() = 0;
    };

    // The counts of a player while none is stored; the host may replace them.
    static int32_t initialNumberOfLives;
    static int32_t initialNumberOfHints;

    static int32_t ReturnNumberOfLives();
    static int32_t ReturnNumberOfHints();
    // Adds a signed amount; a count never goes below 0.
    static void ChangeNumberOfLives(int32_t changeValue);
    static void ChangeNumberOfHints(int32_t changeValue);

private:
    static void BroadcastLivesNumberChanged();
    static void BroadcastHintsNumberChanged();
};
