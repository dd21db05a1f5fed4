#pragma once

#include <string>
#include <vector>

class TypeTextGridLayout;

// The answer grid as text, one string per row in use: a letter slot shows its upper-case letter,
// '_' a shown space, '#' a space that is not shown, an apostrophe or hyphen itself, '|' a
// line-break dash, '.' an unused cell. Columns are in reading order.
std::vector<std::string> GridRows(const TypeTextGridLayout& layout);
