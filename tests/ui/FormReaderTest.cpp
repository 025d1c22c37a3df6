// The stored-form reader: a good form comes out whole, in file order, with references
// resolved and handlers bound after every component exists; every fault throws EReadError
// naming the file, the line and what is wrong.

#include "ui/forms/FormReader.h"
#include "ui/base/Exception.h"
#include "ui/base/Resources.h"
#include "ui/controls/Label.h"
#include "ui/controls/RadioGroup.h"
#include "ui/core/CustomPanel.h"
#include "ui/core/Form.h"
#include "ui/core/GraphicControl.h"
#include "ui/core/MenuItem.h"
#include "ui/forms/ClassRegistry.h"
#include "ui/forms/EnumNames.h"
#include "ui/testing/UiTest.h"
#include "ui/util/Strings.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;
// Declared ahead of the block in namespace ui below, because the names given there refer to it.
enum class TProbeMode { pmIdle, pmBusy };

} // namespace

namespace ui {
// The names stand in the order of the enumerators, so the name pmBusy arrives as
// TProbeMode::pmBusy. A name that is not listed, such as pmAsleep in the fault cases, is an
// unknown value.
UI_ENUM_NAMES(TProbeMode, "pmIdle", "pmBusy");
}

namespace {

using namespace ui;

// What the reader did, in order. A step taken while the component was not marked as
// loading ends in "!".
Log Journal;

// Stands in for a real control: each setter stores its value and adds a step to Journal, so a test
// can check both what arrived and when. Lines has no setter and leaves no step.
class TProbe : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    UI_CLASS(TProbe, TGraphicControl)

    void SetCount(int v) { Note("Count", FCount = v); }
    // The assignment is the argument, so the field already holds the value when Note adds the
    // step. The other setters work the same way.
    void SetMask(int v) { Note("Mask", FMask = v); }
    void SetTitle(const std::string& v) { Note("Title", FTitle = v); }
    void SetClosed(bool v) { Note("Closed", FClosed = v); }
    void SetMode(TProbeMode v) { Note("Mode", FMode = v); }
    void SetBuddy(TProbe* v) { Note("Buddy", FBuddy = v); }
    // Hands out the probe's own list for the reader to fill in place; the probe keeps ownership.
    TStringList* Lines() const { return FLines.get(); }

    int FCount = 0, FMask = 0;
    std::string FTitle;
    bool FClosed = false;
    TProbeMode FMode = TProbeMode::pmIdle;
    // Not owned: the form owns both probes, and a buddy may even be created after the probe that
    // refers to it.
    TProbe* FBuddy = nullptr;

    // The step is noted before the inherited Loaded runs, so it tells whether the component was
    // still marked as loading on entry.
    void Loaded() override {
        Note("Loaded", 0);
        TGraphicControl::Loaded();
    }

private:
    // The value has no parameter name because only its evaluation at the call matters. A count set
    // during reading gives "Probe1 Count", one set at any other time "Probe1 Count!".
    template <class T> void Note(const std::string& what, const T&) {
        Journal.push_back(Name() + " " + what + (IsLoading() ? "" : "!"));
    }
    std::unique_ptr<TStringList> FLines = std::make_unique<TStringList>();
};

// Each suite's set-up calls this again; the static local makes the publishing happen only once in
// the process.
void RegisterProbe() {
    static const bool registered = [] {
        // These are the names that a stored form may write for a probe's own properties. Colour is
        // not among them, which a fault case relies on. Lines is published by its getter, the
        // others by their setters. Inherited properties such as Left and OnClick need no entry
        // here.
        TPublish<TProbe>()
            .Int("Count", &TProbe::SetCount)
            .Int("Mask", &TProbe::SetMask)
            .String("Title", &TProbe::SetTitle)
            .Bool("Closed", &TProbe::SetClosed)
            .Enum("Mode", &TProbe::SetMode)
            .Strings("Lines", &TProbe::Lines)
            .Reference("Buddy", &TProbe::SetBuddy);
        // The result only gives the static something to hold, so that its initialisation runs the
        // lambda.
        return true;
    }();
    (void)registered;
}

// A form class as the programs write them: handlers registered by name, then the stored
// form read (when one is named).
class TReaderForm : public TForm {
public:
    // The handlers have to be registered before ReadForm, which binds events by handler name and
    // fires OnCreate before it returns. Without a resource name nothing is read, so a test can
    // make an empty form and pass it to a TFormReader of its own.
    explicit TReaderForm(TComponent* owner, const std::string& resource = "") : TForm(owner) {
        RegisterHandler("FormCreate", &TReaderForm::FormCreate);
        RegisterHandler("ProbeClick", &TReaderForm::ProbeClick);
        if (!resource.empty())
            ReadForm(*this, resource);
    }
    UI_CLASS(TReaderForm, TForm)

    void FormCreate(TObject*) { Journal.push_back(std::string("FormCreate") + (IsLoading() ? "!" : "")); }
    // The sender must be a component, as the cast is unchecked. Journal is shared by all forms
    // while Clicks belongs to one, so Clicks can tell which of two forms got the click.
    void ProbeClick(TObject* sender) {
        Journal.push_back("ProbeClick " + static_cast<TComponent*>(sender)->Name());
        ++Clicks;
    }

    int Clicks = 0;

    // Notes the form's name as it is at this moment; "ReaderForm Loaded" therefore also shows that
    // the stored name was set before Loaded ran.
    void Loaded() override {
        Journal.push_back(Name() + " Loaded");
        TForm::Loaded();
    }
};

// A component that reads a stored form when it is made, as a form class does. A stored form
// that holds one is read again inside its own reading.
const char* const HolderForm = "Form1: TReaderForm {\n  Holder: TFormHolder {\n  }\n}\n";

// Needed to provoke a reading within a reading: creating the component is enough, with no property
// set.
class TFormHolder : public TGraphicControl {
public:
    // The inner form is made without a resource name, so its own constructor reads nothing and the
    // reading starts only in the body. If that reading throws, the exception leaves this
    // constructor and FForm is destroyed on the way out.
    explicit TFormHolder(TComponent* owner)
        : TGraphicControl(owner), FForm(std::make_unique<TReaderForm>(nullptr)) {
        // Uses the same text and source name as the outer reading in the test, and the text holds
        // another TFormHolder. The reader has to stop here, or each holder would create the next
        // without end.
        TFormReader(HolderForm, "holder.form").ReadInto(*FForm);
    }
    UI_CLASS(TFormHolder, TGraphicControl)

private:
    // Made with no owner, so this pointer alone frees the form.
    std::unique_ptr<TReaderForm> FForm;
};

// Both classes are published without properties of their own, so that stored texts can name them
// as the class of a component. The guard works as in RegisterProbe.
void RegisterFormClasses() {
    static const bool registered = [] {
        TPublish<TReaderForm>();
        TPublish<TFormHolder>();
        return true;
    }();
    (void)registered;
}

class FormReaderTest : public ::testing::Test {
protected:
    // Runs once for every suite built on this fixture, which is why both registrations guard
    // themselves against repetition.
    static void SetUpTestSuite() {
        RegisterProbe();
        RegisterFormClasses();
    }
    // Journal is global and would otherwise still hold the steps of the test before.
    void SetUp() override { Journal.clear(); }
};

class StoredFormTest : public FormReaderTest {
protected:
    // The base set-up must come first: it clears Journal, and making the form fills it. The other
    // way round, the steps that the tests compare would be lost.
    void SetUp() override {
        FormReaderTest::SetUp();
        Form = std::make_unique<TReaderForm>(nullptr, "ReaderTestForm.form");
        Probe1 = Form->FindRequired<TProbe>("Probe1");
        Probe2 = Form->FindRequired<TProbe>("Probe2");
    }

    // Owns the form and, through it, both probes; the two pointers below are valid only as long as
    // it lives.
    std::unique_ptr<TReaderForm> Form;
    TProbe* Probe1 = nullptr;
    TProbe* Probe2 = nullptr;
};

TEST_F(StoredFormTest, StepsComeInFileOrderWithReferencesLoadedAndOnCreateLast) {
    // Probe1's Buddy comes after Probe2's own values, because a reference waits until every
    // component exists. Loaded then runs for the form before the probes. No step ends in "!", so
    // the probes were loading throughout. FormCreate uses the mark the other way round: its plain
    // entry means that the form was no longer loading when OnCreate fired.
    const Log expected{"Probe1 Count",      "Probe1 Mask",   "Probe1 Title",  "Probe1 Closed",
                       "Probe1 Mode",       "Probe2 Count",  "Probe2 Closed", "Probe1 Buddy",
                       "ReaderForm Loaded", "Probe1 Loaded", "Probe2 Loaded", "FormCreate"};
    EXPECT_EQ(Journal, expected);
    // The menu is included to cover a component that keeps no journal. The casts give the list a
    // single element type.
    for (TComponent* c : {static_cast<TComponent*>(Form.get()), static_cast<TComponent*>(Probe1),
                          static_cast<TComponent*>(Probe2), Form->FindComponent("MainMenu1")})
        EXPECT_FALSE(c->IsLoading()) << c->Name();
}

TEST_F(StoredFormTest, TheFormGetsItsOwnProperties) {
    EXPECT_EQ(Form->Name(), "ReaderForm");
    EXPECT_EQ(Form->Caption(), "Reader \"test\"");
    EXPECT_EQ(Form->Left(), 10);
    EXPECT_EQ(Form->Width(), 320);
    EXPECT_EQ(Form->Height(), 240);
    EXPECT_EQ(Form->Color(), TColor(0x00FF8040));
    EXPECT_EQ(Form->Font()->Height(), -13);
    EXPECT_EQ(Form->Font()->Style(), (TFontStyles{TFontStyle::fsBold, TFontStyle::fsItalic}));
}

TEST_F(StoredFormTest, ValuesOfEveryKindArrive) {
    EXPECT_EQ(Probe1->FCount, 3);
    // 0xFF000000 is 4278190080, more than an int holds; as an int the same 32 bits are -16777216.
    // The mask must arrive with its top bit kept.
    EXPECT_EQ(Probe1->FMask, static_cast<int>(0xFF000000u));
    EXPECT_EQ(Probe1->FTitle, "first\nline");
    EXPECT_TRUE(Probe1->FClosed);
    EXPECT_EQ(Probe1->FMode, TProbeMode::pmBusy);
    EXPECT_EQ(Probe1->Anchors(), (TAnchors{TAnchorKind::akRight, TAnchorKind::akBottom}));
    // The empty string at the end counts as an entry, so the list has three lines, not two.
    EXPECT_EQ(Probe1->Lines()->ToVector(), (std::vector<std::string>{"one", "two", ""}));
    EXPECT_EQ(Probe1->Font()->Height(), -15);
    EXPECT_EQ(Probe1->Left(), 4);
    EXPECT_EQ(Probe2->FCount, -7);
    EXPECT_FALSE(Probe2->FClosed);
}

// Parent and owner differ for a nested control: Probe2 sits in Panel1 but belongs to the form.
// That is why a search on the form finds components at any depth.
TEST_F(StoredFormTest, NestedComponentsHaveTheirParentAndTheFormOwnsThemAll) {
    auto* panel = Form->FindRequired<TPanel>("Panel1");
    EXPECT_EQ(Probe1->Parent(), Form.get());
    EXPECT_EQ(panel->Parent(), Form.get());
    EXPECT_EQ(Probe2->Parent(), panel);
    EXPECT_EQ(Probe2->Owner(), Form.get());
    // Probe2 gets the form's -13 through Panel1, while Probe1 has a height of its own, -15.
    EXPECT_EQ(Probe2->Font()->Height(), -13) << "a nested control follows its parent's font";
    auto* file = Form->FindRequired<TMenuItem>("File1");
    ASSERT_EQ(file->Count(), 1);
    // A nested menu item becomes an entry of the item around it, and GetParentMenu leads from
    // there up to the menu itself.
    EXPECT_EQ(file->Items(0), Form->FindComponent("Exit1"));
    EXPECT_EQ(file->GetParentMenu(), Form->FindComponent("MainMenu1"));
}

// The journal test shows that Probe2 got its values before Probe1's Buddy was set; here the result
// counts, that the pointer is the very component of that name.
TEST_F(StoredFormTest, ForwardReferencesAreResolved) {
    EXPECT_EQ(Probe1->FBuddy, Probe2);
    EXPECT_EQ(Form->Menu(), Form->FindComponent("MainMenu1"));
    // Only the top level appears in the bar: Exit1 lies below File1 and adds no caption.
    EXPECT_EQ(ui::testing::MenuBarCaptions(Form.get()), (std::vector<std::string>{"&File"}));
}

TEST_F(StoredFormTest, HandlersAreBoundToTheFormsMethods) {
    // Drops the steps of the reading, so that only the click remains to compare.
    Journal.clear();
    Probe1->Click();
    EXPECT_EQ(Journal, (Log{"ProbeClick Probe1"}));
}

// The error leaves the form's constructor, so no form comes into being. It is the resource error
// and not an EReadError, as there is no text yet in which a line could be named.
TEST_F(FormReaderTest, AMissingResourceIsAnError) {
    EXPECT_THROW(TReaderForm(nullptr, "NoSuchForm.form"), EResNotFound);
}

// One broken form and the error expected for it. Each text is otherwise well formed, so that the
// reader reaches the intended fault first.
struct FaultCase {
    const char* Name;
    const char* Text;
    int Line;
    // Only a part of the message, searched for anywhere after the place.
    const char* Says;
};

class FormReaderFaultTest : public FormReaderTest, public ::testing::WithParamInterface<FaultCase> {};

// Reading the text as test.form fails with EReadError naming where ("file:line") and saying says.
void ExpectReadError(const std::string& text, const std::string& where, const std::string& says) {
    // An empty form of the class that the texts name for their root; reading into another class
    // would be a fault of its own.
    TReaderForm form(nullptr);
    try {
        TFormReader(text, "test.form").ReadInto(form);
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // below and fails the test as well.
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        const std::string message = e.Message();
        EXPECT_TRUE(message.starts_with(where + ": ")) << message;
        EXPECT_NE(message.find(says), std::string::npos) << message;
    }
}

TEST_P(FormReaderFaultTest, ThrowsEReadErrorNamingFileLineAndFault) {
    const FaultCase& c = GetParam();
    ExpectReadError(c.Text, "test.form:" + std::to_string(c.Line), c.Says);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FormReaderFaultTest,
    ::testing::Values(
        FaultCase{"UnknownClass", "Form1: TReaderForm {\n  Probe1: TNoSuchProbe {\n  }\n}\n", 2,
                  "unknown class TNoSuchProbe"},
        FaultCase{"UnknownProperty", "Form1: TReaderForm {\n  Probe1: TProbe {\n    Colour = clRed\n  }\n}\n",
                  3, "unknown property Colour"},
        FaultCase{"UnknownPropertyOfAnObject", "Form1: TReaderForm {\n  Font.Heigth = -11\n}\n", 2,
                  "unknown property Heigth of TFont"},
        FaultCase{"PropertyWithoutAnObject", "Form1: TReaderForm {\n  Caption.Height = 3\n}\n", 2,
                  "unknown property Caption"},
        FaultCase{"WrongValueKind",
                  "Form1: TReaderForm {\n  Probe1: TProbe {\n    Count = \"three\"\n  }\n}\n", 3,
                  "expected a whole number, found a string"},
        FaultCase{"NotABoolean", "Form1: TReaderForm {\n\n  Visible = Yes\n}\n", 3,
                  "expected True or False, found Yes"},
        FaultCase{"UnknownEnumValue",
                  "Form1: TReaderForm {\n  Probe1: TProbe {\n    Mode = pmAsleep\n  }\n}\n", 3,
                  "unknown value pmAsleep"},
        FaultCase{"UnknownSetElement", "Form1: TReaderForm {\n  Anchors = [akLeft, akMiddle]\n}\n", 2,
                  "unknown set element akMiddle"},
        FaultCase{"UnknownColour", "Form1: TReaderForm {\n  Color = clPink\n}\n", 2, "unknown colour clPink"},
        FaultCase{"UnknownReference",
                  "Form1: TReaderForm {\n  Probe1: TProbe {\n    Buddy = Probe9\n  }\n}\n", 3,
                  "unknown component Probe9"},
        FaultCase{"ReferenceOfTheWrongClass",
                  "Form1: TReaderForm {\n  Menu = Probe1\n  Probe1: TProbe {\n  }\n}\n", 2,
                  "component Probe1 cannot be assigned to Menu"},
        FaultCase{"UnknownHandler", "Form1: TReaderForm {\n  OnCreate = FormStart\n}\n", 2,
                  "unknown handler FormStart"},
        FaultCase{"HandlerOfTheWrongType", "Form1: TReaderForm {\n  OnClose = ProbeClick\n}\n", 2,
                  "handler ProbeClick does not fit event OnClose"},
        FaultCase{"DottedComponentName", "Form1: TReaderForm {\n  Probe.One: TProbe {\n  }\n}\n", 2,
                  "component name Probe.One contains a dot"},
        FaultCase{"DuplicateComponentName",
                  "Form1: TReaderForm {\n  Probe1: TProbe {\n  }\n  PROBE1: TProbe {\n  }\n}\n", 4,
                  "A component named PROBE1 already exists"},
        FaultCase{"MalformedNumber", "Form1: TReaderForm {\n  Width = 12x\n}\n", 2, "malformed number 12x"},
        FaultCase{"MalformedHexNumber", "Form1: TReaderForm {\n  Width = $FG\n}\n", 2,
                  "malformed number $FG"},
        FaultCase{"NumberBeyond32Bits", "Form1: TReaderForm {\n  Width = 4294967296\n}\n", 2,
                  "malformed number 4294967296"},
        FaultCase{"NumberOutOfRange", "Form1: TReaderForm {\n  Width = 3000000000\n}\n", 2,
                  "number 3000000000 is out of range"},
        // A place or size beyond what a window system's coordinates hold would overflow the
        // control's edges.
        FaultCase{"LeftAtTheLargestNumber",
                  "Form1: TReaderForm {\n  Probe1: TProbe {\n    Left = 2147483647\n  }\n}\n", 3,
                  "Left cannot be 2147483647 (the range is -32768 to 32767)"},
        FaultCase{"LeftBelowTheCoordinates", "Form1: TReaderForm {\n  Left = -32769\n}\n", 2,
                  "Left cannot be -32769"},
        FaultCase{"TopAtTheSmallestNumber", "Form1: TReaderForm {\n  Top = -2147483648\n}\n", 2,
                  "Top cannot be -2147483648"},
        FaultCase{"WidthBeyondTheCoordinates",
                  "Form1: TReaderForm {\n  Probe1: TProbe {\n    Width = 32768\n  }\n}\n", 3,
                  "Width cannot be 32768 (the range is 0 to 32767)"},
        FaultCase{"NegativeHeight", "Form1: TReaderForm {\n  Height = -1\n}\n", 2, "Height cannot be -1"},
        FaultCase{"ClientWidthBeyondTheCoordinates", "Form1: TReaderForm {\n  ClientWidth = 40000\n}\n", 2,
                  "ClientWidth cannot be 40000"},
        FaultCase{"NegativeClientHeight", "Form1: TReaderForm {\n  ClientHeight = -5\n}\n", 2,
                  "ClientHeight cannot be -5"},
        FaultCase{"UnterminatedString", "Form1: TReaderForm {\n  Caption = \"Setup\n}\n", 2,
                  "unterminated string"},
        FaultCase{"UnknownEscape", "Form1: TReaderForm {\n  Caption = \"a\\qb\"\n}\n", 2,
                  "unknown escape \\q"},
        FaultCase{"MissingEquals", "Form1: TReaderForm {\n  Width 12\n}\n", 2, "expected '='"},
        FaultCase{"MissingBrace", "Form1: TReaderForm {\n  Probe1: TProbe {\n    Count = 1\n}\n", 5,
                  "missing '}' for Form1"},
        FaultCase{"TextAfterTheForm", "Form1: TReaderForm {\n}\n}\n", 3, "unexpected text after the end"},
        FaultCase{"RootClassMismatch", "# comment\nForm1: TOtherForm {\n}\n", 2,
                  "the form is of class TOtherForm, not TReaderForm"},
        FaultCase{"FormInsideAForm", "Form1: TReaderForm {\n  Inner: TForm {\n  }\n}\n", 2,
                  "a form cannot hold the form Inner of class TForm"},
        FaultCase{"FormHoldingItsOwnClass", "Form1: TReaderForm {\n\n  Again: TReaderForm {\n  }\n}\n", 3,
                  "a form cannot hold the form Again of class TReaderForm"},
        FaultCase{
            "SelectionPastTheEntries",
            "Form1: TReaderForm {\n  G: TRadioGroup {\n    Items = (\"a\")\n    ItemIndex = 1\n  }\n}\n", 2,
            "G: ItemIndex 1 lies outside the 1 entries of Items"},
        FaultCase{"SelectionBeforeTooFewEntries",
                  "Form1: TReaderForm {\n  G: TRadioGroup {\n    ItemIndex = 2\n    Items = (\"a\", \"b\")\n "
                  " }\n}\n",
                  2, "G: ItemIndex 2 lies outside the 2 entries of Items"},
        FaultCase{"SelectionBelowNone",
                  "Form1: TReaderForm {\n  G: TRadioGroup {\n    ItemIndex = -2\n  }\n}\n", 2,
                  "G: ItemIndex -2 lies outside the 0 entries of Items"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FormReaderTest, SpacesAndLineBreaksAroundTheColonAreAllowed) {
    TReaderForm form(nullptr);
    // Probe1 has its colon on the next line and its property on the same line as both braces, so
    // neither line breaks nor indentation may carry meaning.
    TFormReader("Form1 : TReaderForm {\n  Probe1\n    : TProbe { Count = 5 }\n  Probe2: TProbe {\n  }\n}\n",
                "test.form")
        .ReadInto(form);
    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.FindRequired<TProbe>("Probe1")->FCount, 5);
    EXPECT_NE(form.FindComponent("Probe2"), nullptr);
}

// The reader refuses to read a form inside its own reading, instead of recursing to the end
// of the stack, whoever asks for it.
TEST_F(FormReaderTest, AFormIsNotReadAgainWhileItIsBeingRead) {
    TReaderForm form(nullptr);
    try {
        // Creating Holder starts a second reading of holder.form in its constructor. The reader
        // throws there, and the error passes through that constructor and the outer reading to
        // this test.
        TFormReader(HolderForm, "holder.form").ReadInto(form);
        // FAIL leaves the test, so the second half runs only after the expected error.
        FAIL() << "no error";
    } catch (const EReadError& e) {
        // This message names the file without a line, unlike the faults found in a text.
        EXPECT_TRUE(e.Message().starts_with("holder.form: read again while it is being read")) << e.Message();
    }
    // Once that reading has ended, the form can be read again.
    TReaderForm again(nullptr);
    // Uses the same source name with a text that holds no holder. It can succeed only if the first
    // reading dropped its mark although it ended with an exception.
    TFormReader("Form1: TReaderForm {\n}\n", "holder.form").ReadInto(again);
    EXPECT_EQ(again.Name(), "Form1");
}

// When ItemIndex = 1 is read the group has no entries yet, so the value must be kept until Items
// brings two. The fault case SelectionBeforeTooFewEntries is the counterpart: index 2 with two
// entries fails.
TEST_F(FormReaderTest, AStoredSelectionMayComeBeforeTheEntries) {
    TReaderForm form(nullptr);
    TFormReader(
        "Form1: TReaderForm {\n  G: TRadioGroup {\n    ItemIndex = 1\n    Items = (\"a\", \"b\")\n  }\n}\n",
        "test.form")
        .ReadInto(form);
    EXPECT_EQ(form.FindRequired<TRadioGroup>("G")->ItemIndex(), 1);
}

// The stored size holds even when AutoSize is turned off after it; a label that keeps AutoSize
// fits its stored caption once the form is read.
TEST_F(FormReaderTest, AStoredLabelKeepsItsSizeUnlessItSizesItself) {
    TReaderForm form(nullptr);
    // The labels differ only in AutoSize, which Fixed turns off after its size. If the label
    // fitted itself as soon as the caption or size was set, Fixed would lose its 300.
    TFormReader("Form1: TReaderForm {\n"
                "  Fixed: TLabel { Width = 300 Height = 17 AutoSize = False Caption = \"A long caption\" }\n"
                "  Fitted: TLabel { Width = 300 Height = 17 Caption = \"A long caption\" }\n"
                "}\n",
                "test.form")
        .ReadInto(form);
    EXPECT_EQ(form.FindRequired<TLabel>("Fixed")->Width(), 300);
    auto* fitted = form.FindRequired<TLabel>("Fitted");
    // The fitted width depends on the font at hand, so only its limits are checked: more than
    // nothing, and less than the stored 300.
    EXPECT_GT(fitted->Width(), 0);
    EXPECT_LT(fitted->Width(), 300);
}

TEST_F(FormReaderTest, PlacesAndSizesAtTheEndsOfTheCoordinatesAreRead) {
    TReaderForm form(nullptr);
    TFormReader("Form1: TReaderForm {\n"
                "  Low: TProbe { Left = -32768 Top = -32768 Width = 0 Height = 0 }\n"
                "  High: TProbe { Left = 32767 Top = 32767 Width = 32767 Height = 32767 }\n"
                "}\n",
                "test.form")
        .ReadInto(form);
    // Right and bottom are place plus size, here -32768 + 0.
    EXPECT_EQ(form.FindRequired<TProbe>("Low")->BoundsRect(), (TRect{-32768, -32768, -32768, -32768}));
    // 32767 + 32767 gives 65534, which an int holds easily. The limit applies to the stored place
    // and size, not to the edges that come out of them.
    EXPECT_EQ(form.FindRequired<TProbe>("High")->BoundsRect(), (TRect{32767, 32767, 65534, 65534}));
}

// Stored parts -------------------------------------------------------------------------------

// The parts that the tests include, compiled in as a program's parts are.
struct TTestPart {
    // The name that an include line gives in quotes, and the file name that faults inside the part
    // report.
    const char* Name;
    const char* Text;
};
const TTestPart TestParts[] = {
    {"Probes.part", "# Probes that refer to each other and to the including form's Host.\n"
                    "PartProbe1: TProbe {\n  Buddy = PartProbe2\n  Count = 1\n  OnClick = ProbeClick\n}\n"
                    "PartPanel: TPanel {\n  PartProbe2: TProbe {\n    Buddy = Host\n  }\n}\n"},
    {"Nested.part", "include \"Probes.part\"\nAfter: TProbe {\n}\n"},
    {"UnknownProperty.part", "P: TProbe {\n  Count = 1\n  Colour = clRed\n}\n"},
    {"UnknownReference.part", "P: TProbe {\n\n  Buddy = Nobody\n}\n"},
    {"UnknownHandler.part", "P: TProbe {\n  OnClick = NoSuchClick\n}\n"},
    {"BadSelection.part", "\nG: TRadioGroup {\n  ItemIndex = 1\n}\n"},
    {"Property.part", "# a value of the form's own\nWidth = 3\n"},
    {"Unfinished.part", "P: TProbe {\n  Count = 1\n"},
    {"Loop.part", "P: TProbe {\n}\ninclude \"Loop2.part\"\n"},
    {"Loop2.part", "include \"Loop.part\"\n"},
};

class FormPartTest : public FormReaderTest {
protected:
    static void SetUpTestSuite() {
        // This function hides the one of the base fixture, so it has to call it; otherwise the
        // probe and form classes might not be published when this suite runs by itself.
        FormReaderTest::SetUpTestSuite();
        // The length comes from strlen and so leaves out the closing zero. The loop runs again for
        // the suite of part faults, registering the same names and texts once more.
        for (const TTestPart& part : TestParts)
            TResourceRegistrar(part.Name, reinterpret_cast<const unsigned char*>(part.Text),
                               std::strlen(part.Text));
    }

    // Lists what the form owns, in the order in which it was created. Nested components are
    // included, as they belong to the form and not to their parent.
    static std::vector<std::string> ComponentNames(const TComponent& owner) {
        std::vector<std::string> names;
        for (int i = 0; i < owner.ComponentCount(); ++i)
            names.push_back(owner.Components(i)->Name());
        return names;
    }
};

// Two forms made of one part: each gets components of its own, in the part's order at the place
// of the include, whose references meet the form's components both ways and whose handlers
// are the form's.
TEST_F(FormPartTest, APartIsReadIntoEachFormThatIncludesIt) {
    TReaderForm first(nullptr);
    // Host comes before the include and refers into the part, while PartProbe2 refers back to
    // Host: the references of the form and its parts must be resolved together, once everything is
    // read.
    TFormReader("Form1: TReaderForm {\n  Host: TProbe {\n    Buddy = PartProbe2\n  }\n"
                "  include \"Probes.part\"\n  Last: TProbe {\n  }\n}\n",
                "first.form")
        .ReadInto(first);
    TReaderForm second(nullptr);
    // Here the include stands inside a panel, and Host follows it. The part's outermost components
    // thus get Holder as their parent, and its reference to Host points forward.
    TFormReader("Form2: TReaderForm {\n  Holder: TPanel {\n    include \"Probes.part\"\n  }\n"
                "  Host: TProbe {\n  }\n}\n",
                "second.form")
        .ReadInto(second);

    EXPECT_EQ(ComponentNames(first),
              (std::vector<std::string>{"Host", "PartProbe1", "PartPanel", "PartProbe2", "Last"}));
    EXPECT_EQ(ComponentNames(second),
              (std::vector<std::string>{"Holder", "PartProbe1", "PartPanel", "PartProbe2", "Host"}));
    // The same checks on both forms show that neither shares a component with the other, although
    // the part was read twice.
    for (TReaderForm* form : {&first, &second}) {
        SCOPED_TRACE(form->Name());
        auto* probe1 = form->FindRequired<TProbe>("PartProbe1");
        auto* probe2 = form->FindRequired<TProbe>("PartProbe2");
        EXPECT_EQ(probe1->FCount, 1);
        EXPECT_EQ(probe1->FBuddy, probe2);
        EXPECT_EQ(probe2->FBuddy, form->FindComponent("Host")) << "a reference from the part to the form";
        EXPECT_EQ(probe2->Parent(), form->FindComponent("PartPanel"));
        EXPECT_FALSE(probe2->IsLoading());
    }
    EXPECT_EQ(first.FindRequired<TProbe>("Host")->FBuddy, first.FindComponent("PartProbe2"))
        << "a reference from the form to the part";
    EXPECT_EQ(first.FindRequired<TProbe>("PartProbe1")->Parent(), &first);
    // The parent is whatever encloses the include: Holder here, the form itself in the first form.
    EXPECT_EQ(second.FindRequired<TProbe>("PartProbe1")->Parent(), second.FindComponent("Holder"));

    // Clicks the second form's probe, so a handler wrongly bound to the first form would show in
    // the first form's count.
    second.FindRequired<TProbe>("PartProbe1")->Click();
    EXPECT_EQ(first.Clicks, 0);
    EXPECT_EQ(second.Clicks, 1) << "the handler is the including form's";
}

TEST_F(FormPartTest, APartMayIncludeAnotherPart) {
    TReaderForm form(nullptr);
    // After, which follows the inner include in Nested.part, must come behind all components of
    // Probes.part and before Host.
    TFormReader("Form1: TReaderForm {\n  include \"Nested.part\"\n  Host: TProbe {\n  }\n}\n", "test.form")
        .ReadInto(form);
    EXPECT_EQ(ComponentNames(form),
              (std::vector<std::string>{"PartProbe1", "PartPanel", "PartProbe2", "After", "Host"}));
}

struct PartFaultCase {
    const char* Name;
    // A std::string, unlike the text in FaultCase, because most of these texts are put together by
    // Including.
    std::string Text;
    // Names the file as well as the line, since the fault may lie in the part, in a part it
    // includes, or in the form.
    const char* Where; // "file:line"
    const char* Says;
};

class FormPartFaultTest : public FormPartTest, public ::testing::WithParamInterface<PartFaultCase> {};

// A fault inside a part names the part and its line, whenever the reader finds it; one after
// the include names the form again.
TEST_P(FormPartFaultTest, ThrowsEReadErrorNamingThePartOrTheForm) {
    const PartFaultCase& c = GetParam();
    ExpectReadError(c.Text, c.Where, c.Says);
}

std::string Including(const std::string& part) {
    return "Form1: TReaderForm {\n  include \"" + part + "\"\n}\n";
}

// Unknown references come to light only after the part has been read to its end, so its name and
// line must be remembered until then. In the loop, the form opens Loop.part, which opens
// Loop2.part, whose first line asks for Loop.part again; the error names that line. The last two
// cases check that line counting in the form resumes correctly after an include.
INSTANTIATE_TEST_SUITE_P(
    Faults, FormPartFaultTest,
    ::testing::Values(
        PartFaultCase{"UnknownPropertyInAPart", Including("UnknownProperty.part"), "UnknownProperty.part:3",
                      "unknown property Colour"},
        PartFaultCase{"UnknownReferenceInAPart", Including("UnknownReference.part"),
                      "UnknownReference.part:3", "unknown component Nobody"},
        PartFaultCase{"UnknownHandlerInAPart", Including("UnknownHandler.part"), "UnknownHandler.part:2",
                      "unknown handler NoSuchClick"},
        PartFaultCase{"InconsistentValuesInAPart", Including("BadSelection.part"), "BadSelection.part:2",
                      "G: ItemIndex 1 lies outside the 0 entries of Items"},
        PartFaultCase{"PropertyOutsideAComponent", Including("Property.part"), "Property.part:2",
                      "a stored part holds components only, found Width"},
        PartFaultCase{"UnfinishedPart", Including("Unfinished.part"), "Unfinished.part:3",
                      "missing '}' for P"},
        PartFaultCase{"MissingPart", "Form1: TReaderForm {\n\n  include \"NoSuch.part\"\n}\n", "test.form:3",
                      "Resource NoSuch.part not found"},
        PartFaultCase{"PartThatIncludesItself", Including("Loop.part"), "Loop2.part:1",
                      "the part Loop.part is included while it is being read"},
        PartFaultCase{
            "FaultAfterThePart",
            "Form1: TReaderForm {\n  include \"Probes.part\"\n  Host: TProbe {\n    Count = \"x\"\n  }\n}\n",
            "test.form:4", "expected a whole number"},
        PartFaultCase{"ReferenceFaultAfterThePart",
                      "Form1: TReaderForm {\n  include \"Probes.part\"\n  Host: TProbe {\n\n    Buddy = "
                      "Nobody\n  }\n}\n",
                      "test.form:5", "unknown component Nobody"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Components nested ever deeper: each a level of the parser's descent.
std::string Nested(int depth) {
    // Nested(2) gives "a:b{a:b{}}", all on one line.
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "a:b{";
    return text + std::string(static_cast<size_t>(depth), '}');
}

TEST(FormParserTest, NestingIsLimitedFarAboveAnyRealForm) {
    // Exactly the limit must still pass. ParseForm accepts the unpublished class b and the
    // repeated name a, so depth is the only thing tested here.
    EXPECT_NO_THROW(ParseForm(Nested(MaxFormNesting), "deep.form"));
    // 80 KB of nesting took the parser past the end of an 8 MB stack.
    for (const int depth : {MaxFormNesting + 1, 20000}) {
        // Names the depth in a failure, as both rounds make the same checks.
        SCOPED_TRACE(depth);
        try {
            ParseForm(Nested(depth), "deep.form");
            ADD_FAILURE() << "no error";
        } catch (const EReadError& e) {
            // Both depths give the same message, so the parser stops at the limit and does not
            // first descend the 20000 levels. The line is 1 because the text has no line breaks.
            // The 100 is written out here, so a change of MaxFormNesting needs a change here too.
            EXPECT_EQ(e.Message(), "deep.form:1: components nested more than 100 deep");
        }
    }
}

} // namespace
