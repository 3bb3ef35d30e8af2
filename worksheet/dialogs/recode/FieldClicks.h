#pragma once
// Clicks into the text fields of the recoding sheets. A press on an edit field goes to the
// field itself (it places the caret), so the dialog never sees it as a click of its own;
// a mouse-down handler on each field tells the dialog first and lets the field go on.
#include "platform/controls/Controls.h"

#include <initializer_list>

class FieldClickListener {
public:
    virtual ~FieldClickListener() = default;
    // A press landed on the control; the field handles it afterwards.
    virtual void FieldWasClicked(ControlRef control) = 0;
};

// Installs the handler on every control given (null ones are passed over).
void WatchTheFieldClicks(FieldClickListener* listener, const ControlRef* controls, int count);
