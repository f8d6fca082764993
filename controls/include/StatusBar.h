#pragma once

#include "Control.h"

#include <memory>
#include <string>
#include <vector>

class QLabel;
class StatusBarWidget;

enum class TStatusPanelBevel : std::uint8_t { pbNone, pbLowered, pbRaised };
using enum TStatusPanelBevel;

// One field of a status bar.
class TStatusPanel {
public:
    // What a new panel starts with.
    static constexpr int DefaultWidth = 50;
    static constexpr TStatusPanelBevel DefaultBevel = pbLowered;

    std::string Text() const;
    void SetText(const std::string& Text);
    int Width() const { return width_; }
    void SetWidth(int Width);
    TStatusPanelBevel Bevel() const { return bevel_; }
    void SetBevel(TStatusPanelBevel Bevel);

private:
    friend class TStatusPanels;
    TStatusPanel(StatusBarWidget& Bar, QLabel& Label) : bar_(Bar), label_(Label) {}
    StatusBarWidget& bar_;
    QLabel& label_;
    int width_ = DefaultWidth;
    TStatusPanelBevel bevel_ = DefaultBevel;
};

// The panels of a status bar, indexed from 0.
class TStatusPanels {
public:
    std::size_t Count() const { return panels_.size(); }
    TStatusPanel& operator[](std::size_t Index) { return *panels_.at(Index); }
    const TStatusPanel& operator[](std::size_t Index) const { return *panels_.at(Index); }
    TStatusPanel& Add();

private:
    friend class TStatusBar;
    explicit TStatusPanels(StatusBarWidget& Bar) : bar_(Bar) {}
    StatusBarWidget& bar_;
    std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

// A bar of panels along the bottom edge of a window, with a size grip. It keeps the desktop's own
// status-bar font rather than its window's font, and grows higher than its set height where that
// font needs it; its window grows by as much, and wider where the panels' texts need more.
class TStatusBar : public TControl {
public:
    explicit TStatusBar(TComponent* Owner);
    ~TStatusBar() override;

    TStatusPanels& Panels() { return panels_; }
    const TStatusPanels& Panels() const { return panels_; }
    bool SizeGrip() const;
    void SetSizeGrip(bool SizeGrip);

protected:
    int ContentHeight() const override;
    int ContentWidth() const override;

private:
    TStatusPanels panels_;
};
