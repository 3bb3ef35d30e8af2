#pragma once
// GLib never frees the array of its quarks when it outgrows it (2,048 names, then every 2,048
// more): it trades that for a lookup without a lock. A process that registers many types and
// names (a file chooser reading the desktop's application database) outgrows the first array,
// which GLib's initialiser allocated where the leak checker's fast unwinder cannot tell it
// from ours (the stack ends in GLib's allocator), so the leak check at exit would report the
// dropped array as our leak. These mark the array in use as kept, so the one GLib drops later
// is not reported. Outside a sanitizer build they do nothing.

// Marks the array in use now.
void MarkGLibQuarkArrayAsKept();

// Marks the array in use now, and each array GLib makes from here on as the default main
// context's loop next turns (a nested loop of a dialog turns it too), so an array made and
// dropped again within one turn (2,048 new names in one event) is the only one missed.
void KeepGLibQuarkArraysMarked();
