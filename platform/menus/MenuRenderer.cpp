#include "platform/menus/MenuRenderer.h"

#include "platform/menus/MenuModel.h"

namespace {
uint64_t gUpdates = 0;
int32_t gChoice = 0;
}  // namespace

void MenuRendererModelChanged() {}
void MenuRendererSync() {}
void MenuRendererForgetMenu(MenuRef) {}
int32_t MenuRendererTakeChoice(Point)
{
    int32_t c = gChoice;
    gChoice = 0;
    return c;
}
void MenuRendererQueueChoice(MenuID menuID, int item)
{
    gChoice = (static_cast<int32_t>(static_cast<uint16_t>(menuID)) << 16) | item;
}
int32_t MenuRendererPopUp(MenuRef, int16_t, int16_t, int16_t)
{
    return 0;
}
uint64_t MenuWidgetUpdateCount()
{
    return gUpdates;
}
void* MenuRendererAttachWindow(WindowRef)
{
    return nullptr;
}
void MenuRendererDetachWindow(WindowRef) {}
void MenuRendererResetForTesting() {}
