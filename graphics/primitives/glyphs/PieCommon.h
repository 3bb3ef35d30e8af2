#pragma once
// What the basic pie and the triangle and square glyphs share: the label texts by kind,
// the label type a slice's label is drawn with, the selection rules of a rectangle drawn
// over the pies, the title under a pie, and the appending of hit-list entries.
#include "foundation/collections/HitLists.h"
#include "foundation/records/ObjectParameters.h"

#include <string>

class GraphicsPort;
struct PieAxisLineAndFontProperty;

namespace pie {

// Kind 1 the value, 2 the percentage of the total (signed), 3 the name, 4 the name and the
// value, 5 the name and the percentage; false (no label) for other kinds.
bool LabelText(int kind, double value, double total, const char* name, long percentDecimals, std::string* text);

// The label type drawn: plain text (4), or a box without leader (15 to 18), by the object's
// label type, for automatic or manual placement.
uint8_t MappedLabelType(uint8_t type, bool manual);

// The selection rules for one object after a rectangle was drawn over the pies: touched or
// not, the remove (Option) and extend (Shift) modifiers, and whether this is the last pie.
// Objects already changed in this selection are left alone.
void ApplySelection(ObjectParameters* o, bool touched, bool remove, bool extend, bool lastPie);

// The title with the pie's total in parentheses when asked for: the total as its data add
// up (an integer without decimals, else up to ten significant digits).
std::string PieTitleText(const char* title, bool showTotal, double total);
// The title under a pie or glyph: from (x, y) in world units, centred, lowered by 1.5
// text heights and the settings' offset; with the total appended when asked for.
void DrawPieTitle(GraphicsPort* port, const PieAxisLineAndFontProperty* settings, const char* title, double total, double x,
                  double y);
// The height below the pie's square that its title takes, down to the foot of its text:
// the title's baseline stands 1.5 text heights (and its offset) below the square.
double PieTitleBand(GraphicsPort* port, const PieAxisLineAndFontProperty* settings, const char* title, double total);

// Appends an entry; a failure is logged ("could not add pair").
void AddHit(ShortXYVectorWithDataPointer* hits, long x, long y, long index, long objectNumber, void* data);

} // namespace pie
