#pragma once

// The family names the window's description gives, and what the toolkit itself shows for them: the
// window must show the same whatever the desktop's fontconfig configuration says.

#include <QFont>
#include <QFontInfo>
#include <QString>
#include <ostream>
#include <vector>

struct DesignFont {
    const char* control;
    QString name; // as the description names it
    bool serif;   // the description's serif face rather than the window's sans face
};

// The control's name, for the listing of tests that take a design font as their row.
inline void PrintTo(const DesignFont& font, std::ostream* out) {
    *out << font.control;
}

// One control of each kind of text per face: those that take the window's font and those with a
// font of their own.
inline const std::vector<DesignFont> DesignFonts = {
    {"GroupBox1", "MS Sans Serif", false},    {"StaticText1", "MS Sans Serif", false},
    {"BitBtn1", "MS Sans Serif", false},      {"Edit1", "MS Sans Serif", false},
    {"Label1", "Times New Roman", true},      {"Label3", "Times New Roman", true},
    {"StaticText4", "Times New Roman", true},
};

// The family that the toolkit shows when it is asked for the design name itself, at the size and
// in the style of the shown font.
inline QString ToolkitFamily(const QString& name, const QFont& shown) {
    QFont asked(name);
    asked.setPixelSize(shown.pixelSize());
    asked.setBold(shown.bold());
    asked.setItalic(shown.italic());
    return QFontInfo(asked).family();
}
