#pragma once
// Many calls of the platform layer do no more than read or write one field of an object that
// a reference names (a window, a control, a list, a print setting). They answer alike: the
// caller hands in what it looked the reference up to (null for a reference that is not live)
// and the fault code of its own family; a missing object, or a missing place for the answer,
// answers that code and changes nothing; otherwise the field is copied and the answer is
// noErr. Calls that check more than that (ranges, kinds, side effects) keep their own bodies.
#include "platform/core/MacTypes.h"

template <class Object, class Owner, class Field, class Answer>
OSStatus CopyFieldOut(const Object* object, Field Owner::*field, Answer* answer, OSStatus fault)
{
    if (!object || !answer) return fault;
    *answer = object->*field;
    return noErr;
}

// The value is converted to the field's type as an assignment would (a Boolean given for a
// bool field is stored as whether it is non-zero).
template <class Object, class Owner, class Field, class Value>
OSStatus StoreField(Object* object, Field Owner::*field, Value value, OSStatus fault)
{
    if (!object) return fault;
    object->*field = static_cast<Field>(value);
    return noErr;
}
