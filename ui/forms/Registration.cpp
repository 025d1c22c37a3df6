/*
 * Tells the form reader, class by class, which property names a stored form may set and which
 * setter, object or event stands behind each. RegisterCoreClasses runs the helpers for controls,
 * forms, menus and graphics in turn, and each helper names a class with TPublish and chains its
 * properties onto it. The chains pass member pointers, so a setter runs only later, when a value
 * is applied to an instance.
 */
#include "ui/forms/Registration.h"

#include "ui/core/CustomPanel.h"
#include "ui/core/Form.h"
#include "ui/core/GraphicControl.h"
#include "ui/core/MenuItem.h"
#include "ui/forms/EnumNames.h"

namespace ui {

namespace {

// Works from base to derived classes, so what controls have in common, such as Left, is given once
// at TControl and not repeated for panels and forms.
void RegisterControls() {
    TPublish<TComponent>().Int("Tag", &TComponent::SetTag);
    // The two numbers after a setter are the limits of the value: sizes start at 0, positions at
    // MinCoordinate. Font passes the function that returns the object instead of a setter, so its
    // nested properties are set on the font the control already has, through the names that
    // RegisterGraphics publishes.
    TPublish<TControl>()
        .Int("Left", &TControl::SetLeft, MinCoordinate, MaxCoordinate)
        .Int("Top", &TControl::SetTop, MinCoordinate, MaxCoordinate)
        .Int("Width", &TControl::SetWidth, 0, MaxCoordinate)
        .Int("Height", &TControl::SetHeight, 0, MaxCoordinate)
        .Int("ClientWidth", &TControl::SetClientWidth, 0, MaxCoordinate)
        .Int("ClientHeight", &TControl::SetClientHeight, 0, MaxCoordinate)
        .Bool("Visible", &TControl::SetVisible)
        .Bool("Enabled", &TControl::SetEnabled)
        .Color("Color", &TControl::SetColor)
        .Bool("ParentColor", &TControl::SetParentColor)
        .Object("Font", &TControl::Font)
        .Bool("ParentFont", &TControl::SetParentFont)
        .String("Caption", &TControl::SetCaption)
        .String("Text", &TControl::SetText)
        .String("Hint", &TControl::SetHint)
        .String("AccessibleName", &TControl::SetAccessibleName)
        .String("AccessibleDescription", &TControl::SetAccessibleDescription)
        .Bool("ShowHint", &TControl::SetShowHint)
        .Bool("ParentShowHint", &TControl::SetParentShowHint)
        .Enum("Align", &TControl::SetAlign)
        .Set("Anchors", &TControl::SetAnchors)
        .Event("OnClick", &TControl::OnClick)
        .Event("OnDblClick", &TControl::OnDblClick)
        .Event("OnMouseDown", &TControl::OnMouseDown)
        .Event("OnMouseMove", &TControl::OnMouseMove)
        .Event("OnMouseUp", &TControl::OnMouseUp)
        .Event("OnResize", &TControl::OnResize);
    TPublish<TGraphicControl>();
    // Tab order and focus events enter here and not at TControl, so a TGraphicControl does not get
    // them.
    TPublish<TWinControl>()
        .Int("TabOrder", &TWinControl::SetTabOrder)
        .Bool("TabStop", &TWinControl::SetTabStop)
        .Event("OnEnter", &TWinControl::OnEnter)
        .Event("OnExit", &TWinControl::OnExit);
    // BorderStyle is also a name in TCustomForm's chain; each entry is bound to its own class's
    // setter, so the two stay independent.
    TPublish<TCustomPanel>()
        .Enum("BevelInner", &TCustomPanel::SetBevelInner)
        .Enum("BevelOuter", &TCustomPanel::SetBevelOuter)
        .Int("BevelWidth", &TCustomPanel::SetBevelWidth)
        .Int("BorderWidth", &TCustomPanel::SetBorderWidth)
        .Enum("BorderStyle", &TCustomPanel::SetBorderStyle)
        .Enum("Alignment", &TCustomPanel::SetAlignment)
        .Bool("FullRepaint", &TCustomPanel::SetFullRepaint);
    // An empty chain still counts: it publishes the class itself, though it adds no property.
    TPublish<TPanel>();
}

void RegisterForms() {
    // Menu is a Reference because the menu it names may not exist yet when the form's own
    // properties are read; it is resolved after the components are created.
    TPublish<TCustomForm>()
        .Enum("WindowState", &TCustomForm::SetWindowState)
        .Enum("Position", &TCustomForm::SetPosition)
        .Enum("BorderStyle", &TCustomForm::SetBorderStyle)
        .Enum("FormStyle", &TCustomForm::SetFormStyle)
        .Bool("Scaled", &TCustomForm::SetScaled)
        .Reference("Menu", &TCustomForm::SetMenu)
        .Event("OnCreate", &TCustomForm::OnCreate)
        .Event("OnDestroy", &TCustomForm::OnDestroy)
        .Event("OnActivate", &TCustomForm::OnActivate)
        .Event("OnDeactivate", &TCustomForm::OnDeactivate)
        .Event("OnShow", &TCustomForm::OnShow)
        .Event("OnHide", &TCustomForm::OnHide)
        .Event("OnClose", &TCustomForm::OnClose);
    TPublish<TForm>();
}

void RegisterMenus() {
    TPublish<TMenu>();
    TPublish<TMainMenu>();
    // These names repeat some of TControl's but lead to TMenuItem's own setters. ShortCut is a
    // String, so the setter receives text and not a key code.
    TPublish<TMenuItem>()
        .String("Caption", &TMenuItem::SetCaption)
        .String("ShortCut", &TMenuItem::SetShortCut)
        .Bool("Checked", &TMenuItem::SetChecked)
        .Bool("Enabled", &TMenuItem::SetEnabled)
        .Bool("Visible", &TMenuItem::SetVisible)
        .Event("OnClick", &TMenuItem::OnClick);
}

void RegisterGraphics() {
    TPublish<TFont>()
        .String("Name", &TFont::SetName)
        .Int("Height", &TFont::SetHeight)
        .Int("Size", &TFont::SetSize)
        .Color("Color", &TFont::SetColor)
        .Set("Style", &TFont::SetStyle)
        .Int("Charset", &TFont::SetCharset);
}

} // namespace

// No class appears in two of the helpers, so each has one place where its properties are added.
void RegisterCoreClasses() {
    RegisterControls();
    RegisterForms();
    RegisterMenus();
    RegisterGraphics();
}

} // namespace ui
