/*
 * Builds the licence's text view and fills it from a file in one pass: the bytes are read whole,
 * parsed into styled text, checked as UTF-8, inserted and then tagged. The checks all come before
 * the insertion, so a failure at one of them answers 0 with the buffer untouched.
 */
#include "updater/wizard/LicensePane.h"

#include "foundation/text/RichTextFormat.h"
#include "platform/controls/StyledTextTags.h"
#include "updater/core/OwnFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace updater {

namespace {

// The licence file's bytes; false when it cannot be read whole or is too large.
bool ReadLicenseBytes(const std::string& path, std::string* bytes)
{
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO; the S_ISREG
    // test then turns it away.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // The size is tested before the buffer is allocated; a file of exactly kLargestLicenseFile
    // bytes still passes.
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kLargestLicenseFile;
    if (ok) {
        bytes->resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        // A read may bring less than was asked, so each one continues at done: 10000 bytes may
        // come as 4096 and then 5904. An end of file before the full size counts as a failure.
        while (ok && done < bytes->size()) {
            const ssize_t n = read(fd, &(*bytes)[done], bytes->size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) ok = false;
            else done += static_cast<size_t>(n);
        }
    }
    close(fd);
    return ok;
}

} // namespace

GtkWidget* CreateLicensePane(GtkTextView** pane)
{
    GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
    // With no horizontal scrolling the text has to fit the width, so the wrap mode below may also
    // break inside a word too long for a line.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroller), GTK_SHADOW_IN);
    GtkWidget* view = gtk_text_view_new();
    gtk_text_view_set_editable(GTK_TEXT_VIEW(view), FALSE);
    gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(view), FALSE);
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_WORD_CHAR);
    gtk_text_view_set_left_margin(GTK_TEXT_VIEW(view), 8);
    gtk_text_view_set_right_margin(GTK_TEXT_VIEW(view), 8);
    gtk_text_view_set_top_margin(GTK_TEXT_VIEW(view), 6);
    gtk_text_view_set_bottom_margin(GTK_TEXT_VIEW(view), 6);
    gtk_container_add(GTK_CONTAINER(scroller), view);
    if (pane) *pane = GTK_TEXT_VIEW(view);
    // The scroller is returned with its floating reference, which the container it is packed into
    // takes over.
    return scroller;
}

int mUPDoLoadLicenseFile(GtkTextView* pane, const std::string& ownFolder)
{
    if (!pane || ownFolder.empty()) return 0;
    std::string bytes;
    if (!ReadLicenseBytes(ownFolder + "/" + kUpdaterLicenseFile, &bytes)) return 0;
    StyledText styled;
    if (ReadRichTextFormat(bytes.data(), bytes.size(), &styled) != kRichTextFormatRead) return 0;
    // GTK text buffers accept only valid UTF-8.
    if (!g_utf8_validate(styled.text.data(), static_cast<gssize>(styled.text.size()), nullptr)) return 0;
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(pane);
    GtkTextIter end;
    gtk_text_buffer_get_end_iter(buffer, &end);
    // The pane is empty when it is filled, so the styled text's offsets are the buffer's.
    if (gtk_text_iter_get_offset(&end) != 0) return 0;
    gtk_text_buffer_insert(buffer, &end, styled.text.data(), static_cast<gint>(styled.text.size()));
    ApplyStyledTextTags(buffer, styled.text, styled.runs, styled.paragraphs);
    return 1;
}

} // namespace updater
