#pragma once
// "Edit Bubble Legend": the size legend of a bubble chart (ViewerBubbleLegendProperty): the
// box's frame (check box 3, thickness 5, colour 7) and background (check box 8, colour 9),
// the value labels (font 12, size 13, style 14, colour 15), the title (check box 16, font 18,
// size 19, style 20, colour 21), the kind (22: automatic or manual) with up to ten manual
// values (count 24, texts 25 to 34, their labels 35 to 44), and the sample bubbles (fill 46
// with colour 48, outline 49 with thickness 51 and colour 53).
//
// The dialog edits a working copy and keeps the record as it was opened. Every item hit
// reaches the parent unchanged; the viewer reads the working copy on OK and Apply (54)
// through FillinLegendProperty and the opening record on Cancel through
// FillinLegendPropertyCancel, so Cancel also undoes earlier Apply clicks. The fields the
// dialog does not offer (square bubbles, title text, data range, radii) pass through as
// they were. Value texts are kept as typed, cut at a character boundary to the 63 bytes a
// slot holds; the legend drawer skips the ones that are not numbers.
#include "dialogs/common/AttributeDialogBase.h"
#include "graphics/primitives/records/LegendRecords.h"

inline constexpr short kBubbleLegendDialogID = 4501;

class BubbleLegendDialog : public AttributeDialogBase {
public:
    BubbleLegendDialog(BaseWindow* parent, char* title, ViewerBubbleLegendProperty* legend);
    // Without a parent: OK and Cancel go to the application's close-down only.
    BubbleLegendDialog(const char* title, ViewerBubbleLegendProperty* legend);
    ~BubbleLegendDialog() override;

    // The controls into the working copy, and the working copy into the record.
    void FillinLegendProperty(ViewerBubbleLegendProperty* legend);
    // The record as it was when the dialog opened.
    void FillinLegendPropertyCancel(ViewerBubbleLegendProperty* legend);

    const ViewerBubbleLegendProperty* GetEditedRecord() const { return edited; }
    const ViewerBubbleLegendProperty& GetWorkingCopy() const { return working; }

protected:
    int ApplyItemHit(short item) override;

private:
    void SetUp(const char* title);
    // The items a check box enables follow its value.
    void EnableTheItemsOf(short box);
    void EnableTheManualItems();

    ViewerBubbleLegendProperty working{};
    ViewerBubbleLegendProperty opening{};
    ViewerBubbleLegendProperty* edited = nullptr;
};
