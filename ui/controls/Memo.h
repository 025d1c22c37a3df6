#pragma once
// A text field of several lines. Its Text is the whole content, and Lines sees the same
// content as a list of lines, each followed by a line break; user edits and program
// changes meet in Text, so both stay in step with what the window shows.

#include "ui/controls/ControlsBackend.h"
#include "ui/controls/KindWindow.h"
#include "ui/core/WinControl.h"
#include "ui/util/Strings.h"

#include <memory>
#include <optional>

namespace ui {

class TMemoStrings;

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
constexpr bool HasVerticalBar(TScrollStyle s) {
    return s == TScrollStyle::ssVertical || s == TScrollStyle::ssBoth;
}
constexpr bool HasHorizontalBar(TScrollStyle s) {
    return s == TScrollStyle::ssHorizontal || s == TScrollStyle::ssBoth;
}

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;
    UI_CLASS(TMemo, TWinControl)

    TStrings* Lines() const;
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    // Long lines wrap at the right edge.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);

    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::arText; }

protected:
    std::unique_ptr<TNativeWindow> CreateWindowHandle(TNativeWindow* parent) override;
    void ApplyHandle() override;
    void WindowGoing() override;
    void TextChanged() override;

private:
    void ApplyOptions();
    TMemoWindow* Window() const { return FWindow.Of(*this); }

    std::unique_ptr<TMemoStrings> FLines;
    TScrollStyle FScrollBars = TScrollStyle::ssNone;
    bool FWordWrap = true;
    bool FReadOnly = false;
    // Where the text was scrolled to when the window went, for the next one.
    std::optional<int> FKeptScroll;
    TKindWindow<TMemoWindow> FWindow;
};

} // namespace ui
