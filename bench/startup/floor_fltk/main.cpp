// The program's window written by hand in FLTK: the same controls at the same places, with the same
// texts and fonts through fontconfig, to show what another toolkit's start costs beside Qt's. Not a
// floor the program is held against; scripts/bench-startup.sh measures it in the program's place.

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/fl_draw.H>

namespace {

// Slots in FLTK's font table behind the built-in faces. main names both before it creates widgets,
// because Label measures its text at once.
constexpr Fl_Font kWindowFont = FL_FREE_FONT;     // "MS Sans Serif", as the Qt window substitutes it
constexpr Fl_Font kBannerFont = FL_FREE_FONT + 1; // "Times New Roman", bold italic
constexpr int kWindowFontSize = 11;

enum class Glyph { CheckMark, CurvedArrows, OpenDoor };

// A button with its glyph left of the caption, drawn as vector shapes like the Qt window's.
class GlyphButton : public Fl_Button {
public:
    GlyphButton(int x, int y, int w, int h, const char* label, Glyph glyph)
        : Fl_Button(x, y, w, h, label), glyph_(glyph) {
        labelfont(kWindowFont);
        labelsize(kWindowFontSize);
    }

protected:
    // Centres glyph, gap and caption as one block: 18 + 4 + the text width. With a caption 40 wide
    // in a button 113 × 25, the block is 62 wide and starts (113 - 62) / 2 = 25 from the left
    // edge; the glyph sits (25 - 18) / 2 = 3 from the top.
    void draw() override {
        draw_box(value() ? down_box() : box(), color());
        int textWidth = 0;
        int textHeight = 0;
        // fl_measure uses the current font, so the font is set first. The width passed in as 0
        // means that the text is not wrapped.
        fl_font(labelfont(), labelsize());
        fl_measure(label(), textWidth, textHeight);
        const int left = x() + (w() - (18 + 4 + textWidth)) / 2;
        const int top = y() + (h() - 18) / 2;
        drawGlyph(left, top);
        // The caption starts 22 to the right of the glyph's left edge, the glyph's 18 plus the gap
        // of 4.
        draw_label(left + 22, y(), textWidth + 1, h(), FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
        if (Fl::focus() == this) {
            draw_focus();
        }
    }

private:
    // Draws inside an 18 × 18 square whose top left corner is given; the shapes are layered, so
    // the order of the calls matters.
    void drawGlyph(int left, int top) const {
        switch (glyph_) {
        case Glyph::CheckMark:
            // The wide dark stroke goes first; the narrower bright one on the same points leaves
            // it visible as a rim.
            fl_color(0, 100, 0);
            fl_line_style(FL_SOLID | FL_CAP_ROUND | FL_JOIN_ROUND, 4);
            fl_line(left + 2, top + 9, left + 7, top + 14, left + 15, top + 3);
            fl_color(0, 170, 0);
            fl_line_style(FL_SOLID | FL_CAP_ROUND | FL_JOIN_ROUND, 2);
            fl_line(left + 2, top + 9, left + 7, top + 14, left + 15, top + 3);
            break;
        case Glyph::CurvedArrows:
            fl_color(0, 170, 0);
            fl_line_style(FL_SOLID, 2);
            // Angles are in degrees, counter-clockwise from three o'clock. The two arcs leave gaps
            // around 180 and 0 degrees, where the arrowheads sit: the left one points down, the
            // right one up.
            fl_arc(left + 3, top + 3, 12, 12, 20, 162);
            fl_arc(left + 3, top + 3, 12, 12, 200, 342);
            fl_polygon(left + 3, top + 9, left + 0, top + 6, left + 6, top + 6);
            fl_polygon(left + 15, top + 9, left + 12, top + 12, left + 18, top + 12);
            break;
        case Glyph::OpenDoor:
            fl_line_style(FL_SOLID, 1);
            fl_color(24, 24, 48);
            // The dark opening comes first, then the door leaf over its left part, and the knob on
            // top of the leaf.
            fl_rectf(left + 5, top + 1, 10, 15);
            fl_color(176, 128, 48);
            fl_polygon(left + 5, top + 1, left + 11, top + 3, left + 11, top + 17, left + 5, top + 16);
            fl_color(255, 220, 0);
            fl_pie(left + 9, top + 9, 2, 2, 0, 360);
            break;
        }
        // The line style is shared drawing state; without the reset, widgets drawn later would
        // inherit the thick lines.
        fl_line_style(0);
    }

    Glyph glyph_;
};

// Creates a box of size zero and then fits it to its text, which needs the font set beforehand.
// Like the other widgets here, it joins the group that is open at the time, and that parent
// deletes it.
Fl_Box* Label(const char* text, int x, int y) {
    auto* label = new Fl_Box(x, y, 0, 0, text);
    label->labelfont(kWindowFont);
    label->labelsize(kWindowFontSize);
    int w = 0;
    int h = 0;
    label->measure_label(w, h);
    label->resize(x, y, w, h);
    label->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    return label;
}

// The Fl_Group constructor opens the group, so widgets created next become its children until the
// caller calls end().
Fl_Group* GroupBox(const char* title, int x, int y, int w, int h) {
    auto* group = new Fl_Group(x, y, w, h, title);
    group->box(FL_ENGRAVED_FRAME);
    group->labelfont(kWindowFont);
    group->labelsize(kWindowFontSize);
    group->align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
    return group;
}

// Top 281 plus height 19 ends exactly at the window's height of 300.
Fl_Box* StatusPanel(const char* text, int x, int w) {
    auto* panel = new Fl_Box(FL_THIN_DOWN_BOX, x, 281, w, 19, text);
    panel->labelfont(kWindowFont);
    panel->labelsize(kWindowFontSize);
    panel->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    return panel;
}

// Hiding the only window makes Fl::run return, which ends the program; the window itself lives on
// main's stack and is not deleted here.
void CloseWindow(Fl_Widget* /*button*/, void* window) {
    static_cast<Fl_Window*>(window)->hide();
}

} // namespace

int main(int argc, char** argv) {
    Fl::set_font(kWindowFont, "Liberation Sans");
    // The leading P is FLTK's mark for bold italic, not part of the family name.
    Fl::set_font(kBannerFont, "PTimes New Roman");

    Fl_Double_Window window(192, 114, 390, 300, "Prüfen einer Zahl auf Prim");
    new Fl_Box(FL_UP_BOX, 0, 0, 385, 281, nullptr);

    auto* banner = new Fl_Box(32, 16, 340, 28, "... prüft Zahlen größer 3 bis 32767");
    banner->labelfont(kBannerFont);
    banner->labelsize(21);
    banner->labelcolor(fl_rgb_color(128, 0, 0));
    banner->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);

    Fl_Group* input = GroupBox("Eingabe", 8, 56, 369, 137);
    // Children are placed in window coordinates, not relative to their group: 16, 88 is 8, 32
    // inside the group at 8, 56.
    auto* scrollBar = new Fl_Scrollbar(16, 88, 353, 17);
    scrollBar->type(FL_HORIZONTAL);
    scrollBar->value(4, 1, 3, 32767);
    Label("4", 16, 112);
    Label("32767", 336, 112);
    Label("Aktuell", 168, 120);
    auto* current = new Fl_Output(224, 120, 57, 21);
    current->textfont(kWindowFont);
    current->textsize(kWindowFontSize);
    current->value("3");
    current->deactivate();
    new GlyphButton(16, 152, 113, 25, "Prüfen", Glyph::CheckMark);
    new GlyphButton(136, 152, 113, 25, "&Wiederholen", Glyph::CurvedArrows);
    auto* close = new GlyphButton(256, 152, 113, 25, "S&chließen", Glyph::OpenDoor);
    close->callback(CloseWindow, &window);
    // Makes the window the open group again, so the output group does not end up inside this one.
    input->end();

    Fl_Group* output = GroupBox("Ausgabe", 8, 200, 369, 73);
    // The three result texts are built and measured but start hidden.
    Label("Die Zahl ist eine Primzahl.", 16, 216)->hide();
    Label("Die Zahl ist keine Primzahl.", 16, 232)->hide();
    Label("Kleinster Teiler:", 16, 248)->hide();
    output->end();

    StatusPanel("Anzahl durchgeführter Divisionen:", 0, 200);
    StatusPanel("?", 202, 100);
    StatusPanel("", 304, 50);

    window.end();
    window.show(argc, argv);
    return Fl::run();
}
