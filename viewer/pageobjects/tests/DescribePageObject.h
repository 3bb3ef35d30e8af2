#pragma once
// Every stored field of a page object as text, so that two objects compare field by field
// with a readable failure.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/TypedLists.h"
#include "platform/core/Memory.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <string>

inline std::string Describe(BXOtherPlotObjects& o)
{
    std::string s;
    auto add = [&](const char* k, double v) { s += std::string(k) + "=" + std::to_string(v) + " "; };
    longRect* f = o.GetFrame();
    add("kind", o.GetState());
    add("style", o.GetFontStyle());
    add("font", o.GetFont());
    add("orient", o.GetTextOrientation());
    add("size", o.GetFontSize());
    add("pattern", o.GetPatternNum());
    add("l", f->left), add("r", f->right), add("t", f->top), add("b", f->bottom);
    add("oh", o.GetOrigo()->h), add("ov", o.GetOrigo()->v), add("eh", o.GetLineEnd()->h), add("ev", o.GetLineEnd()->v);
    double fill, line;
    o.GetFillAndLineOpaqueness(&fill, &line);
    add("fill", fill), add("line", line);
    add("thick", o.GetLineThickness()), add("type", o.GetLineType()), add("term", o.GetLineTermination());
    add("sel", o.IsSelected()), add("lock", o.IsLocked()), add("member", o.IsMemberOfAGroup());
    add("hasLine", o.HasALine()), add("tag", o.GetEquationTag()), add("handles", o.GetHandleState());
    add("lc", o.GetPointerToLineColor()->red), add("fc", o.GetFillColor().green);
    s += "text=" + std::string(o.GetPointerToText() && o.GetState() != 10 ? o.GetPointerToText() : "") + " ";
    add("rtf", o.GetLengthOfRTFText());
    if (o.GetState() == 10) {
        s += "rtfbytes=" + std::string(o.GetPointerToText() ? o.GetPointerToText() : "") + " ";
        add("scale", o.GetTextScale()), add("themed", o.GetThemedPDFFlag());
        add("11l", o.GetPointerToOneToOneRectForTextBox()->left);
        add("11b", o.GetPointerToOneToOneRectForTextBox()->bottom);
    }
    if (SearchableBxNamedObjectList* p = o.GetPolygon())
        for (int32_t i = 0; i < p->Howmany(); ++i) {
            auto* q = static_cast<Point*>(p->GetPointerToDataAbsolutePos(i));
            s += std::string("[") + p->GetPointerToTextAbsolutePos(i) + std::to_string(q->v) + "," + std::to_string(q->h) + "]";
        }
    if (XYFloatStack* w = o.GetWorldPoints())
        for (int32_t i = 0; i < w->Howmany(); ++i) {
            double x, y;
            w->GetItem(i, &x, &y);
            s += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    add("pdf", o.GetPDFHandleForObject() ? GetHandleSize(o.GetPDFHandleForObject()) : -1);
    add("pict", o.GetPicHandleForObject() ? 1 : 0);
    add("table", o.GetPointerToTable() ? 1 : 0);
    return s;
}

