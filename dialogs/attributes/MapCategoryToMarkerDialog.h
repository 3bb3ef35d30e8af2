#pragma once
// "Map From Data to Markers" (dialog 507), a sheet of the worksheet: every distinct value
// (category) of one variable gets a marker colour, shape and size, which OK writes into every
// row holding that value. The list (item 12) shows the categories with their marker and size
// cells, each clickable; the colour (3), marker (4) and size (5) buttons and the marker
// sequence (7) apply to the selected categories; boxes 9, 10 and 11 leave the rows' colours,
// markers or sizes as they are. Categories written as marker definitions ("C<r>,<g>,<b>; M<n>;
// S<s>;", as mapping markers to categories writes them) start with what they define.
#include "dialogs/common/AttributeDialogBase.h"

#include <string>
#include <vector>

class BXVirtualDataBase;
class DefinedTextListAndOccurence;

class MapCategoryToMarkerDialog : public AttributeDialogBase {
public:
    MapCategoryToMarkerDialog(BaseWindow* parent, char* title, long variable);
    ~MapCategoryToMarkerDialog() override;
    // The last item hit (1 after the mapping was applied), -1 when none.
    int WhatButtonWasClicked();

    void HandleClick(EventRecord& event) override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;
    void HandleMouseWheelAxisX(int, int, int, int, int) override {}
    void AdjustMenus() override;
    void MouseMoved(EventRecord&) override {}
    void Draw() override {}

    // ---- for callers and tests
    ControlRef GetList() const { return list; }
    long CategoryCount() const;
    std::string CategoryText(long category) const;
    RGBColor CategoryColour(long category) const;
    int CategoryMarker(long category) const;
    int CategorySizeStep(long category) const;
    // The size cell's text of a step: "100%" to "200%" above 0, " 50%" to " 95%" below,
    // empty outside -10 to 10.
    static std::string SizeText(int step);

    static OSStatus MyGetSetItemDataMarkerList(ControlRef browser, DataBrowserItemID item,
                                               DataBrowserPropertyID property, DataBrowserItemDataRef data,
                                               Boolean set);
    static Boolean MyItemComparisonMarkerList(ControlRef, DataBrowserItemID a, DataBrowserItemID b,
                                              DataBrowserPropertyID);
    static void MyItemNotificationMarkerList(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}
    static void myCustomDrawProcedure(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                      DataBrowserItemState state, const Rect* cell, SInt16 depth, Boolean colour);
    static Boolean myCustomHitTestProcedure(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                            const Rect* cell, const Rect* mouse);
    static DataBrowserTrackingResult myCustomTrackingProcedure(ControlRef browser, DataBrowserItemID item,
                                                               DataBrowserPropertyID property, const Rect* cell,
                                                               Point start, EventModifiers modifiers);
    // The heading (item 8): a white well with the dialog's purpose.
    static void MyUserPaneDrawProc1(ControlRef control, ControlPartCode part);
    static void MyPopupButtonTextProcedure(const Rect* bounds, ThemeButtonKind kind, const ThemeButtonDrawInfo* info,
                                           URefCon userData, SInt16 depth, Boolean colour);

    // The pickers of one category's cells, at the cell's corner (local): the palette entry
    // or the marker chosen, or the given one when the picker is dismissed.
    virtual int SelectNewColorForCategory(Rect* cell, int index, RGBColor* palette);
    virtual int SelectNewMarkerForCategory(Rect* cell, int marker);

protected:
    int ApplyItemHit(short item) override;

private:
    bool BuildTheList();
    void BuildTheCategories();
    void RefillTheList();
    std::vector<long> SelectedCategories();
    void EnableTheButtons();
    void DrawMarkerCell(long category, const Rect& cell);
    void DrawSizeCell(long category, const Rect& cell, bool pressed);
    void DrawHeaderWell(ControlRef pane);
    bool On(short item);

    BXVirtualDataBase* view = nullptr;   // the parent's, not owned
    long variable = -1;
    DefinedTextListAndOccurence* categories = nullptr;
    RGBColor currentColour = {0, 0, 0};
    bool shiftHeld = false;
    int lastItemHit = -1;
    MenuRef sizeMenu = nullptr;
    ControlRef list = nullptr;
    long drawnCategory = -1;
};
