#pragma once

namespace pendulums {

// The room a screen gives a text it prints: the cells of one row from firstColumn to lastColumn,
// and what the room is, for a message.
struct TextRoom {
  int row = 1;
  int firstColumn = 1;
  int lastColumn = 80;
  const char* what = "";
};

// A test's view of every text the screens print, each with its room, so that a test can hold the
// words of any language to the rooms the screens themselves give them. Nothing is drawn
// differently for it; outside the tests nothing listens.
using TextRoomListener = void (*)(void* context, const char* text, int column,
                                  const TextRoom& room);
void listenToTextRooms(TextRoomListener listener, void* context);  // nullptr: none

// Tells the listener, if there is one, of `text` printed from `column` in `room`.
void reportTextRoom(const char* text, int column, const TextRoom& room);

}  // namespace pendulums
