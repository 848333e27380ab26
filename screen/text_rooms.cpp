/*
 * Holds a single listener with its context for the whole process, both replaced together by a new
 * registration; a null text is dropped.
 */
#include "screen/text_rooms.h"

namespace pendulums {

namespace {

TextRoomListener listener = nullptr;
void* listenerContext = nullptr;

}  // namespace

void listenToTextRooms(TextRoomListener newListener, void* context) {
  listener = newListener;
  listenerContext = context;
}

void reportTextRoom(const char* text, int column, const TextRoom& room) {
  if (listener != nullptr && text != nullptr) listener(listenerContext, text, column, room);
}

}  // namespace pendulums
