#pragma once
// The clipboard as another application sees it, for tests: contents put as if another
// application had copied them, and what another application would paste from ours.
// On a display both go through the real GTK clipboard; without one through the scrap's
// in-process clipboard.
#include <string>
#include <utility>
#include <vector>

// Another application copies: (MIME type, bytes) pairs, e.g. {"UTF8_STRING", "text"}.
void FakeForeignClipboard(const std::vector<std::pair<std::string, std::string>>& targets);
// What another application pastes from our clipboard under a MIME type; false when
// nothing is offered under it.
bool ReadClipboardAsForeignApplication(const std::string& mimeType, std::string* bytes);
