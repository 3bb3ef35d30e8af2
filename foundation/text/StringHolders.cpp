/*
 * Keeps owned copies of C strings and name lists, a binary tree keyed by text or by number with
 * the comparisons that order it, and helpers that split, unquote, match and name text. To add to
 * the tree, search it first with Return_Ptr_To_Node and hand the parent and side it reports to
 * AddNode, which makes the node and has Link attach it. One tree needs one kind of key and the
 * same comparison options throughout, because its order rests on them. The multiplication
 * character and the temporary-name counter live in TheGlobalApplicationFlags, so the helpers that
 * use them need that object to exist and share its state with other users.
 */
#include "foundation/text/StringHolders.h"
#include "foundation/text/CoreText.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/StringUtilities.h"
#include "platform/core/Time.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// A new copy with `extra` spare bytes after the NUL's place, as the holders have always
// allocated them; null when s is null or memory runs out.
char* CopyWithSpare(const char* s, size_t length, size_t extra)
{
    if (!s) return nullptr;
    // The NUL is counted in extra, so extra must be at least 1: "abc" with extra 2 takes 5 bytes,
    // three characters, the NUL and one more zero. The trailing () zeroes the whole block.
    char* copy = new (std::nothrow) char[length + extra]();
    if (!copy) return nullptr;
    std::memcpy(copy, s, length);
    copy[length] = 0;
    return copy;
}

char* CopyWithSpare(const char* s, size_t extra)
{
    return s ? CopyWithSpare(s, std::strlen(s), extra) : nullptr;
}

// Narrows a comparison to -1, 0 or 1. strcmp may answer with any negative number, and this keeps
// an ordinary "less" apart from the -1000 that marks a failed comparison.
int Sign(int r)
{
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Frees a subtree, walking down and back up through the parent links, so that a tree
// built from sorted keys (a long chain) does not exhaust the stack.
void FreeSubtree(Bx_char_And_DFP_Tree_Node* top)
{
    if (!top) return;
    // Read before anything is deleted, because top itself is gone by the time the walk climbs to
    // this node.
    Bx_char_And_DFP_Tree_Node* stop = top->parent;
    Bx_char_And_DFP_Tree_Node* node = top;
    while (node != stop) {
        if (node->smaller) {
            Bx_char_And_DFP_Tree_Node* next = node->smaller;
            // The link is cleared before the descent, so on the way back up this node shows no
            // smaller child and the walk moves on to the greater one. A node is deleted only once
            // both links are null, which means after its children.
            node->smaller = nullptr;
            node = next;
        } else if (node->greater) {
            Bx_char_And_DFP_Tree_Node* next = node->greater;
            node->greater = nullptr;
            node = next;
        } else {
            // The parent has to be read before the delete. This climb is why each node's parent
            // link must be right: a wrong one would send the walk into another part of the tree.
            Bx_char_And_DFP_Tree_Node* up = node->parent;
            delete node;
            node = up;
        }
    }
}

// Chart names in chart-type order: a name's place is its chart-type number.
const char* const kChartNames[kNumberOfChartNames] = {
    "bxHorizontalLineID", "bxVerticalLineID", "bxXValueHistID", "bxYValueHistID", "bxTernaryScatterID",
    "bx3DScatterID", "bx3DSpinningScatterID", "bxBubbleScatterID", "bxBarAreaLineCat_Y_Value_X_Cat_ID",
    "bxBarAreaLineCat_X_Value_Y_Cat_ID", "bx3DHistogramID", "bxUnivariateHistHorisontalID",
    "bxUnivariateHistverticalID", "bxSimpleObjectPieID", "bxPieScatterID", "bxContourXYID", "bxContourMapID",
    "bxContourTernaryID", "bxContour3DID", "bxStratigraphic1ID", "bxStratigraphic2ID", "bxStructuralContourID",
    "bxStructuralScatterID", "bxStructuralRoseID", "bxBinaryScatterID", "bxNOTUSEDScatterID",
    "bxNOTUSEDC1plusC2vsDepthID", "bxNOTUSED13C1vsDepthID", "bxNOTUSEDC1ToC5And13C1vsDepthID",
    "bxNOTUSED13C1vs1OvercarbonNumberID", "bxNOTUSEDCombinedTemplateID", "bxHierClusterID", "bxSpiderID",
    "bxBinarySeriesHorisontal", "bxBinarySeriesVertical", "bxBinarySeriesHorizontalDoubleY",
    "bxBinarySeriesVerticalDoubleX", "bxHorizontalLineDiaDoubleY", "bxVerticalLineDiaDoubleX",
    "bxGeochemicalSpider", "bxKaplanMeyer", "bxBoxAndWhisker", "bxPolarDiagram", "bxContour3DIDXY",
    "bxTheMatrixScatterID", "bxTheFirstVectorPlotID", "bxTheSecondScatterVectorPlotID", "bxStereoLineamentID",
    "bxHorizontalAreaChart", "bxVerticalAreaChart", "bxBackToBackDistributionHists", "bxFullKaplanMeyer",
    "bxHorizontalLineDiaDoubleYDoubleX", "bxVerticalLineDiaDoubleXDoubleY", "bxHorizontalPairedLine",
    "bxVerticalPairedLine", "bxBinarySeriesHorizontalDoubleYDoubleX", "bxBinarySeriesVerticalDoubleXDoubleY",
    "bxCategoryLineVerticalID", "bxCategoryLineHorizontaID", "bxHorizontalHighLow", "bxVerticalHighLow",
    "bxBarNewVerticalID", "bxBarNewHorisontalID", "bx3DBarPyramidNewID", "bx3DAreaBandNewID", "bxXValueAreaID",
    "bxYValueAreaID", "bxAreaNewVerticalID", "bxAreaNewHorisontalID", "bxHistLineEtcCombinationVert",
    "bxHistLineEtcCombinationHori", "bxBoxAndWhiskerAndPercentileOnly", "bxHorizontalScatterDensity",
    "bxVerticalScatterDensity", "bxNormalizedBarSeries", "bxTheDensitycatterID",
    "bxTheCombinedMatrixScatterHistogramID", "bxTheBlandAltmanScatterID", "bxNormalizedBarSeriesVerticalVersion",
    "bxUnivariateCategoricalHistHorisontalID", "bxUnivariateCategoricalHistverticalID", "bxVoronoiDiagramID",
    "bxProbabilityChartID", "bxBoxAndWhiskerByGroup", "bxProbabilityChartByGroupID", "bxFryChartID",
    "bxFractalDiemnsionGridCellID", "bxHorizontalHighLowChartID", "bxVerticalHighLowChartID", "bxDigitizer",
    "bxGridder", "bxHorizontalHighLowCategoryChartID", "bxVerticalHighLowCategoryChartID", "bxMosaicMatrixChart",
    "bxThematicPolygonChart", "bxThematicPolylineChart", "bxLineCat_Y_Val_X_Cat_ScatterSeries_ID",
    "bxLineCat_X_Val_Y_Cat_ScatterSeries_ID", "bxLineCat_Y_Val_X_Cat_Line_ID", "bxLineCat_X_Val_Y_Cat_Line_ID",
    "bxSimpleObjectTrianglePieID", "bxSimpleObjectSquarePieID", "bxPointFrequencyInPolygonID",
    "bxSequenceToSequenceID", "bxBarLineCombinationCat_Y_Value_X_Cat_ID",
    "bxBarLineCombinationCat_X_Value_Y_Cat_ID", "bxAreaLineCombinationCat_Y_Value_X_Cat_ID",
    "bxAreaLineCombinationCat_X_Value_Y_Cat_ID", "bxUnivariateCategoricalPieChartID", "bxQCChartFamilyChartID",
    "bxBubbleMatrixID", "bxTrianglePieScatterID", "bxSquarePieScatterID", "bxBarMeanMaxEtc",
    "bxLogisticRegressionChart", "bxROCChart", "bxBarScatterID", "bxLineCat_2Y_Val_X_Cat_Line_ID",
    "bxLineCat_2X_Val_Y_Cat_Line_ID", "bxPieNew3D_BS_ID", "bxDonutNew3D_BS_ID", "bxWindRoseFrequencyDiagram",
    "bxWindRoseStackedDiagram", "bxWindRoseOverLapAreaDiagram", "bxWindRoseOverlappedScatterDiagram",
    "bxWindRoseStackedScatterDiagram", "bxDotPlotDiagram", "bxMultiLineMultiVarDiagram", "bxHeatMapDiagram",
    "bxMatrixEplorationDiagram", "bxMultiLineMultiVarDiagram2", "bxMultiLineMultiVarDiagram3",
    "bx_WaterFallLineSeriesDiagram", "bx_CategoricalPieChart", "bx_2Way_Split_BW_BarEtc_Diagram",
    "bx_VAS_ODI_TimeSeries", "bx_MultiComparisonFreescale_TimeSeries", "bxContourXYID_Thematic",
    "bxContourMapID_Thematic", "bx_WaterFallAreaSeriesDiagram", "bxPolarScatterSeriesDiagram",
    "bxPolarStackedAreaDiagram", "bx_MultiComparisonIndependentFreescale_TimeSeries",
    "bx_WaterFallPseudoSurfaceDiagram", "bx_3_Way_MeanBarChart",
};

}  // namespace

// ---------------------------------------------------------------- StringContainer

StringContainer::StringContainer(const char* s0) : string0(CopyWithSpare(s0, 2)) {}

StringContainer::StringContainer(const char* s0, const char* s1)
    : string0(CopyWithSpare(s0, 2)), string1(CopyWithSpare(s1, 2))
{
}

StringContainer::~StringContainer()
{
    delete[] string0;
    delete[] string1;
}

// Hands out the holder's own buffer, not a copy. It stays valid until ChangeString replaces that
// string or the holder is destroyed, and the caller must not free it.
char* StringContainer::GetPointerToString(int i)
{
    if (i == 0) return string0;
    if (i == 1) return string1;
    return nullptr;
}

// Replaces string 0 or 1 and ignores other indexes. The old buffer is freed before s is read, so s
// must not point into the string being replaced. A null s leaves that string null.
void StringContainer::ChangeString(int i, const char* s)
{
    if (i != 0 && i != 1) return;
    char*& target = i == 0 ? string0 : string1;
    delete[] target;
    target = CopyWithSpare(s, 2);
}

// ---------------------------------------------------------------- NameListRecordClass

NameListRecordClass::NameListRecordClass(const char* const* list, long n, long initial, int* ok)
{
    // The answer stays 0 until every name has been copied, so a caller that sees 1 can count on n
    // non-null names.
    if (ok) *ok = 0;
    if (n <= 0) return;
    // An initial value of 0 is stored as 1; other values, negative ones included, are kept as
    // given.
    initialValue = initial == 0 ? 1 : initial;
    names = new (std::nothrow) char*[static_cast<size_t>(n)]();
    if (!names) return;
    // Set before the names are made so that the destructor covers a list that was only partly
    // filled. The array was zeroed when allocated, so places not yet reached are null.
    count = n;
    for (long i = 0; i < n; ++i) {
        // A null list, or a null entry in it, becomes an empty string instead of a failure: n of 3
        // with a null list gives three empty names.
        const char* name = list ? list[i] : nullptr;
        names[i] = CopyWithSpare(name && name[0] ? name : "", 2);
        if (!names[i]) return;   // the destructor frees what was made
    }
    if (ok) *ok = 1;
}

NameListRecordClass::~NameListRecordClass()
{
    KillCharstrPtrListAndContent(&names, count);
    count = 0;
}

// Counts from 0 and answers null outside the list. The text still belongs to the record.
char* NameListRecordClass::GetPointerToText(long i)
{
    if (i < 0 || i >= count || !names) return nullptr;
    return names[i];
}

// ---------------------------------------------------------------- keyed tree

Bx_Basic_Binary_char_And_DFP_Tree::~Bx_Basic_Binary_char_And_DFP_Tree()
{
    FreeSubtree(root);
    root = nullptr;
}

// Walks down from the root and reports where the key is or would go. On a miss, parent is the last
// node visited and side the empty place under it, ready for AddNode. With root "m" and smaller
// child "c", a whole-text search for "f" goes smaller, then greater, and ends with parent "c" and
// side 1. On a match, parent is the matching node itself and side is merely the last turn taken,
// so the pair is no place for a new node.
Bx_char_And_DFP_Tree_Node* Bx_Basic_Binary_char_And_DFP_Tree::Return_Ptr_To_Node(
    const char* key, Bx_char_And_DFP_Tree_Node** parent, int* side, int whole, int caseSensitive)
{
    Bx_char_And_DFP_Tree_Node* dummyParent;
    int dummySide;
    if (!parent) parent = &dummyParent;
    if (!side) side = &dummySide;
    *parent = nullptr;
    *side = 0;
    // Nodes added by number have a null keyString, so a tree with such a root is answered like an
    // empty one: null, with no parent and side 0.
    if (!root || !root->keyString) return nullptr;
    Bx_char_And_DFP_Tree_Node* node = root;
    while (node) {
        *parent = node;
        int r = strcmpCOMPARE_WithOptions(key, node->keyString, whole, caseSensitive);
        if (r == 0) return node;
        // The keys could not be compared, so no place is reported. If that null parent is passed
        // on to AddNode, the node is refused because the tree already has a root.
        if (r == -1000) {
            *parent = nullptr;
            return nullptr;
        }
        if (r < 0) {
            *side = 0;
            node = node->smaller;
        } else {
            *side = 1;
            node = node->greater;
        }
    }
    return nullptr;
}

// The numeric search reports parent and side as the text search does. With a tolerance it returns
// the first node on the path that lies within it, which need not be the closest one in the tree.
Bx_char_And_DFP_Tree_Node* Bx_Basic_Binary_char_And_DFP_Tree::Return_Ptr_To_Node(
    double key, Bx_char_And_DFP_Tree_Node** parent, int* side, double tolerance)
{
    Bx_char_And_DFP_Tree_Node* dummyParent;
    int dummySide;
    if (!parent) parent = &dummyParent;
    if (!side) side = &dummySide;
    *parent = nullptr;
    *side = 0;
    Bx_char_And_DFP_Tree_Node* node = root;
    while (node) {
        *parent = node;
        int r = DFP_COMPARE_WithOptions(key, node->keyDouble, tolerance);
        if (r == 0) return node;
        if (r < 0) {
            *side = 0;
            node = node->smaller;
        } else {
            *side = 1;
            node = node->greater;
        }
    }
    return nullptr;
}

// Takes over node in every case: it is either attached or deleted, so the caller must not use it
// after an answer of 0. A null parent means "make this the root" and works only while the tree is
// empty. Side 1 is the greater child; any other value is the smaller one.
int Bx_Basic_Binary_char_And_DFP_Tree::Link(Bx_char_And_DFP_Tree_Node* parent, Bx_char_And_DFP_Tree_Node* node,
                                            int side)
{
    if (!parent) {
        if (root) {
            delete node;
            return 0;
        }
        root = node;
        return 1;
    }
    node->parent = parent;
    Bx_char_And_DFP_Tree_Node*& place = side == 1 ? parent->greater : parent->smaller;
    // A replaced child can no longer be reached through the tree that owns it, so it is
    // freed here rather than lost.
    if (place) {
        // FreeSubtree takes its stopping point from this link, so clearing it makes the replaced
        // child the top of a tree of its own.
        place->parent = nullptr;
        FreeSubtree(place);
    }
    place = node;
    return 1;
}

// Adds a text key and answers 1, or 0 for a null, empty or blank key, a second root or lack of
// memory. It does not search for duplicates or check the order; parent and side are taken as given
// and should come from a search with the same key.
int Bx_Basic_Binary_char_And_DFP_Tree::AddNode(Bx_char_And_DFP_Tree_Node* parent, const char* key, int32_t payloadA,
                                               int32_t payloadB, int side)
{
    if (!key || !key[0] || AllEmptySpace(key)) return 0;
    if (!parent && root) return 0;
    // The numeric key of a text node is UNDEFINED_VALUE, the one number that the numeric AddNode
    // refuses as a key.
    auto* node = new (std::nothrow)
        Bx_char_And_DFP_Tree_Node{key, UNDEFINED_VALUE, payloadA, payloadB, nullptr, nullptr, nullptr};
    if (!node) return 0;
    return Link(parent, node, side);
}

int Bx_Basic_Binary_char_And_DFP_Tree::AddNode(Bx_char_And_DFP_Tree_Node* parent, double key, int32_t payloadA,
                                               int32_t payloadB, int side)
{
    if (key == UNDEFINED_VALUE) return 0;
    if (!parent && root) return 0;
    auto* node =
        new (std::nothrow) Bx_char_And_DFP_Tree_Node{nullptr, key, payloadA, payloadB, nullptr, nullptr, nullptr};
    if (!node) return 0;
    return Link(parent, node, side);
}

// A null node counts as not terminal.
int Bx_Basic_Binary_char_And_DFP_Tree::IsTerminalNode(const Bx_char_And_DFP_Tree_Node* node) const
{
    return node && !node->greater && !node->smaller;
}

// ---------------------------------------------------------------- comparisons

int strcmpCOMPARE_WithOptions(const char* a, const char* b, int whole, int caseSensitive)
{
    // -1000 means "cannot be compared" and is kept distinct from the ordinary -1, 0 and 1.
    if (!a || !b) return -1000;
    if (whole) {
        if (caseSensitive) return Sign(std::strcmp(a, b));
        int r = strcmpUpper(a, b);
        // The failure mark has to be passed on before Sign, which would turn -1000 into -1 and let
        // a tree search carry on to the smaller side.
        return r == -1000 ? r : Sign(r);
    }
    size_t la = std::strlen(a), lb = std::strlen(b);
    // Only the length of the shorter text is compared, so either text may be a prefix of the
    // other: "ab" equals "abc", and an empty text equals everything.
    size_t n = la < lb ? la : lb;
    if (caseSensitive) return Sign(std::strncmp(a, b, n));
    int r = strcmpUpper(a, b, static_cast<long>(n));
    return r == -1000 ? r : Sign(r);
}

// With a nonzero tolerance, numbers no further apart than its absolute value are equal: 1.0 and
// 1.25 match at 0.5 but give -1 at 0.1. A tolerance of 0 asks for an exact comparison.
int DFP_COMPARE_WithOptions(double a, double b, double tolerance)
{
    if (tolerance != 0) {
        if (std::fabs(tolerance) >= std::fabs(a - b)) return 0;
        return a > b ? 1 : -1;
    }
    if (a > b) return 1;
    if (a < b) return -1;
    return 0;
}

// ---------------------------------------------------------------- text utilities

int AllEmptySpace(const char* s)
{
    return AreAllCharactersSpace(s);
}

char** CreateSubstringsSeparatedByChar(char* s, char separator, long* count)
{
    // SIZE_MAX puts no bound on the scan, so here s must end in a NUL.
    return CreateSubstringsSeparatedByChar(s, SIZE_MAX, separator, count);
}

// Splits s into new strings that the caller owns, dropping empty pieces; count is 0 whenever the
// answer is null. When a separator is present, s itself is changed. For ",a,,b," the runs collapse
// to ",a,b,", start becomes 1 and e becomes 3, one separator lies between them, and the pieces are
// "a" and "b".
char** CreateSubstringsSeparatedByChar(char* s, size_t size, char separator, long* count)
{
    long dummy;
    if (!count) count = &dummy;
    *count = 0;
    if (!s || size == 0 || separator == 0) return nullptr;
    size_t length = strnlen(s, size);
    if (length == 0) return nullptr;
    if (!std::memchr(s, static_cast<unsigned char>(separator), length)) {
        char** list = new (std::nothrow) char*[1];
        if (!list) return nullptr;
        list[0] = CopyWithSpare(s, length, 2);
        if (!list[0]) {
            delete[] list;
            return nullptr;
        }
        *count = 1;
        return list;
    }
    // Collapse runs of separators in place; the text may lack a NUL inside size, so the
    // old end is kept and the freed tail is cleared.
    size_t w = 0;
    for (size_t r = 0; r < length; ++r) {
        // Compares with the last character written, not the last one read, so a run of whatever
        // length leaves one separator. Since w never passes r, no unread character is overwritten.
        if (s[r] == separator && w > 0 && s[w - 1] == separator) continue;
        s[w++] = s[r];
    }
    for (size_t i = w; i < length; ++i) s[i] = 0;
    length = w;
    // Leading separators are skipped, so every counted piece is made.
    size_t start = 0;
    while (start < length && s[start] == separator) ++start;
    if (start == length) return nullptr;
    size_t e = length - 1;
    while (s[e] == separator) --e;   // stops at start at the latest
    // Two pieces need at least three characters, as in "a,b". A single piece with separators only
    // around it, such as "ab," here or "abc," at the separator count below, gives null, whereas
    // text with no separator at all gives a list of one.
    if (e - start < 2) return nullptr;
    long separators = 0;
    for (size_t i = start; i < e; ++i)
        if (s[i] == separator) ++separators;
    if (separators == 0) return nullptr;
    long pieces = separators + 1;
    char** list = CreateCharstrPtrList(pieces);
    if (!list) return nullptr;
    size_t from = start;
    for (long k = 0; k < pieces; ++k) {
        size_t to = from;
        while (to <= e && s[to] != separator) ++to;
        list[k] = CopyWithSpare(s + from, to - from, 4);
        if (!list[k]) {
            KillCharstrPtrListAndContent(&list, pieces);
            return nullptr;
        }
        from = to + 1;
    }
    *count = pieces;
    return list;
}

char** CreateSubstringsSeparatedByCharAtLoaction(const char* s, const long* positions, long* count)
{
    return CreateSubstringsSeparatedByCharAtLoaction(s, SIZE_MAX, positions, count);
}

// Cuts s at given positions and drops the character at each, leaving s unchanged. On entry count
// is the number of positions, on success the number of pieces, one more; on failure it keeps its
// old value. "ab,cd" with the single position 2 gives "ab" and "cd" and a count of 2. A cut at the
// first or last character, or two neighbouring cuts, gives an empty piece.
char** CreateSubstringsSeparatedByCharAtLoaction(const char* s, size_t size, const long* positions, long* count)
{
    if (!s || !positions || !count || *count <= 0 || size == 0) return nullptr;
    long n = *count;
    long length = static_cast<long>(strnlen(s, size));
    for (long k = 0; k < n; ++k) {
        if (positions[k] < 0 || positions[k] >= length) return nullptr;
        // Strictly rising positions keep every piece length at zero or more. Positions 2 and 2
        // would set from to 3 and to to 2, and the negative length would become a huge size_t.
        if (k > 0 && positions[k] <= positions[k - 1]) return nullptr;
    }
    long pieces = n + 1;
    char** list = CreateCharstrPtrList(pieces);
    if (!list) return nullptr;
    long from = 0;
    for (long k = 0; k < pieces; ++k) {
        // The last piece has no position of its own and runs to the end of the text.
        long to = k < n ? positions[k] : length;
        list[k] = CopyWithSpare(s + from, static_cast<size_t>(to - from), 2);
        if (!list[k]) {
            KillCharstrPtrListAndContent(&list, pieces);
            return nullptr;
        }
        from = to + 1;
    }
    *count = pieces;
    return list;
}

void ChangeStringToInternalFromTabDelimited(char* s)
{
    ChangeStringToInternalFromTabDelimited(s, '"');
}

// Undoes the quoting of a tab-delimited field in place: one enclosing pair is removed, then each
// doubled quote becomes a single one. The field "a ""b"" c" with its outer quotes becomes a "b" c.
// Doubled quotes are reduced even when the field is not enclosed. The text never grows, so its own
// buffer is enough.
void ChangeStringToInternalFromTabDelimited(char* s, char quote)
{
    if (!s || quote == 0) return;
    size_t length = std::strlen(s);
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (length >= 2 && s[0] == quote && s[length - 1] == quote) {
        std::memmove(s, s + 1, length - 2);
        length -= 2;
        s[length] = 0;
    }
    size_t w = 0;
    for (size_t r = 0; r < length; ++r) {
        s[w++] = s[r];
        // Skips only the partner of the quote just written, so three quotes in a row become two.
        if (s[r] == quote && r + 1 < length && s[r + 1] == quote) ++r;
    }
    s[w] = 0;
}

// Answers 1 for the double quote character and 0 for anything else, '!' included.
int ExclamationMark(char c)
{
    return c == '"';
}

// Answers the number of bytes matched, so the caller can step over the character: a two-byte
// sequence found at position gives 2. No match, a position past the end and an empty sequence all
// give 0.
int IsUTF8CharTheSameAsInStringStartingAt(const char* sequence, const char* text, long position)
{
    if (!sequence || !text || position < 0) return 0;
    size_t n = std::strlen(sequence);
    size_t length = std::strlen(text);
    // The position is checked first because the subtraction is unsigned and would wrap round for a
    // position beyond the end.
    if (static_cast<size_t>(position) > length || length - static_cast<size_t>(position) < n) return 0;
    return std::memcmp(text + position, sequence, n) == 0 ? static_cast<int>(n) : 0;
}

void PackTheScientificFormatMultCharAs32BitLong(const char* text)
{
    char* field = TheGlobalApplicationFlags->scientificMultiplicationCharacter;
    // Clearing all four bytes first supplies the NUL after a shorter text. It also means that null
    // text, or text of four bytes or more, leaves the field empty, which is read back as "*".
    std::memset(field, 0, 4);
    if (!text) return;
    size_t n = strnlen(text, 4);
    if (n >= 4) return;
    std::memcpy(field, text, n);
}

// Copies the stored character out as a NUL-ended string, or "*" if none is stored. The buffer must
// hold at least 4 bytes, because the whole field is copied whatever its length.
void FillInTheScientificFormatMultCharAs32BitFromLong(char* text)
{
    if (!text) return;
    const char* field = TheGlobalApplicationFlags->scientificMultiplicationCharacter;
    std::memcpy(text, field, 4);
    if (text[0] == 0) {
        std::strcpy(text, "*");
        return;
    }
    // A zero among these bytes already ends the string. Only a field with four nonzero bytes goes
    // further, and the packing function above never stores one. Such a field is cut to three bytes
    // and replaced by "*" if they hold an E or a sign: "1E+5" becomes "1E+" and then "*".
    if (text[1] == 0 || text[2] == 0 || text[3] == 0) return;
    text[3] = 0;
    if (std::strchr(text, 'E') || std::strchr(text, '-') || std::strchr(text, '+')) std::strcpy(text, "*");
}

// Looks the name up without regard to case and answers its place in kChartNames, which is the
// chart type; null and unknown names give -1. Moving or inserting a name in the table would change
// the numbers of those after it.
int GetChartIDFromName(const char* name)
{
    if (!name) return -1;
    for (int i = 0; i < kNumberOfChartNames; ++i)
        if (strcmpUpper(name, kChartNames[i]) == 0) return i;
    return -1;
}

// The reverse of GetChartIDFromName. Out-of-range types give an empty string, not null, and the
// result is constant text that must not be freed.
const char* ChartNameOfChartType(int chartType)
{
    return chartType >= 0 && chartType < kNumberOfChartNames ? kChartNames[chartType] : "";
}

void FillInUniqueFileNameStartingWithThis(const char* prefix, const char* suffix, char* name)
{
    // Passing SIZE_MAX switches the size checks off, so name must have room for prefix, numbers,
    // suffix and NUL.
    FillInUniqueFileNameStartingWithThis(prefix, suffix, name, SIZE_MAX);
}

// Builds prefix, tick count, counter and suffix in that order. Prefix "tmp", tick count 5000, a
// counter going from 6 to 7 and suffix ".txt" give "tmp50007.txt". Nothing is looked up on disk;
// names differ through the ticks and the counter alone. The answer is 1 when the prefix went in
// whole and 0 when it was cut or no name was made.
int FillInUniqueFileNameStartingWithThis(const char* prefix, const char* suffix, char* name, size_t size)
{
    if (!name || size == 0) return 0;
    name[0] = 0;
    int32_t& counter = TheGlobalApplicationFlags->temporaryNameCounter;
    // Restarts at 0 instead of overflowing. The counter moves on even if the name then turns out
    // not to fit.
    counter = counter == INT32_MAX ? 0 : counter + 1;
    // A 64-bit tick count takes up to 20 digits and the counter up to 10, which with the NUL makes
    // 31 bytes.
    char middle[32];
    std::snprintf(middle, sizeof middle, "%lu%d", static_cast<unsigned long>(TickCount()),
                  static_cast<int>(counter));
    if (!prefix) prefix = "";
    if (!suffix) suffix = "";
    size_t rest = std::strlen(middle) + std::strlen(suffix);
    // The numbers and the suffix are never shortened. If they leave no byte for the NUL, name
    // stays empty.
    if (size != SIZE_MAX && rest >= size) return 0;
    // What remains for the prefix includes the final NUL. With 5 digits, a 4-byte suffix and a
    // size of 12, it is 3 bytes; the two strcat calls below stay inside name only if the copied
    // prefix and its NUL keep to that room.
    size_t prefixRoom = size == SIZE_MAX ? SIZE_MAX : size - rest;
    CopyTextWithinSize(name, prefixRoom, prefix);
    int whole = std::strlen(name) == std::strlen(prefix);
    std::strcat(name, middle);
    std::strcat(name, suffix);
    return whole;
}
