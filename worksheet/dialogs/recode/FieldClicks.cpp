/*
 * Hooks a mouse-down handler onto each field, which reports the press to the listener and then
 * passes it on.
 */
#include "worksheet/dialogs/recode/FieldClicks.h"

#include "platform/events/EventHandlers.h"

namespace {
OSStatus FieldPressedBeforeItTakesThePress(EventHandlerCallRef, EventRef event, void* userData)
{
    ControlRef control = nullptr;
    if (userData &&
        GetEventParameter(event, kEventParamControlRef, typeControlRef, nullptr, sizeof control, nullptr, &control) ==
            noErr &&
        control)
        static_cast<FieldClickListener*>(userData)->FieldWasClicked(control);
    // Returning noErr here would swallow the press, and the field would never place its caret.
    return eventNotHandledErr;
}
} // namespace

// The handlers keep the bare listener pointer, so it must outlive the controls.
void WatchTheFieldClicks(FieldClickListener* listener, const ControlRef* controls, int count)
{
    static const EventTypeSpec kFieldPress[] = {{kEventClassMouse, kEventMouseDown}};
    for (int k = 0; k < count; ++k)
        if (controls[k])
            InstallControlEventHandler(controls[k], FieldPressedBeforeItTakesThePress, 1, kFieldPress, listener, nullptr);
}
