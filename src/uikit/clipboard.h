#pragma once
// Puts the core's clipboard text on the system clipboard.
class CClipboardText;

// The grid's text as plain text on the clipboard (replacing what was there).
// Returns 0, or -1 when the program has no clipboard (no GUI application).
[[nodiscard]] int CopyToClipboard(const CClipboardText& text);
