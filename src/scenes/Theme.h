#pragma once

#include "platform/engine/Geometry.h"

// The game's look in one place: a bright, friendly palette, type sizes readable at arm's length
// on a phone, and the sizes of the recurring shapes. Design units (the canvas is 1080 wide).
struct Theme {
    // Backgrounds: a sky-blue screen with white cards on it.
    static constexpr engine::Color background = engine::Color::Rgb(0x3d8bfd);
    static constexpr engine::Color backgroundDeep = engine::Color::Rgb(0x2463d6);
    static constexpr engine::Color card = engine::Color::Rgb(0xffffff);
    static constexpr engine::Color cardMuted = engine::Color::Rgb(0xeef3fb);
    static constexpr engine::Color headerBar = engine::Color::Rgb(0x1f4fb8);
    static constexpr engine::Color dimmer = engine::Color::Rgb(0x0b1838, 0.6f);  // behind dialogs

    // Buttons: sunny primary, green go, coral secondary, and the looks a button takes. Every text
    // on a button keeps a contrast of at least 4.5:1 to it, pressed too.
    static constexpr engine::Color primary = engine::Color::Rgb(0xffb627);
    static constexpr engine::Color go = engine::Color::Rgb(0x1a7f50);
    static constexpr engine::Color secondary = engine::Color::Rgb(0xc2413f);
    static constexpr engine::Color neutral = engine::Color::Rgb(0xdfe6f2);
    static constexpr engine::Color pressedTint = engine::Color::Rgb(0xd9d9d9);
    static constexpr engine::Color disabledTint = engine::Color::Rgb(0xb8b8b8, 0.55f);

    // Answers and feedback.
    static constexpr engine::Color answer = engine::Color::Rgb(0xffffff);
    static constexpr engine::Color correct = engine::Color::Rgb(0x2ec27e);
    static constexpr engine::Color wrong = engine::Color::Rgb(0xf07a7e);
    static constexpr engine::Color hint = engine::Color::Rgb(0x7b44c9);
    static constexpr engine::Color heart = engine::Color::Rgb(0xff4d6d);
    static constexpr engine::Color coin = engine::Color::Rgb(0xffc93c);
    static constexpr engine::Color timerTrack = engine::Color::Rgb(0xffffff, 0.3f);
    static constexpr engine::Color timerFill = engine::Color::Rgb(0xffd23f);
    static constexpr engine::Color timerLow = engine::Color::Rgb(0xff5c5c);
    static constexpr engine::Color progressTrack = engine::Color::Rgb(0xffffff, 0.35f);
    static constexpr engine::Color progressFill = engine::Color::Rgb(0xffd23f);

    // Type.
    static constexpr engine::Color textDark = engine::Color::Rgb(0x1d2a44);
    static constexpr engine::Color textMuted = engine::Color::Rgb(0x455369);
    static constexpr engine::Color textLight = engine::Color::Rgb(0xffffff);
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
    // Cards, answers and lists widen with a tablet's screen up to this; a landscape screen lays the
    // question card and the answers side by side, each in its half.
    static constexpr float readableWidth = 1440;
    static constexpr float spacing = 28;
    static constexpr float iconSize = 96;
    static constexpr float progressBarHeight = 44;
};
