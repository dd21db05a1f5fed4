/*
 * Fills a table of cells from the layout's slots and joins each row into one string, so that a
 * test can compare a whole grid at once.
 */
#include "support/GridText.h"

#include "questions/TypeTextGridLayout.h"

std::vector<std::string> GridRows(const TypeTextGridLayout& layout) {
    std::vector<std::vector<std::string>> cells;
    for (const TypeTextGridLayout::Slot& slot : layout.slots()) {
        // The table grows to the highest row named so far: a slot in row 2 while only row 0 exists
        // brings it to three rows, and cells that no slot fills stay ".".
        if (slot.row() >= static_cast<int>(cells.size()))
            cells.resize(slot.row() + 1, std::vector<std::string>(TypeTextGridLayout::columns, "."));
        std::string& cell = cells[slot.row()][slot.column()];
        switch (slot.type) {
            case InputControllerType::InputCharacter:
                cell = slot.correctCharacter;
                break;
            case InputControllerType::EmptySpace:
                cell = slot.shown ? "_" : "#";
                break;
            case InputControllerType::SpecialCharacter:
                cell = slot.character;
                break;
            case InputControllerType::ContinueSign:
                cell = "|";
                break;
        }
    }
    std::vector<std::string> rows;
    for (const auto& row : cells) {
        std::string text;
        for (const std::string& cell : row) text += cell;
        rows.push_back(text);
    }
    return rows;
}
