#include "graphics/primitives/contours/ContourChains.h"

#include "graphics/port/ContourLineFragment.h"
#include "graphics/port/GraphicsPort.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <set>
#include <utility>
#include <vector>

namespace {

using Fragment = ContourLineFragment;
using Chain = std::deque<Fragment*>;

// Marks of the run pass: 0 loose, 1 to 4 continues into the next fragment (the touching
// pair), 10 ends a run, 20 taken into a chain later.
constexpr uint8_t kLoose = 0, kEndsRun = 10, kAttached = 20;

bool EndsTouch(int32_t ax, int32_t ay, int32_t bx, int32_t by)
{
    return std::abs((int64_t)ax - bx) <= 1 && std::abs((int64_t)ay - by) <= 1;
}

// The first touching pair of ends, in the order (first, first), (first, second), (second,
// first), (second, second); 0 when none touches.
int Touch(const Fragment* a, const Fragment* b)
{
    if (EndsTouch(a->x1, a->y1, b->x1, b->y1)) return 1;
    if (EndsTouch(a->x1, a->y1, b->x2, b->y2)) return 2;
    if (EndsTouch(a->x2, a->y2, b->x1, b->y1)) return 3;
    if (EndsTouch(a->x2, a->y2, b->x2, b->y2)) return 4;
    return 0;
}

// Moves every fragment of `from` onto one end of `to`, starting at from's first fragment
// (forwards) or its last (backwards); `from` is left empty.
void MoveChain(Chain& from, bool forwards, Chain& to, bool atFront)
{
    while (!from.empty()) {
        Fragment* f = forwards ? from.front() : from.back();
        if (forwards)
            from.pop_front();
        else
            from.pop_back();
        if (atFront)
            to.push_front(f);
        else
            to.push_back(f);
    }
}

// Chain i takes in the first later chain touching its first fragment, or else its last.
void MergeInto(std::vector<Chain>& chains, size_t i)
{
    for (int end = 0; end < 2; ++end) {
        const bool atFront = end == 0;
        const Fragment* own = atFront ? chains[i].front() : chains[i].back();
        for (size_t j = i + 1; j < chains.size(); ++j) {
            Chain& other = chains[j];
            if (other.empty()) continue;
            if (Touch(other.front(), own)) {
                MoveChain(other, true, chains[i], atFront);
                return;
            }
            if (Touch(other.back(), own)) {
                MoveChain(other, false, chains[i], atFront);
                return;
            }
        }
    }
}

// The fragments' ends in one order whichever way a fragment runs.
std::array<int32_t, 4> EndsOf(const Fragment* f)
{
    std::pair<int32_t, int32_t> p{f->x1, f->y1}, q{f->x2, f->y2};
    if (q < p) std::swap(p, q);
    return {p.first, p.second, q.first, q.second};
}

// Moves every fragment with the same ends as an earlier one behind the others (where the
// caller still deletes it); the number of the others. Two triangles both give a level that
// runs along their common edge.
long PutTwinsLast(ContourLineFragment** segments, long count)
{
    std::set<std::array<int32_t, 4>> seen;
    std::vector<Fragment*> twins;
    long kept = 0;
    for (long k = 0; k < count; ++k) {
        if (seen.insert(EndsOf(segments[k])).second)
            segments[kept++] = segments[k];
        else
            twins.push_back(segments[k]);
    }
    for (size_t t = 0; t < twins.size(); ++t) segments[kept + (long)t] = twins[t];
    return kept;
}

}  // namespace

std::vector<ContourDrawStep> ChainContourFragments(ContourLineFragment** segments, long count, int label)
{
    std::vector<ContourDrawStep> order;
    if (!segments || count <= 0) return order;
    // 1. Fragments to the front, in their order; nulls after them.
    long v = 0;
    for (long k = 0; k < count; ++k)
        if (segments[k]) segments[v++] = segments[k];
    for (long k = v; k < count; ++k) segments[k] = nullptr;
    v = PutTwinsLast(segments, v);

    // 2. Runs of neighbours that touch one after the other.
    std::vector<uint8_t> marks((size_t)v, kLoose);
    for (long k = 0; k + 1 < v; ++k)
        if (const int pair = Touch(segments[k], segments[k + 1])) {
            marks[(size_t)k] = (uint8_t)pair;
            marks[(size_t)k + 1] = kEndsRun;
        }

    // 3. A chain from each run.
    std::vector<Chain> chains;
    Chain current;
    for (long k = 0; k < v; ++k) {
        const uint8_t m = marks[(size_t)k];
        if (m == kLoose) continue;
        current.push_back(segments[k]);
        if (m == kEndsRun) {
            chains.push_back(std::move(current));
            current.clear();
        }
    }

    // 4. Loose fragments join the first chain whose first or last fragment they touch.
    for (long k = 0; k < v; ++k) {
        if (marks[(size_t)k] != kLoose) continue;
        for (Chain& chain : chains) {
            if (Touch(chain.front(), segments[k]))
                chain.push_front(segments[k]);
            else if (Touch(chain.back(), segments[k]))
                chain.push_back(segments[k]);
            else
                continue;
            marks[(size_t)k] = kAttached;
            break;
        }
    }

    // 5. Three passes of merging.
    for (int pass = 0; pass < 3; ++pass)
        for (size_t i = 0; i + 1 < chains.size(); ++i)
            if (!chains[i].empty()) MergeInto(chains, i);

    // 6. Each chain in line order, labelled on its longest fragment; loose fragments last.
    order.reserve((size_t)v);
    for (const Chain& chain : chains) {
        if (chain.empty()) continue;
        const Fragment* longest = chain.front();
        for (const Fragment* f : chain)
            if (f->length > longest->length) longest = f;
        for (Fragment* f : chain) order.push_back({f, f == longest ? label : 0});
    }
    for (long k = 0; k < v; ++k)
        if (marks[(size_t)k] == kLoose) order.push_back({segments[k], 0});
    return order;
}

int PlotContourLinesWithOrWithoutLabels(GraphicsPort* port, ContourLineFragment** segments, long count, int label,
                                        const char* lineType, RGBColor* lineColour, RGBColor* textColour,
                                        const char* labelText)
{
    if (!port) return 0;
    int labels = 0;
    const std::vector<ContourDrawStep> steps = ChainContourFragments(segments, count, label);
    // Unlabelled fragments that follow one another along a chain are stroked as one line: a
    // translucent line stroked in pieces is darker where their ends overlap.
    std::vector<std::pair<int32_t, int32_t>> points;
    for (size_t k = 0; k < steps.size();) {
        Fragment* f = steps[k].fragment;
        points.clear();
        size_t end = k + 1;
        if (lineType && !steps[k].label) {
            // From the end of the first fragment that the next one does not join.
            points = {{f->x1, f->y1}, {f->x2, f->y2}};
            for (int turn = 0; turn < 2; ++turn, std::swap(points[0], points[1])) {
                end = k + 1;
                while (end < steps.size() && !steps[end].label) {
                    const Fragment* g = steps[end].fragment;
                    const auto [h, v] = points.back();
                    if (EndsTouch(h, v, g->x1, g->y1))
                        points.emplace_back(g->x2, g->y2);
                    else if (EndsTouch(h, v, g->x2, g->y2))
                        points.emplace_back(g->x1, g->y1);
                    else
                        break;
                    ++end;
                }
                if (end > k + 1) break;
            }
        }
        if (end > k + 1) {
            if (lineColour) port->RGBForeColor(lineColour);
            port->StartStackingLineScreenCoordinateDrawingCommands(points[0].first, points[0].second);
            for (size_t p = 1; p < points.size(); ++p) port->StackNewScreenCoordinateLineNode(points[p].first, points[p].second);
            port->DrawPolyLine(lineType);
        } else {
            labels += port->DrawAndLabelTheContourFragmentIfPossible(f, lineColour, textColour, labelText, steps[k].label,
                                                                     lineType);
        }
        k = end;
    }
    return labels;
}
