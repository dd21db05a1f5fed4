#pragma once

// Where a key stands on the letter keyboard: its row, and its place within the row.
struct PositionFromKeyBoard {
    int rowInKeyBoard = -1;
    int indexInRowFromKeyBoard = -1;
};
