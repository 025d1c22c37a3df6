#pragma once
// A picture format: something with a size that draws itself into a rectangle of a canvas.

#include "ui/base/Object.h"
#include "ui/base/Types.h"

#include <memory>
#include <span>
#include <string>

namespace ui {

class TCanvas;

class TGraphic : public TPersistent {
public:
    UI_CLASS(TGraphic, TPersistent)

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool Empty() const { return Width() == 0 || Height() == 0; }
    // Draws the graphic scaled into r.
    virtual void Draw(TCanvas& canvas, const TRect& r) const = 0;
    // Replaces the content by the decoded data; throws EInvalidGraphic on bad data and then
    // keeps the old content.
    virtual void LoadFromBytes(std::span<const unsigned char> data) = 0;
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);

    // Fired when the content or the transparency changes.
    TNotifyEvent OnChange;

protected:
    void Changed();

private:
    bool FTransparent = false;
};

} // namespace ui
