#pragma once

#include "platform/engine/Geometry.h"

namespace engine {

// The game's look in one place: a bright, friendly palette, type sizes readable at arm's length
// on a phone, and the sizes of the recurring shapes. Design units (the canvas is 1080 wide).
struct Theme {
    // Backgrounds: a sky-blue screen with white cards on it.
    static constexpr Color background = Color::Rgb(0x3d8bfd);
    static constexpr Color backgroundDeep = Color::Rgb(0x2463d6);
    static constexpr Color card = Color::Rgb(0xffffff);
    static constexpr Color cardMuted = Color::Rgb(0xeef3fb);
    static constexpr Color headerBar = Color::Rgb(0x1f4fb8);
    static constexpr Color dimmer = Color::Rgb(0x0b1838, 0.6f);  // behind dialogs

    // Buttons: sunny primary, green go, coral secondary, and the looks a button takes.
    static constexpr Color primary = Color::Rgb(0xffb627);
    static constexpr Color go = Color::Rgb(0x2ec27e);
    static constexpr Color secondary = Color::Rgb(0xff6b6b);
    static constexpr Color neutral = Color::Rgb(0xdfe6f2);
    static constexpr Color pressedTint = Color::Rgb(0xc9c9c9);
    static constexpr Color disabledTint = Color::Rgb(0xb8b8b8, 0.55f);

    // Answers and feedback.
    static constexpr Color answer = Color::Rgb(0xffffff);
    static constexpr Color correct = Color::Rgb(0x2ec27e);
    static constexpr Color wrong = Color::Rgb(0xe5484d);
    static constexpr Color hint = Color::Rgb(0x9b5de5);
    static constexpr Color heart = Color::Rgb(0xff4d6d);
    static constexpr Color coin = Color::Rgb(0xffc93c);
    static constexpr Color timerTrack = Color::Rgb(0xffffff, 0.3f);
    static constexpr Color timerFill = Color::Rgb(0xffd23f);
    static constexpr Color timerLow = Color::Rgb(0xff5c5c);
    static constexpr Color progressTrack = Color::Rgb(0xffffff, 0.35f);
    static constexpr Color progressFill = Color::Rgb(0xffd23f);

    // Type.
    static constexpr Color textDark = Color::Rgb(0x1d2a44);
    static constexpr Color textMuted = Color::Rgb(0x5b6b86);
    static constexpr Color textLight = Color::Rgb(0xffffff);
    static constexpr float textTitle = 96;
    static constexpr float textHeading = 68;
    static constexpr float textQuestion = 56;
    static constexpr float textButton = 52;
    static constexpr float textBody = 44;
    static constexpr float textSmall = 36;
    static constexpr float textMin = 28;  // the floor of best-fit texts

    // Shapes.
    static constexpr float cornerCard = 40;
    static constexpr float cornerButton = 36;
    static constexpr float cornerPill = 60;
    static constexpr float buttonHeight = 150;
    static constexpr float answerHeight = 170;
    static constexpr float headerHeight = 170;
    static constexpr float margin = 48;
    static constexpr float spacing = 28;
    static constexpr float iconSize = 96;
    static constexpr float progressBarHeight = 44;
};

}  // namespace engine
