#include "ui/qt/SystemPalette.h"

#include "ui/qt/QtConvert.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace ui::qt {

namespace {

struct PaletteColor {
    TColor System;
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// The backgrounds the layer paints are those Qt paints its widgets on, and the text colours
// those Qt draws on them: a button face is a window's background, window text its text.
constexpr PaletteColor PaletteColors[] = {
    {clScrollBar, QPalette::Active, QPalette::Mid},
    {clMenu, QPalette::Active, QPalette::Window},
    {clWindow, QPalette::Active, QPalette::Base},
    {clWindowFrame, QPalette::Active, QPalette::Shadow},
    {clMenuText, QPalette::Active, QPalette::WindowText},
    {clWindowText, QPalette::Active, QPalette::WindowText},
    {clHighlight, QPalette::Active, QPalette::Highlight},
    {clHighlightText, QPalette::Active, QPalette::HighlightedText},
    {clBtnFace, QPalette::Active, QPalette::Window},
    {clBtnShadow, QPalette::Active, QPalette::Dark},
    {clGrayText, QPalette::Disabled, QPalette::WindowText},
    {clBtnText, QPalette::Active, QPalette::ButtonText},
    {clBtnHighlight, QPalette::Active, QPalette::Light},
    {cl3DDkShadow, QPalette::Active, QPalette::Shadow},
    {cl3DLight, QPalette::Active, QPalette::Midlight},
    {clInfoText, QPalette::Active, QPalette::ToolTipText},
    {clInfoBk, QPalette::Active, QPalette::ToolTipBase},
};

TColor FromQColor(const QColor& color) {
    return RGB(static_cast<uint8_t>(color.red()), static_cast<uint8_t>(color.green()),
               static_cast<uint8_t>(color.blue()));
}

// Qt tells the application object of a new palette before any widget hears of it, so the
// colours are new by the time the widgets repaint.
class PaletteFollower : public QObject {
public:
    PaletteFollower(std::function<void()> changed, QObject* parent)
        : QObject(parent), FChanged(std::move(changed)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
            SetPaletteColors(SystemColorsOf(QApplication::palette()));
            if (FChanged)
                FChanged();
        }
        return false;
    }

private:
    std::function<void()> FChanged;
};

} // namespace

TSystemColors SystemColorsOf(const QPalette& palette) {
    TSystemColors colors = ClassicColors();
    for (const PaletteColor& c : PaletteColors)
        colors[static_cast<uint32_t>(c.System) & 0xFFu] = FromQColor(palette.color(c.Group, c.Role));
    return colors;
}

void FollowApplicationPalette(std::function<void()> changed) {
    SetPaletteColors(SystemColorsOf(QApplication::palette()));
    qApp->installEventFilter(new PaletteFollower(std::move(changed), qApp));
}

void ApplyColors(QWidget& widget, QPalette::ColorRole backgroundRole, TColor background, TColor text) {
    const TColorScheme scheme = SchemeOn(background);
    QPalette palette =
        scheme == TColorScheme::Classic ? QApplication::style()->standardPalette() : QApplication::palette();
    palette.setColor(backgroundRole, ToQColor(background, scheme));
    // Styles draw captions and labels in either of the two.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role, ToQColor(text, scheme));
        palette.setColor(QPalette::Disabled, role, ToQColor(clGrayText, scheme));
    }
    widget.setPalette(palette);
}

} // namespace ui::qt
