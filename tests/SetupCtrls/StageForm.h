#pragma once
// The form the tests put controls on: shown on the off-screen platform, so that its
// controls paint and take clicks through the real event path, and able to read a stored
// form. Handlers that a stored form binds record who called them.

#include "ui/core/CustomPanel.h"
#include "ui/core/Form.h"

#include <string>
#include <vector>

class TStageForm : public ui::TForm {
public:
    TStageForm();
    UI_CLASS(TStageForm, ui::TForm)

    // Reads the stored form; its root must be of class TStageForm.
    void Read(const std::string& text);
    // Shows the form and waits until it is on screen, on the screen of that device pixel ratio.
    void ShowOnScreen(double ratio = 1);
    // A visible panel of class P at (0, 0), 300 x 200, in the given colour.
    template <class P> P* AddHost(ui::TColor color) {
        auto* host = new P(this);
        host->SetParent(this);
        host->SetBounds(0, 0, 300, 200);
        host->SetColor(color);
        host->SetVisible(true);
        return host;
    }

    // "Handler:SenderName" for each call of a bound handler, in order.
    std::vector<std::string> Calls;

private:
    void PanelRadioChange(ui::TObject* Sender);
    void JumperClick(ui::TObject* Sender);
    void Record(const std::string& handler, ui::TObject* sender);
};
