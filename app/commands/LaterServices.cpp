// The command services that have no work of their own.
#include "app/application/ApplicationCommands.h"

// The pane messages' command ('bXVe') changes nothing: the messages follow their flag.
void ApplicationCommands::ToggleViewerPaneErrorMessagesState() {}

