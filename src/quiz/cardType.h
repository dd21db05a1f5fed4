#pragma once

// Which question a card face shows: the one being asked, or the one after it.
enum class cardType { firstVisibileCard = 0, nextCard = 1 };
