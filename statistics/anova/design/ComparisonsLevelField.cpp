// The multiple comparisons' α field of the analyses of variance.
#include "statistics/anova/design/ComparisonsLevelField.h"

#include "app/window/BaseWindow.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"

int InstallComparisonsLevelField(BaseWindow* parent, int index)
{
    if (!parent) return 0;
    char label[] = "Multiple Comparisons α:";
    char text[16];
    CopyTextWithinSize(text, sizeof text, LocalizedDecPointReplace("0.05"));
    return parent->InstallEditField(index, label, text);
}
