#pragma once
// Holds one graphic of any registered format and reports every change of it. A picture may
// carry a sharp rendering of the same graphic at twice its resolution, which screens of a
// higher pixel ratio draw in its place, into the same logical rectangle.

#include "ui/graphics/Graphic.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace ui {

class TPicture : public TPersistent {
public:
    using TGraphicFactory = std::function<std::unique_ptr<TGraphic>()>;

    TPicture();
    ~TPicture() override;
    UI_CLASS(TPicture, TPersistent)

    // The graphic, or nullptr when the picture is empty. A new graphic comes without a sharp
    // rendering.
    TGraphic* Graphic() const { return FGraphic.get(); }
    void SetGraphic(std::unique_ptr<TGraphic> graphic);
    // Gives the picture a sharp rendering. One that is not exactly twice the graphic's size is
    // refused with EInvalidGraphic, and the picture stays as it was.
    void SetSharp(std::unique_ptr<TGraphic> sharp);
    // What a canvas of the given pixel ratio draws: the sharp rendering above ratio 1. A sharp
    // rendering from a resource is decoded the first time it is asked for; one that cannot be
    // decoded or is of the wrong size throws EInvalidGraphic that once, and the graphic is drawn
    // in its place from then on.
    const TGraphic* GraphicFor(double ratio) const;
    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }

    // Copies the other picture's graphic and its sharp rendering.
    void Assign(const TPicture& other);
    // The format is chosen by the file name's extension; an unknown extension or bad data
    // throws and leaves the picture as it was.
    void LoadFromFile(const std::string& path);
    // The same, and the sharp rendering from the resource NAME@2x.EXT beside NAME.EXT, when the
    // program holds one; it is decoded only when a screen above ratio 1 asks for it, so that a
    // program at 100 % never holds it.
    void LoadFromResource(const std::string& name);

    TNotifyEvent OnChange;

    static void RegisterFileFormat(const std::string& extension, const std::string& description,
                                   TGraphicFactory factory);

private:
    // A sharp rendering held as the program holds it, not yet decoded.
    struct TSharpResource {
        std::string Name;
        std::span<const unsigned char> Data;
    };

    void Replace(std::unique_ptr<TGraphic> graphic, std::unique_ptr<TGraphic> sharp,
                 std::optional<TSharpResource> sharpResource = std::nullopt);
    void DecodeSharp() const;
    void Changed();

    std::unique_ptr<TGraphic> FGraphic;
    mutable std::unique_ptr<TGraphic> FSharp;
    mutable std::optional<TSharpResource> FSharpResource;
};

} // namespace ui
