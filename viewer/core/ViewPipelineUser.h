#pragma once
// A window becoming a user of a data view's pipeline, as a new viewer and a new chart over
// its own view both do: the view shows numbers in strings with two decimals, must read at
// least one worksheet or database, is marked as a user's view, and the pipeline takes the
// window under the title titleFor makes from the counts of worksheets and databases.
// 1 when the window is in the pipeline; 0 after the failing step logged its text.
#include <functional>

class BaseWindow;
class BXVirtualDataBase;

int JoinTheViewsPipeline(BXVirtualDataBase* view, BaseWindow* user,
                         const std::function<const char*(int sheets, int databases)>& titleFor);
