/*
 * Converts UTF-8 to a QString, which ShowableEverywhere then adjusts in place.
 */
#include "QtText.h"

#include "FontNarrowing.h"

QString ShownQString(const std::string& text) {
    QString shown = ToQString(text);
    ShowableEverywhere(shown);
    return shown;
}
