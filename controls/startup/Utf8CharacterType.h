#pragma once

// Makes the process's character type (LC_CTYPE) a UTF-8 one when the environment gives none or
// another encoding. The toolkit hands its texts to Xlib as UTF-8 whatever the locale, and Xlib reads
// them in the encoding of LC_CTYPE: under "C", "POSIX" or no locale at all it would store the window
// title's UTF-8 bytes as Latin-1 in WM_NAME, and window managers would show "PrÃ¼fen". Only the
// character type changes; messages, numbers and dates keep whatever the environment chose.
// Call it after the toolkit has started, which applies the environment's locale and would undo it.
void UseUtf8CharacterType();
