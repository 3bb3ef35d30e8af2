// The palette's control layout, height estimate, splitter limits and animation steps.
#include "statistics/framework/palette/PaletteLayout.h"

#include <algorithm>

namespace {

// Sets built, which a default-constructed PaletteFrame leaves false. The layout pushes such
// unbuilt frames as placeholders, and PaletteWidthForControls and the palette's MakeTheWidgets
// tell them from real ones by this flag alone.
PaletteFrame Frame(int top, int left, int bottom, int right)
{
    PaletteFrame f;
    f.top = top;
    f.left = left;
    f.bottom = bottom;
    f.right = right;
    f.built = true;
    return f;
}

int Measured(const PaletteTextMeasure& measure, const std::string& text, PaletteFont font)
{
    // Calling an empty std::function throws, so a missing measurer gives -1 and the callers take
    // the same path as for text that cannot be measured.
    return measure ? measure(text, font) : -1;
}

int ButtonWidth(const PaletteTextMeasure& measure, const std::string& title)
{
    const int w = Measured(measure, title, PaletteFont::SmallSystem);
    // The cast drops the fraction: a title 51 pixels wide gives 66.3, so the button is 66 wide.
    return w < 0 ? 100 : static_cast<int>(w * 1.3);
}

int PopUpWidth(const PaletteTextMeasure& measure, const std::vector<std::string>& items)
{
    // Starting at -1 makes an empty item list and a list of unmeasurable items both end at the
    // fallback of 100. One measurable item is enough to leave it: a widest item of 61 gives 73.2 +
    // 26, cut to 99.
    int widest = -1;
    for (const std::string& item : items) widest = std::max(widest, Measured(measure, item, PaletteFont::MiniSystem));
    return widest < 0 ? 100 : static_cast<int>(widest * 1.2 + 26);
}

int CheckBoxWidth(const PaletteTextMeasure& measure, const std::string& title)
{
    const int w = Measured(measure, title, PaletteFont::MiniSystem);
    return w < 0 ? 100 : static_cast<int>(w * 1.1 + 16);
}

// The pop-up layout; counts the new rows it starts (the estimate uses the same rules).
int LayOutPopUps(const std::vector<StatisticsPaletteControls::PopUp>& popUps, PaletteLayoutMetrics& m,
                 const PaletteTextMeasure& measure, PaletteControlFrames* frames)
{
    int newRows = 0;
    // These three are working copies beside m.layoutCursor. A wrap has to change all of them
    // together, which is what newRow does; moving the cursor alone would leave the frames on the
    // old row.
    int top = m.layoutCursor, bottom = top + 18, x = m.leftMargin;
    auto newRow = [&] {
        m.layoutCursor += m.popUpRowHeight;
        top = m.layoutCursor;
        bottom = top + 18;
        x = m.leftMargin;
        ++newRows;
    };
    for (const StatisticsPaletteControls::PopUp& p : popUps) {
        const int w = PopUpWidth(measure, p.items);
        int labelWidth = Measured(measure, p.label, PaletteFont::Label);
        // This branch keeps one pop-up from wrapping twice: once x has passed the limit the row is
        // changed here, and startsNewRow is not looked at as well.
        if (x > m.rowWidthLimit) {
            newRow();
        } else {
            const int after = labelWidth < 0 ? x : x + labelWidth + 3;
            // The label and its pop-up wrap as a pair. With a limit of 380, x at 300, a label of
            // 40 and a pop-up of 80, the pair would end at 343 + 80 = 423, so it moves down: the
            // label then spans 8 to 51 and the pop-up 51 to 131.
            if (after + w > m.rowWidthLimit || p.startsNewRow) newRow();
        }
        // Stays unbuilt when the label cannot be measured, yet is still pushed below, so that
        // popUpLabels and popUps keep the same index for the same pop-up.
        PaletteFrame label;
        if (labelWidth >= 0) {
            label = Frame(top + 2, x, bottom + 2, x + labelWidth + 3);
            x = label.right;
        }
        const PaletteFrame popUp = Frame(top, x, bottom, x + w);
        x = popUp.right + 8;
        if (frames) {
            frames->popUpLabels.push_back(label);
            frames->popUps.push_back(popUp);
        }
    }
    // Moves the cursor past the last row, which newRows does not count. A caller that turns the
    // result into a height must therefore add one row, as GetResultingBrowserHeight does.
    if (!popUps.empty()) m.layoutCursor += m.popUpRowHeight;
    return newRows;
}

// The check-box layout; counts the rows the estimate adds.
int LayOutCheckBoxes(const std::vector<StatisticsPaletteControls::CheckBox>& boxes,
                     const StatisticsPaletteControls::CheckBoxGroup (&groups)[kStatCheckBoxGroups],
                     const std::vector<std::string>& titles, PaletteLayoutMetrics& m,
                     const PaletteTextMeasure& measure, PaletteControlFrames* frames)
{
    if (boxes.empty()) return 0;
    const int start = m.layoutCursor;
    // Sized up front so that a frame's index is the box's slot. Boxes that lie in no group keep
    // the unbuilt frame given here.
    if (frames) frames->checkBoxes.assign(boxes.size(), PaletteFrame());
    // A first of -1 ends the group list, so finding it in the first entry means that there are no
    // groups and the boxes simply run on from left to right.
    if (groups[0].first == -1) {
        int x = m.leftMargin;
        for (size_t l = 0; l < boxes.size(); ++l) {
            // Only a box's start is tested against the limit, not its end. With a limit of 380, a
            // box of 80 starting at 370 stays on the row and ends at 450; the next one would start
            // at 458 and wraps.
            if (x > m.rowWidthLimit) {
                m.layoutCursor += m.checkBoxRowHeight;
                x = m.leftMargin;
            }
            const PaletteFrame box = Frame(m.layoutCursor, x, m.layoutCursor + 16, x + CheckBoxWidth(measure, boxes[l].title));
            if (frames) frames->checkBoxes[l] = box;
            x = box.right + 8;
        }
    } else {
        m.layoutCursor += 4;
        for (int k = 0; k < kStatCheckBoxGroups && groups[k].first != -1; ++k) {
            const StatisticsPaletteControls::CheckBoxGroup& g = groups[k];
            const std::string title = static_cast<size_t>(k) < titles.size() ? titles[static_cast<size_t>(k)] : "Group";
            if (frames) {
                // These frames are 400 wide whatever the title, and PaletteWidthForControls counts
                // them, so a grouped layout asks for a port of at least 8 + 400 + 8 = 416.
                frames->checkBoxGroupLabels.push_back(
                    Frame(m.layoutCursor, m.leftMargin, m.layoutCursor + (k == 0 ? 12 : 16), m.leftMargin + 400));
                frames->checkBoxGroupLabelTexts.push_back(title);
            }
            m.layoutCursor += m.checkBoxRowHeight - 2;
            // At least one column, because the count is the divisor of the remainders below. The
            // range is also cut to the boxes that exist, so a group announced too long does not
            // index past the list.
            const long columns = std::max<long>(1, g.columns);
            const long last = std::min<long>(g.last, static_cast<long>(boxes.size()) - 1);
            // A first pass finds the widest box of each column and the second places the boxes
            // with those widths, which lines the columns up across the rows.
            std::vector<int> widths(static_cast<size_t>(columns), 0);
            for (long l = std::max(0L, g.first); l <= last; ++l) {
                const size_t c = static_cast<size_t>((l - g.first) % columns);
                widths[c] = std::max(widths[c], CheckBoxWidth(measure, boxes[static_cast<size_t>(l)].title));
            }
            int x = m.leftMargin + 6;
            for (long l = std::max(0L, g.first); l <= last; ++l) {
                const size_t c = static_cast<size_t>((l - g.first) % columns);
                // Column 0 opens a new row except at the group's first box, whose row the label's
                // advance has already opened. A group from 3 to 7 in two columns gives the rows 3
                // 4, 5 6 and 7, with two advances.
                if (c == 0 && l != g.first) {
                    m.layoutCursor += m.checkBoxRowHeight - 4;
                    x = m.leftMargin + 6;
                }
                const PaletteFrame box = Frame(m.layoutCursor, x, m.layoutCursor + 16, x + widths[c]);
                if (frames) frames->checkBoxes[static_cast<size_t>(l)] = box;
                x = box.right + 8;
            }
            if (k + 1 < kStatCheckBoxGroups && groups[k + 1].first != -1)
                m.layoutCursor += static_cast<int>(m.checkBoxRowHeight * 1.2);
        }
    }
    m.layoutCursor += m.checkBoxRowHeight + 4;
    // The whole advance, including the closing row and gap added just above: a single ungrouped
    // row with a row height of 20 returns 24.
    return m.layoutCursor - start;
}

// Two fields share a row, so 1 or 2 fields need one row and 3 need two. Zero is handled apart
// because n is unsigned and n - 1 would wrap round.
int EditFieldRows(size_t n) { return n == 0 ? 0 : static_cast<int>((n - 1) / 2 + 1); }

} // namespace

std::vector<PaletteFrame> LayOutPaletteBrowsers(int count, int top, const PaletteLayoutMetrics& m, int portWidth)
{
    std::vector<PaletteFrame> frames;
    // Also keeps the division below from a zero count.
    if (count <= 0) return frames;
    // A port of 530 with two browsers gives (530 - 12 - 6) / 2 = 256 each, spanning 8 to 264 and
    // 270 to 526.
    const int width = (portWidth - 6 * count - 6) / count;
    // PlaceTheSplitter sets the browsers' bottoms by the same sum when the splitter moves, so a
    // change here must be made there too, or the browsers would jump at the first drag.
    const int bottom = m.paneSplitPosition - m.splitterHeight - 6;
    for (int j = 0; j < count; ++j) {
        const int left = m.leftMargin + j * (width + 6);
        frames.push_back(Frame(top, left, bottom, left + width));
    }
    return frames;
}

PaletteControlFrames LayOutPaletteControls(const StatisticsPaletteControls& c, PaletteLayoutMetrics& m, int portWidth,
                                           const PaletteTextMeasure& measure)
{
    PaletteControlFrames frames;
    // A button row does not wrap. One that is too long for the port is left to the window, which
    // is widened from PaletteWidthForControls.
    for (const StatisticsPaletteControls::ButtonRow& row : c.buttonRows) {
        std::vector<PaletteFrame> buttons;
        int x = m.leftMargin;
        for (const std::string& title : row.titles) {
            const PaletteFrame b = Frame(m.layoutCursor, x, m.layoutCursor + 18, x + ButtonWidth(measure, title));
            buttons.push_back(b);
            x = b.right + 8;
        }
        frames.buttons.push_back(std::move(buttons));
        m.layoutCursor += m.buttonRowHeight;
    }
    for (size_t i = 0; i < c.textWells.size(); ++i) {
        frames.textWells.push_back(
            Frame(m.layoutCursor, m.leftMargin, m.layoutCursor + m.textWellHeight, portWidth - m.leftMargin));
        m.layoutCursor += m.textWellHeight + 8;
    }
    LayOutPopUps(c.popUps, m, measure, &frames);
    LayOutCheckBoxes(c.checkBoxes, c.checkBoxGroups, c.checkBoxGroupTitles, m, measure, &frames);
    if (!c.editFields.empty()) {
        m.layoutCursor += 2;
        int top = m.layoutCursor, x = m.leftMargin;
        for (size_t i = 0; i < c.editFields.size(); ++i) {
            if (i >= 2 && i <= 10 && i % 2 == 0) {
                m.layoutCursor += m.editRowHeight;
                top = m.layoutCursor;
                x = m.leftMargin;
            }
            PaletteFrame label, field;
            const int labelWidth = Measured(measure, c.editFields[i].label, PaletteFont::SmallSystem);
            if (labelWidth >= 0) {
                label = Frame(top, x, top + 19, x + labelWidth + 4);
                x = label.right + 5;
            }
            // The field is as wide as its default text plus 68. When the text cannot be measured
            // the field stays unbuilt and x does not move, but both frames are still pushed to
            // keep the indexes equal to those of editFields.
            const int textWidth = Measured(measure, c.editFields[i].text, PaletteFont::SmallSystem);
            if (textWidth >= 0) {
                field = Frame(top, x, top + 13, x + textWidth + 68);
                x = field.right + 8;
            }
            frames.editLabels.push_back(label);
            frames.editFields.push_back(field);
        }
        m.layoutCursor += m.editRowHeight;
    }
    m.layoutCursor = std::max(m.layoutCursor, 54);
    // Kept for AcceptSplitterCandidate, which needs the browsers' top to tell how far up the
    // splitter may go.
    m.browserTop = m.layoutCursor;
    frames.browsers = LayOutPaletteBrowsers(static_cast<int>(c.browsers.size()), m.layoutCursor, m, portWidth);
    return frames;
}

int PaletteWidthForControls(const PaletteControlFrames& f, const PaletteLayoutMetrics& m)
{
    int right = 0;
    auto take = [&right](const std::vector<PaletteFrame>& frames) {
        for (const PaletteFrame& frame : frames)
            if (frame.built) right = std::max(right, frame.right);
    };
    for (const std::vector<PaletteFrame>& row : f.buttons) take(row);
    take(f.popUpLabels);
    take(f.popUps);
    take(f.checkBoxes);
    take(f.checkBoxGroupLabels);
    take(f.editLabels);
    take(f.editFields);
    return right + m.leftMargin;
}

int GetResultingBrowserHeight(const StatisticsPaletteControls& q, const PaletteLayoutMetrics& metrics,
                              const PaletteTextMeasure& measure, long* required)
{
    // A copy, because the trial layouts below move the cursor and the caller's metrics must stay
    // as they are.
    PaletteLayoutMetrics m = metrics;
    int total = std::max(m.layoutCursor, m.drawerIconTop + 26);
    total += m.buttonRowHeight * static_cast<int>(q.queuedButtonRows.size());
    total += (m.textWellHeight + 8) * static_cast<int>(q.queuedTextWells.size());
    if (!q.queuedPopUps.empty()) {
        // The trial layout starts from the height counted so far. It returns the wraps only, so
        // two wraps at a row height of 20 add 40 plus 20 for the first row.
        m.layoutCursor = total;
        total += m.popUpRowHeight * LayOutPopUps(q.queuedPopUps, m, measure, nullptr) + m.popUpRowHeight;
    }
    if (!q.queuedCheckBoxes.empty()) {
        if (q.queuedCheckBoxGroups[0].first == -1) {
            m.layoutCursor = total;
            // The layout's advance is its wraps plus the closing row and gap.
            total += LayOutCheckBoxes(q.queuedCheckBoxes, q.queuedCheckBoxGroups, q.queuedCheckBoxGroupTitles, m,
                                      measure, nullptr);
        } else {
            total += 4;
            for (int k = 0; k < kStatCheckBoxGroups && q.queuedCheckBoxGroups[k].first != -1; ++k) {
                const StatisticsPaletteControls::CheckBoxGroup& g = q.queuedCheckBoxGroups[k];
                const long n = std::max(0L, g.last - g.first + 1);
                const long columns = std::max<long>(1, g.columns);
                // Rounds up: 5 boxes in 2 columns make (5 + 1) / 2 = 3 rows, which add 18 + 2 * 16
                // = 50 at a row height of 20. An empty group still counts one row, for its label.
                const long rows = n == 0 ? 1 : (n + columns - 1) / columns;
                total += m.checkBoxRowHeight - 2 + (m.checkBoxRowHeight - 4) * static_cast<int>(rows - 1);
            }
            total += m.checkBoxRowHeight + 4;
        }
    }
    total += EditFieldRows(q.queuedEditFields.size()) * m.editRowHeight;
    if (required) *required = total + m.splitterHeight + 6;
    // Below zero when the controls alone do not fit. With the default metrics and one button row,
    // total is 30 + 24 = 54, so required is 72 and the result 66 - 18 - 54 = -6.
    return m.paneSplitPosition - m.splitterHeight - 6 - total;
}

bool AcceptSplitterCandidate(int candidate, const PaletteLayoutMetrics& m, int portBottom)
{
    // Going down, the splitter height cancels out on both sides and the candidate must be less
    // than portBottom - 48: in a port 400 high, 351 is accepted and 352 is not.
    if (candidate > m.paneSplitPosition)
        return candidate - m.splitterHeight - 8 < portBottom - m.splitterHeight - 56;
    if (candidate < m.restSplitPosition) return false;
    // Going up, some browser height must remain. With the default metrics and a browserTop of 100,
    // the candidate less 20 must exceed 161, so 182 is the highest place allowed.
    return candidate - m.splitterHeight - 8 > m.browserTop + m.minimumBrowserHeight - 36;
}

void PaletteSplitterAnimation::StartReturn(const PaletteLayoutMetrics& m)
{
    target = m.restSplitPosition - m.paneSplitPosition;
    progress = 0;
    step = target / 6;
    // A distance under 6 divides to 0 and the slide would not advance. For a distance of 0 the
    // step becomes -1, and the first tick ends the slide with a move of 0.
    if (step == 0) step = target > 0 ? 1 : -1;
    running = true;
}

void PaletteSplitterAnimation::StartGrow(int distance)
{
    target = distance;
    progress = 0;
    step = 16;
    running = true;
}

int PaletteSplitterAnimation::Tick(bool* ended)
{
    if (ended) *ended = false;
    if (!running) return 0;
    progress += step;
    const bool done = step > 0 ? progress >= target : progress <= target;
    int move = step;
    if (done) {
        // Takes the overshoot off the last step. A growth of 40 moves 16, 16 and then 8, since
        // progress reaches 48; a return of -100 moves -16 six times and then -4.
        move = step - (progress - target);
        running = false;
        progress = 0;
        target = 0;
        step = 1;
        if (ended) *ended = true;
    }
    return move;
}
