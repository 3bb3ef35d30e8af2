#pragma once
// Command dispatch: menu selections and command events reach one dispatcher, which
// performs an application action or calls one operation of the front window's object.
#include "platform/core/MacTypes.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"

#include <cstddef>
#include <cstdint>

// A menu selection: the menu ID in the high 16 bits, the item in the low 16 bits. Always
// ends with HiliteMenu(0).
void HandleMenuCommand(long menuResult, EventRecord* event);

// The application's handler of {kEventClassCommand, kEventCommandProcess}: noErr when the
// dispatcher handled the command, else eventNotHandledErr so that the standard handlers
// run. An unknown command is offered to the front window once, by the dispatcher.
OSStatus CommandProcess(EventHandlerCallRef callRef, EventRef event, void* userData);

// The dispatcher. A known command answers true whether or not a window acted on it; an
// unknown one answers what the front window's HandleMenuSelection(-1, -1, id) answers, or
// false without a front window object.
Boolean DoHandleKBCommandNew(unsigned long id);

// The command identifiers the dispatcher knows, in the order of its tables.
const uint32_t* KnownCommandIdentifiers(size_t* count);

// The font size of an item of the size menu (145): 6 to 72 points for items 1 to 13,
// -1 for any other item.
int FontSizeOfSizeMenuItem(int item);
