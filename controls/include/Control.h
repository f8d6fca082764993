#pragma once

#include "Component.h"
#include "Graphics.h"

#include <string>

class QColor;
class QWidget;

enum class TAlign : std::uint8_t { alNone, alBottom };
using enum TAlign;

// A control is a component with a place on the screen. Each control wraps exactly one widget of the
// toolkit and owns it; every property but the tab order acts on that widget at once.
class TControl : public TComponent {
public:
    ~TControl() override;

    TControl* Parent() const { return parent_; }
    void SetParent(TControl* Parent);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int Left);
    void SetTop(int Top);
    void SetWidth(int Width);
    void SetHeight(int Height);

    bool Visible() const;
    void SetVisible(bool Visible);
    bool Enabled() const;
    void SetEnabled(bool Enabled);

    // The position among the parent's tab stops; -1 for a control that takes no focus. The form puts
    // its tab stops in this order once, when it has loaded its description; a later change is kept
    // here but moves no focus.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int TabOrder);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign Align);

    TColor Color() const { return color_; }
    void SetColor(TColor Color);

    // A control follows its parent's font until its own font is changed.
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }

    // The name that a screen reader announces for the control.
    void SetAccessibleName(const std::string& Name);

protected:
    TControl(TComponent* Owner, QWidget* Widget);

    // Called after a change of text or font, so that self-sizing controls can fit their text.
    virtual void AdjustSize() {}
    // Places the children that are aligned to an edge anew; called when the control changes size.
    void RealignChildren();
    // The least height the control's content needs, or 0. A control shorter than that grows to it.
    virtual int ContentHeight() const { return 0; }
    // The least width the content needs, or 0. A control aligned to an edge spans its parent, which
    // grows wider where the content needs it.
    virtual int ContentWidth() const { return 0; }
    // Called when what ContentHeight or ContentWidth returns may have changed.
    void ContentChanged() { FitHeight(); }
    // A control that keeps its own font, whatever its parent's is (the status bar keeps the desktop's).
    void KeepOwnFont() { parentFont_ = false; }
    // Called after the control was shown or hidden.
    virtual void VisibilityChanged() {}
    // Called on the topmost control when Leaving, which stands on it and holds the focus, is about
    // to be disabled: moves the focus off Leaving. Here the window itself takes it.
    virtual void TakeFocusFrom(const TControl& Leaving);

private:
    // The wrapped widget is reached only by the library and its tests, through ControlWidget.h.
    friend class TControlAccess;
    // The form takes the desktop's colours anew for each of its controls when the palette changes.
    friend class TForm;
    void ApplyColors();

    void FontChanged();
    void ApplyOwnFont();
    void ApplyTextColor();
    // The colour that the control's text is drawn on.
    QColor Background() const;
    void FollowParentFont();
    // Gives the control its set height or, where its content needs more, that; a control aligned to
    // the bottom edge grows its parent by as much, so that the controls above it keep place and size,
    // and widens it where the content needs more than the parent's width.
    void FitHeight();

    QWidget* widget_;
    TControl* parent_ = nullptr;
    std::vector<TControl*> children_;
    int tabOrder_ = -1;
    int setHeight_ = -1;      // the height the description set; -1 until one is set
    int parentGrownBy_ = 0;   // how much this control's growth has added to its parent's height
    int parentWidenedBy_ = 0; // and to its parent's width
    TAlign align_ = alNone;
    TColor color_ = clBtnFace;
    bool ownColor_ = false; // the control fills its area with color_
    TFont font_;
    bool parentFont_ = true;
    bool followingParent_ = false;
};
