#pragma once
// The question both recoding sheets ask when Close would drop typed texts that no
// recoding used: true for "Close Without Recoding", false for "Cancel".
bool AskToCloseWithoutRecoding();
