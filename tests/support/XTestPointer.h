#pragma once
// The pointer as a user's mouse drives it, through the X server's XTEST extension: the
// server moves its own pointer and makes the press and release itself, so the window it
// finds under the pointer, the implicit grab, the focus and a window manager's part are
// the server's own, and the application gets ordinary device events. Events posted into
// the queue or sent to one window (gdk_test_simulate_*) leave all of that out.
// Points are global (root) pixels. For suites whose names end in "RealInputTest" only:
// there is one pointer per server, and the test command runs those suites one at a time.
// (Xlib stays out of this header: its macros clash with the platform's names.)
typedef struct _GtkWidget GtkWidget;

namespace xtestpointer {

// Whether the default display is an X server that takes XTEST input.
bool Available();
// The pointer moves to a global point, the server reporting the motion.
void MoveTo(int h, int v);
// The button goes down or up where the pointer is.
void Button(unsigned button, bool down);
// The key of an X keysym (0xffe1 the left Shift) goes down or up, as held on the keyboard.
void Key(unsigned long keysym, bool down);
// Whether the server shows the top-level window of the widget (mapped and viewable, asked
// of the server itself): a pointer sent there before then finds the window behind it.
bool ShownOnTheServer(GtkWidget* widget);

}  // namespace xtestpointer
