#pragma once

#include <QLineEdit>

// The line edit behind TEdit. Greyed, as a disabled field is, its text keeps a tone of the desktop's
// grey that still reads: at least 4.5:1 against the field's greyed face (7:1 in a high-contrast
// palette), whatever the palette, and anew whenever the palette changes. The grey text on the greyed
// face, no frame of the focus and no cursor still show it cannot be edited.
class GreyedField : public QLineEdit {
public:
    GreyedField() = default;

    // Where the field's line of text has its baseline, from the field's top: the field centres its
    // line in what the style leaves inside its frame.
    int TextBaseline() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void KeepGreyedTextReadable();
    bool adjusting_ = false;
};
