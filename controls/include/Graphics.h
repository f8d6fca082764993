#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The colours that the desktop defines; they follow its theme.
enum class TSystemColor : std::uint8_t { ButtonFace, WindowText };

// A colour: either a fixed RGB value or one of the desktop's own colours.
class TColor {
public:
    static constexpr TColor Rgb(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue) {
        return TColor(false, static_cast<std::uint32_t>(Red << 16 | Green << 8 | Blue));
    }
    static constexpr TColor System(TSystemColor Color) {
        return TColor(true, static_cast<std::uint32_t>(Color));
    }

    constexpr bool IsSystem() const { return system_; }
    constexpr TSystemColor SystemColor() const { return static_cast<TSystemColor>(value_); }
    constexpr std::uint8_t Red() const { return static_cast<std::uint8_t>(value_ >> 16); }
    constexpr std::uint8_t Green() const { return static_cast<std::uint8_t>(value_ >> 8); }
    constexpr std::uint8_t Blue() const { return static_cast<std::uint8_t>(value_); }

    constexpr bool operator==(const TColor&) const = default;

private:
    constexpr TColor(bool System, std::uint32_t Value) : system_(System), value_(Value) {}
    bool system_;
    std::uint32_t value_;
};

inline constexpr TColor clGreen = TColor::Rgb(0, 128, 0);
inline constexpr TColor clRed = TColor::Rgb(255, 0, 0);
inline constexpr TColor clMaroon = TColor::Rgb(128, 0, 0);
inline constexpr TColor clBtnFace = TColor::System(TSystemColor::ButtonFace);
inline constexpr TColor clWindowText = TColor::System(TSystemColor::WindowText);

enum class TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2 };
using enum TFontStyle;

// A set of font styles, combined with |.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(TFontStyle Style) : bits_(static_cast<std::uint8_t>(Style)) {}
    constexpr bool Contains(TFontStyle Style) const {
        return (bits_ & static_cast<std::uint8_t>(Style)) != 0;
    }
    constexpr TFontStyles operator|(TFontStyles Other) const { return TFontStyles(bits_ | Other.bits_); }
    constexpr bool operator==(const TFontStyles&) const = default;

private:
    constexpr explicit TFontStyles(int Bits) : bits_(static_cast<std::uint8_t>(Bits)) {}
    std::uint8_t bits_ = 0;
};
constexpr TFontStyles operator|(TFontStyle A, TFontStyle B) {
    return TFontStyles(A) | B;
}

// The font of a control. Height is the character height in pixels. Every change is passed on to the
// control at once, so what the font says is what the control shows.
class TFont {
public:
    // A font of no control, as one being put together before a control takes it with Assign.
    TFont() = default;

    const std::string& Name() const { return name_; }
    int Height() const { return height_; }
    TFontStyles Style() const { return style_; }
    TColor Color() const { return color_; }

    void SetName(std::string Name);
    void SetHeight(int Height);
    void SetStyle(TFontStyles Style);
    void SetColor(TColor Color);

    // Takes every setting of another font, as a control does that follows its parent's font.
    void Assign(const TFont& Other);

private:
    friend class TControl;
    explicit TFont(std::function<void()> OnChange) : onChange_(std::move(OnChange)) {}
    void Changed() const;

    std::string name_;
    int height_ = 0; // 0: the desktop's size
    TFontStyles style_;
    TColor color_ = clWindowText;
    std::function<void()> onChange_;
};
