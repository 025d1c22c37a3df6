#pragma once
// Holds one graphic of any registered format and reports every change of it.

#include "ui/graphics/Graphic.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {

class TPicture : public TPersistent {
public:
    using TGraphicFactory = std::function<std::unique_ptr<TGraphic>()>;

    TPicture();
    ~TPicture() override;
    UI_CLASS(TPicture, TPersistent)

    // The graphic, or nullptr when the picture is empty.
    TGraphic* Graphic() const { return FGraphic.get(); }
    void SetGraphic(std::unique_ptr<TGraphic> graphic);
    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }

    // Copies the other picture's graphic.
    void Assign(const TPicture& other);
    // The format is chosen by the file name's extension; an unknown extension or bad data
    // throws and leaves the picture as it was.
    void LoadFromFile(const std::string& path);
    void LoadFromResource(const std::string& name);

    TNotifyEvent OnChange;

    static void RegisterFileFormat(const std::string& extension, const std::string& description,
                                   TGraphicFactory factory);

private:
    void LoadNamed(const std::string& name, std::span<const unsigned char> data);
    void Changed();

    std::unique_ptr<TGraphic> FGraphic;
};

} // namespace ui
