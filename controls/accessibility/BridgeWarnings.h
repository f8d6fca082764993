#pragma once

// Qt's AT-SPI bridge answers no query for the text of a value (the Value interface's Text of AT-SPI
// 2.46 and later, which Orca 48 and 51 ask of the scroll bar each time they speak it) and writes a
// warning on standard error for each: "AtSpiAdaptor::valueInterface does not implement "GetText"".
// The reader then speaks the number, as it should; the warnings only fill the terminal of whoever
// started the program, a dozen on a short walk, with the bridge's other notes of the same kind
// ("Subscription string not handled"). While the application object lives, the warnings of the
// bridge's logging category stay quiet, unless its debug messages are switched on (as with
// QT_LOGGING_RULES="qt.accessibility.atspi=true"), which is how one looks into the bridge; every
// other category is as Qt and the user set it. Call once the application object exists; when it
// goes, the filter that was there before is back.
void QuietBridgeWarnings();
