#pragma once
// The four on/off states of a chart's axes, saved when an axis pass starts switching axes
// on and off to draw some of them alone, and put back on every way out, so the axis
// dialogs (which start from the chart's axis property) find every axis as the user left
// it. Without an axis property it does nothing.
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"

#include <initializer_list>

// The axes of a cell chart drawn bare: each of the four items keeps its major grid and tick
// types in grid and tick, loses its grid, ticks, labels and title and takes a step of 1; the
// axes are drawn when shown, the port takes the lower X and left Y coordinates, and the
// labels and titles come back. The caller puts grid and ticks back after its own cell lines.
inline void DrawTheBareCellAxes(GraphicsPort* port, AxisProperty* axes, AxisPropertyItem* const items[4], bool shown,
                                AxisGridType grid[4], AxisTickType tick[4])
{
    int label[4], title[4];
    for (int i = 0; i < 4; i++) {
        grid[i] = items[i]->GetMajorGridType();
        tick[i] = items[i]->GetMajorTickType();
        label[i] = items[i]->GetLabelState();
        title[i] = items[i]->GetTitleState();
        items[i]->SetAxisGridType(kNoGrid, kNoGrid);
        items[i]->SetAxisTickType(kNoTicks, kNoTicks);
        items[i]->SetLabelState(0);
        items[i]->SetTitleState(0);
        items[i]->SetStep(1);
    }
    if (shown) port->DrawXYAxis(axes);
    port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
    for (int i = 0; i < 4; i++) {
        items[i]->SetLabelState(label[i]);
        items[i]->SetTitleState(title[i]);
    }
}

class AxisStatesKept {
public:
    explicit AxisStatesKept(AxisProperty* property) : axes(property)
    {
        for (int s = 0; s < 4; s++)
            if (AxisPropertyItem* item = Item(s)) saved[s] = item->GetAxisState();
    }
    ~AxisStatesKept() { Restore(); }
    AxisStatesKept(const AxisStatesKept&) = delete;
    AxisStatesKept& operator=(const AxisStatesKept&) = delete;

    // The state a side had when the guard was made.
    int Saved(WhichAxisAreWeGoingToDraw side) const { return saved[side]; }
    // The listed sides in their saved states, every other side off.
    void Only(std::initializer_list<WhichAxisAreWeGoingToDraw> sides)
    {
        for (int s = 0; s < 4; s++) {
            bool listed = false;
            for (WhichAxisAreWeGoingToDraw side : sides) listed = listed || side == s;
            if (AxisPropertyItem* item = Item(s)) item->SetAxisState(listed ? saved[s] : 0);
        }
    }
    void Restore()
    {
        for (int s = 0; s < 4; s++)
            if (AxisPropertyItem* item = Item(s)) item->SetAxisState(saved[s]);
    }

private:
    AxisPropertyItem* Item(int side) const
    {
        if (!axes) return nullptr;
        switch (side) {
        case kLowerXAxis: return axes->GetLowerXAxis();
        case kUpperXAxis: return axes->GetUpperXAxis();
        case kLeftYAxis: return axes->GetLeftYAxis();
        default: return axes->GetRightYAxis();
        }
    }
    AxisProperty* axes;
    int saved[4] = {};
};
