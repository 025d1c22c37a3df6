#include "ui/testing/Appearance.h"
#include "ui/testing/Widgets.h"

#include "ui/base/Exception.h"
#include "ui/core/Form.h"
#include "ui/qt/QtConvert.h"
#include "ui/testing/UiTest.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace ui::testing {

namespace {

QPalette DarkPalette() {
    const QColor window(53, 53, 53), base(35, 35, 35), text(240, 240, 240), grey(127, 127, 127);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, grey);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(45, 45, 45));
    p.setColor(QPalette::Dark, QColor(30, 30, 30));
    p.setColor(QPalette::Shadow, QColor(20, 20, 20));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey);
    return p;
}

// The palette the application had before the first dark one.
QPalette& SavedPalette() {
    static QPalette saved;
    return saved;
}

double Luminance(TColor c) {
    auto channel = [](uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) + 0.0722 * channel(GetBValue(c));
}

TColor Commonest(const std::map<TColor, int>& counts) {
    const auto it = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    return it == counts.end() ? clNone : it->first;
}

// The control's area in device pixels of the form's client image.
TRect DeviceArea(TCustomForm* form, TControl* control, double ratio) {
    const TPoint at = control->ClientToScreen({0, 0}), origin = form->ClientToScreen({0, 0});
    return DevicePixelRect(Bounds(at.X - origin.X, at.Y - origin.Y, control->Width(), control->Height()),
                           ratio);
}

} // namespace

void ShowAtRatio(TCustomForm* form, double ratio) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto screen =
        std::ranges::find_if(screens, [ratio](const QScreen* s) { return s->devicePixelRatio() == ratio; });
    if (screen == screens.end())
        throw Exception("No screen of device pixel ratio " + std::to_string(ratio));
    const QRect place = (*screen)->geometry();
    form->SetPosition(TPosition::poDesigned);
    form->SetBounds(place.x() + 20, place.y() + 20, form->Width(), form->Height());
    ShowAndWait(form);
    if (!WaitUntil([&] { return ui::testing::WidgetOf(form)->devicePixelRatio() == ratio; }))
        throw Exception("The form did not go to the screen of device pixel ratio " + std::to_string(ratio));
    ProcessEvents();
}

TDarkPalette::TDarkPalette() {
    SavedPalette() = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    ProcessEvents();
}

TDarkPalette::~TDarkPalette() {
    QApplication::setPalette(SavedPalette());
    ProcessEvents();
}

double ContrastRatio(TColor a, TColor b) {
    const double la = Luminance(ColorToRGB(a)), lb = Luminance(ColorToRGB(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TTextColours TextColours(TCustomForm* form, TControl* control, const std::function<void()>& blank) {
    ProcessEvents();
    const std::unique_ptr<TBitmap> shown = Grab(form);
    const TRect area = IntersectRect(DeviceArea(form, control, shown->PixelRatio()),
                                     Rect(0, 0, shown->PixelWidth(), shown->PixelHeight()));
    blank();
    ProcessEvents();
    const std::unique_ptr<TBitmap> blanked = Grab(form);
    std::map<TColor, int> text, background;
    TTextColours colours;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) {
            const TColor with = PixelAt(*shown, x, y), without = PixelAt(*blanked, x, y);
            if (with == without)
                continue;
            ++text[with];
            ++background[without];
            ++colours.Pixels;
        }
    colours.Text = Commonest(text);
    colours.Background = Commonest(background);
    return colours;
}

std::function<void()> EmptyCaption(TControl* control) {
    return [control] {
        control->SetCaption("");
    };
}

std::function<void()> FontInBackground(TControl* control) {
    return [control] {
        control->Font()->SetColor(control->Color());
    };
}

std::vector<TTextContrast> MeasureTexts(TCustomForm* form, const std::vector<TShownText>& texts) {
    std::vector<TTextContrast> measured;
    for (const TShownText& text : texts) {
        const TTextColours colours = TextColours(form, text.Control, text.Blank);
        measured.push_back({text.Name, colours, ContrastRatio(colours.Text, colours.Background)});
    }
    return measured;
}

std::unique_ptr<TBitmap> Crop(const TBitmap& picture, const TRect& pixels) {
    TPixelBuffer part = picture.Pixels().Copy(pixels);
    part.SetRatio(1);
    auto crop = std::make_unique<TBitmap>();
    crop->SetPixels(std::move(part));
    return crop;
}

std::string SaveLook(const TBitmap& picture, const std::string& name) {
    std::filesystem::create_directories("looks");
    const std::string path = std::filesystem::absolute("looks/" + name + ".png").string();
    picture.SaveToFile(path);
    return path;
}

std::unique_ptr<TBitmap> Enlarged(const TBitmap& picture, int n) {
    auto enlarged = std::make_unique<TBitmap>();
    enlarged->SetSize(picture.PixelWidth() * n, picture.PixelHeight() * n);
    for (int y = 0; y < enlarged->PixelHeight(); ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(picture.ScanLine(y / n));
        auto* to = reinterpret_cast<uint32_t*>(enlarged->ScanLine(y));
        for (int x = 0; x < enlarged->PixelWidth(); ++x)
            to[x] = from[x / n];
    }
    return enlarged;
}

TSharpAndEnlarged AtRatio2AndEnlarged(const std::string& name,
                                      const std::function<std::unique_ptr<TBitmap>(double ratio)>& picture) {
    TSharpAndEnlarged pictures{picture(2), Enlarged(*picture(1), 2)};
    SaveLook(*pictures.Sharp, name + "-ratio2");
    SaveLook(*pictures.Enlarged, name + "-ratio1-enlarged");
    return pictures;
}

bool HasFinerDetailThanDoubled(const TBitmap& picture) {
    for (int y = 0; y + 1 < picture.PixelHeight(); y += 2)
        for (int x = 0; x + 1 < picture.PixelWidth(); x += 2) {
            const TColor c = PixelAt(picture, x, y);
            if (PixelAt(picture, x + 1, y) != c || PixelAt(picture, x, y + 1) != c ||
                PixelAt(picture, x + 1, y + 1) != c)
                return true;
        }
    return false;
}

} // namespace ui::testing
