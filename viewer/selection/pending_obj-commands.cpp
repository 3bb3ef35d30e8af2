// Operations of neighbouring work that the selected-object commands call, until it lands.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

// Whether any drawn object of the page is selected.
int BXGraphicsViewerWindow::AreThereAnyOtherObjectsSelected()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: AreThereAnyOtherObjectsSelected");
    if (!pages.objects) return 0;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i)
        if (auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i)); o && o->IsSelected()) return 1;
    return 0;
}

// Nothing reaches the internal clipboard until the copy command is built.
void BXGraphicsViewerWindow::DoInternalCopyCommand()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: DoInternalCopyCommand");
}
