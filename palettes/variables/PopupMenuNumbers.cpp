// Which menu resource a chart type's palette pop-up offers, so that a remembered pop-up
// value can be turned into its item's text outside the palette; and the viewer's requests
// that the application hands on to its palette.
#include "app/application/GlobalApplicationClass.h"
#include "palettes/variables/NewVariableSelPallette.h"

namespace {
struct PopupMenus {
    int chartType;
    int menus[5];
};

constexpr PopupMenus kPopupMenus[] = {
    {23, {4007, 4008, 4017, 4018, -1}},  {31, {8881, 8882, 4004, 8883, 8884}}, {41, {4039, 4046, 4047, -1, -1}},
    {51, {5003, -1, -1, -1, -1}},         {84, {4039, 4046, 4047, 8866, -1}},   {110, {4051, 4053, 4073, -1, -1}},
    {111, {4069, 4050, 4068, 5016, -1}},  {115, {4062, 4063, 4064, -1, -1}},    {116, {4067, 4072, -1, -1, -1}},
    {122, {4026, 8887, -1, -1, -1}},      {123, {4026, 8887, -1, -1, -1}},      {127, {8860, 8859, -1, -1, -1}},
    {128, {8893, 8894, -1, -1, -1}},      {132, {8893, 8894, -1, -1, -1}},      {129, {8886, 8891, 8889, 8890, 7012}},
    {131, {8893, -1, -1, -1, -1}},        {135, {4039, 4046, 4047, 8867, -1}},  {136, {8856, 8894, 8859, 8857, 8861}},
    {137, {8860, 8859, 8861, -1, -1}},    {143, {8860, 8859, 8862, -1, -1}},
};
} // namespace

int GlobalApplicationClass::GetMenuIDOfChartsPopupMenuNo0_n(long chartType, int slot)
{
    if (slot < 0 || slot > 4) return -1;
    for (const PopupMenus& entry : kPopupMenus)
        if (entry.chartType == chartType) return entry.menus[slot];
    return -1;
}

int GlobalApplicationClass::EnableViewertoolsControl(ViewerToolTypeOfControl kind, int slot, int item,
                                                     unsigned char enable)
{
    if (!TheVariableSelPallette) return 0;
    return TheVariableSelPallette->EnableViewertoolsControl(kind, slot, item, enable);
}

void GlobalApplicationClass::SetDataBrowserSelectionFlags(int browser, unsigned long flags)
{
    if (TheVariableSelPallette) TheVariableSelPallette->SetDataBrowserSelectionFlags(browser, flags);
}
