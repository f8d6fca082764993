#pragma once

// While the toolkit starts, its messages are held back: they are English, and it reports every
// platform it tries, even when a later one works. Its fatal error, which would abort and dump core,
// becomes one or two German lines on standard error, saying why, and exit code 1.
void HoldStartupMessages();
// Drops what was held back and lets messages through again, once the toolkit has started.
void ReleaseStartupMessages();
