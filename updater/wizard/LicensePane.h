#pragma once
// The licence agreement's pane: a read-only, word-wrapping text view in a scrolled window,
// filled from the rich-text file License.rtf of the updater's own folder through the RTF
// reader (bold, italic, underline, sizes, colours and alignment become text tags).
#include <gtk/gtk.h>

#include <string>

namespace updater {

// Files above this size are not read (the licence is a few pages).
inline constexpr long kLargestLicenseFile = 4 * 1024 * 1024;

// The scrolled window holding the pane; *pane receives the text view.
GtkWidget* CreateLicensePane(GtkTextView** pane);

// Puts the licence agreement at the end of the pane's (empty) text. A missing, unreadable,
// oversized or malformed file leaves the pane empty, and nothing is reported. 1 when the
// licence was shown.
int mUPDoLoadLicenseFile(GtkTextView* pane, const std::string& ownFolder);

} // namespace updater
