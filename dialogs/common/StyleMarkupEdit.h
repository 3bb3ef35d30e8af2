#pragma once
// The style command of a dialog's styled text field, as a function of the text alone. A
// styled stretch of a title or label is an enclosure: the start mark, one token letter,
// the text, the end mark (the marks are the application's, "!" and ";" by default). Tokens
// do not nest, and an enclosure ends at the first end mark after its text.
//
// Restyling a selection:
// - inside an enclosure (its start mark at o, its end mark at c, o <= s and e - 1 <= c): the
//   old marks go, and the new opening (start mark and letter) comes at o when the selection
//   began at o or o + 1, else just before the selected text; the end mark comes right after
//   the selected text (where the old one was, when the selection ended on it);
// - outside every enclosure: the selection is enclosed in the new marks;
// - a selection that straddles an enclosure's edge changes nothing, so that marks always
//   stay paired (the Text menu offers no style for such a selection either).
// Positions are byte offsets in UTF-8 text, moved back to the start of a character when
// they point inside one and kept within the text.
#include <string>

struct StyleMarkupEditResult {
    std::string text;
    // The styled text in the new text: [styledStart, styledEnd); empty when the selection
    // was, and the field then selects nothing new.
    long styledStart = 0;
    long styledEnd = 0;
    int changed = 0;   // 0: the selection straddled an enclosure and the text is as it was
};

StyleMarkupEditResult ApplyStyleTokenToSelection(const std::string& text, long selStart, long selEnd, char startMark,
                                                 char token, char endMark);

// 1 with the marks' positions when an enclosure holds [selStart, selEnd) (not empty).
int FindStyleEnclosureAroundSelection(const std::string& text, long selStart, long selEnd, char startMark,
                                      char endMark, long* opener, long* closer);
