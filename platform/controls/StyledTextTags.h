#pragma once
// Styled text (platform/core/StyledText.h) on a GTK text buffer: one tag per distinct style
// and one per paragraph alignment, kept in a record attached to the buffer (the buffer's
// tag table owns the tags). The styled text counts UTF-8 bytes, the buffer characters.
// Uses GTK and the styled-text model only, so a program without the control layer (the
// updater's licence pane) shows styled text the same way.
#include "platform/core/StyledText.h"

#include <gtk/gtk.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

GtkTextTag* StyledTextTagForStyle(GtkTextBuffer* buffer, const StyledTextStyle& style);
GtkTextTag* StyledTextTagForAlignment(GtkTextBuffer* buffer, int32_t alignment);
// The style that one of the buffer's style tags at the place stands for; false when none does.
bool StyledTextStyleAtIter(GtkTextBuffer* buffer, const GtkTextIter* at, StyledTextStyle* style);
// Removes the buffer's style tags (and alignment tags, when asked) from [from, to).
void RemoveStyledTextTags(GtkTextBuffer* buffer, const GtkTextIter* from, const GtkTextIter* to, bool alignments);
// Gives the buffer, whose text is `text`, the runs and the paragraphs' alignments, in place
// of the tags it had.
void ApplyStyledTextTags(GtkTextBuffer* buffer, const std::string& text, const std::vector<StyledTextRun>& runs,
                         const std::vector<StyledParagraph>& paragraphs);

// Byte offsets of UTF-8 text to character offsets of the buffer, and back.
gint StyledTextCharOffset(const std::string& text, size_t bytes);
size_t StyledTextByteOffset(const std::string& text, gint chars);
