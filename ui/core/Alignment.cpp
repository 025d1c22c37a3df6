#include "ui/core/Alignment.h"

#include "ui/core/Control.h"

namespace ui {

namespace {

// Places an aligned control along its edge of what is left of the client area, and takes its
// place from what is left.
void PlaceAligned(TControl& c, TRect& area) {
    switch (c.Align()) {
    case TAlign::alTop:
        c.SetBounds(area.Left, area.Top, area.Width(), c.Height());
        area.Top += c.Height();
        break;
    case TAlign::alBottom:
        c.SetBounds(area.Left, area.Bottom - c.Height(), area.Width(), c.Height());
        area.Bottom -= c.Height();
        break;
    case TAlign::alLeft:
        c.SetBounds(area.Left, area.Top, c.Width(), area.Height());
        area.Left += c.Width();
        break;
    case TAlign::alRight:
        c.SetBounds(area.Right - c.Width(), area.Top, c.Width(), area.Height());
        area.Right -= c.Width();
        break;
    default:
        c.SetBounds(area.Left, area.Top, area.Width(), area.Height());
        break;
    }
}

} // namespace

// The edges are taken in a fixed order, and the client-aligned control last, whatever order the
// controls were made in: a header added later still takes the top from a client-aligned panel.
// The list is walked by index: a child told of the resize may add or remove children.
void AlignChildren(const std::vector<TControl*>& children, const TRect& client) {
    TRect area = client;
    using enum TAlign;
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient})
        for (TControl* c : children)
            if (c->Visible() && c->Align() == align)
                PlaceAligned(*c, area);
    for (TControl* c : children)
        if (c->Align() == alNone)
            c->FollowAnchors(client.Width(), client.Height());
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->ParentResized();
}

} // namespace ui
