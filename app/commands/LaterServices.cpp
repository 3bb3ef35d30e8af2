// The command services that have no work of their own.
#include "app/application/GlobalApplicationClass.h"

// The pane messages' command ('bXVe') changes nothing: the messages follow their flag.
void GlobalApplicationClass::ToggleViewerPaneErrorMessagesState() {}

